#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The e-mail addresses kept in a register's `Email` column, by key: the
// addresses a sending screen sends to.
namespace MailAddressesOnFile {

// `table` and `keyColumn` are the program's own names ("Doador", "Cod").
QHash<int, QString> byKey(Database& db, const QString& table, const QString& keyColumn,
                          const QList<int>& keys);

// The address of each name (a payee typed on a receipt) as the first of
// `tables` that knows the name keeps it: a name found in one table with
// different addresses has none, rather than a guess.
QHash<QString, QString> byName(Database& db, const QStringList& tables, const QStringList& names);

}  // namespace MailAddressesOnFile
