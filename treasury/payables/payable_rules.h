#pragma once

#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Database;
class Dataset;

// What the payables' entry screens type in: the payable's document, supplier,
// classification, dates and value. Codes are null (or 0) when nothing is chosen.
struct PayableEntry {
    QVariant congregation;   // CdCongreg
    QVariant department;     // CdDepartamento
    QVariant expenseGroup;   // CdDesp1
    QVariant expenseItem;    // CdDesp2
    QVariant formOfPayment;  // CdForPgto
    QString doc;
    QString supplier;
    QString obs;
    QDate registered;  // DataReg
    QDate due;         // DataVcto; the first due date of a series
    Money value;
};

namespace payables {

// The checks of "Salvar" (and of "Lançar Parcelas", which asks for the first
// due date in its own words), in the order the user meets them. Throws
// RuleError naming the payable's field to focus.
void checkEntry(const PayableEntry& entry);
void checkSeriesEntry(const PayableEntry& entry);
// The same checks on the payable a dataset holds.
PayableEntry entryOf(const Dataset& payable);

// Just before a payable is written (from the screen or from its list): a
// due date before the registration is refused, a negative value made
// positive, and the amount due set to the value.
void beforeWrite(Dataset& payable);

// The row of a removed payable: overwritten so that it belongs to neither the
// open nor the paid list. Saved at once.
void remove(Dataset& payable);

// "Total a Pagar": what the open payables still come to, empty interest and
// discount counted as nothing.
Money openTotal(Database& db);
// The number of open payables.
int openCount(Database& db);

// The instalment series: `count` payables of the full value each, the k-th
// due k months after the first (clamped to the month's end, counted from the
// first so that 31 January gives 29 February and then 31 March), labelled
// "k/count". The series screen offers 1 to kMaxInstalments. Written in one transaction: all
// instalments or none. Returns their codes in order.
QList<int> writeSeries(Database& db, const PayableEntry& entry, int count);
// The due date of instalment `k` (0 = the first).
QDate seriesDue(const QDate& first, int k);
// The message after a series: "3 Parcelas lançadas com sucesso!".
QString seriesWrittenText(int count);

constexpr int kMaxInstalments = 24;

}  // namespace payables
