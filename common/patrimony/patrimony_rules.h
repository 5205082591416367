#pragma once

#include "data/money.h"
#include "query/sql_condition.h"

#include <QString>
#include <QVariant>

class Database;
class Dataset;

// Where one program keeps its patrimony: the treasury groups the items by
// department (`Patrim`, `CdDepart`), the secretary by church function
// (`Patrimonio`, `CdFunEcles`).
struct PatrimonyBook {
    QString table;
    QString groupColumn;
    // The treasury refuses a number another item has before saving; the
    // secretary leaves it to the database's unique index.
    bool checksNumber = true;
};

// "Filtro": the items still in the church, those that left, or all.
enum class PatrimonyFilter { Active, Removed, All };
SqlCondition patrimonyFilterCondition(PatrimonyFilter filter);

// "Este número já está cadastrado no registo:" followed by the item's code.
QString numberTakenMessage(const QVariant& otherCod);

// The code of another item (not `cod`; any item when `cod` is null) that has
// exactly this number, removed items included; null when none.
QVariant itemWithNumber(Database& db, const PatrimonyBook& book, const QVariant& numero,
                        const QVariant& cod);

// What saving an item does before the row is written: a number another item
// has is refused (RuleError on "Numero", when the book checks numbers), and
// `Ativo` follows "Data Saida" (False once the item has left).
void prepareItemForSave(Database& db, const PatrimonyBook& book, Dataset& item);

// Which items the report list holds: those of one group (`group` a code),
// or of every group, the items without one included (`group` null), under
// the same "Filtro" as the register.
SqlCondition patrimonyReportCondition(const PatrimonyBook& book, const QVariant& group,
                                      PatrimonyFilter filter);

// Quantity × unit value, on the amount grid.
Money itemTotal(double quantidade, double valor);

// An inventory number as the labels print it: "12", "12,5".
QString numberText(const QVariant& numero);
