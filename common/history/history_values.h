#pragma once

#include <QString>

class Schema;

// The values of the history as the user reads them. The engines write them
// as text in their own forms (a date "2024-03-15", a yes/no "1" or "true",
// an amount "10.0" or "10"); here they are shown in the program's forms,
// by the column's type in the program's schema: "15/03/2024", "Sim",
// "10,00".
namespace HistoryValues {

QString shown(const Schema* schema, const QString& table, const QString& column,
              const QString& raw);
// The "Coluna=valor" lines of an insert or a removal, as "Coluna: valor; …".
QString shownLines(const Schema* schema, const QString& table, const QString& raw);

}  // namespace HistoryValues
