#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Database;

// Writing and reading rows in tests without spelling out each statement.
namespace zvtest {

// Inserts one row of `table` with those column values (bound, never spliced
// in) and returns the new row's `key` column; an empty `key` (a table keyed by
// a value of its own) inserts and returns nothing.
QVariant insertRow(Database& db, const QString& table, const QVariantMap& values,
                   const QString& key = QStringLiteral("Cod"));

// The first column of every row the statement returns, as text.
QStringList firstColumn(Database& db, const QString& sql, const QVariantList& params = {});

}  // namespace zvtest
