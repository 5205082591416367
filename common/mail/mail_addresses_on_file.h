#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Database;

// The e-mail addresses kept in a register's `Email` column, by key: the
// addresses a sending screen sends to.
namespace MailAddressesOnFile {

// `table` and `keyColumn` are the program's own names ("Doador", "Cod").
QHash<int, QString> byKey(Database& db, const QString& table, const QString& keyColumn,
                          const QList<int>& keys);

}  // namespace MailAddressesOnFile
