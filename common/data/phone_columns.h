#pragma once

#include <QList>
#include <QString>

class Database;
class Schema;

// Phone columns ("Fone", "Fone1", "Celular", "FonePst", "PrCelular", ...)
// made wide enough for a Brazilian mobile with its area code,
// "(48) 99999-1111", with room for an extension.
namespace PhoneColumns {

constexpr int kSize = 20;

struct Column {
    QString table;
    QString name;
};

// Whether a column's name says it holds a phone number.
bool isPhone(const QString& column);
// The phone text columns of the schema narrower than kSize.
QList<Column> narrowIn(const Schema& schema);
// Widens the narrower phone columns of the database as the engine has them
// (SQLite keeps text of any length as it is: only PostgreSQL changes), and
// those of the program's table definitions.
void widen(Database& db);
void widenIn(Schema& schema);

}  // namespace PhoneColumns
