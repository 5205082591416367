#pragma once

#include <QString>
#include <QVariantList>

class Database;

// What the bare sides, the checks and the data builders of the benchmarks share.
namespace bench {

// Reads every row and column of `sql`, as a list would hold them; the rows read.
int readAll(Database& db, const QString& sql, const QVariantList& params = {});
// Stops the benchmark with `what` (a DbError) when `ok` is false.
void expect(bool ok, const QString& what);
// Inserts rows of `columns` values each with `head` ("INSERT INTO T (a, b)"),
// `rowsPerStatement` rows a statement.
void insertRows(Database& db, const QString& head, int columns, const QVariantList& values,
                int rowsPerStatement = 100);

}  // namespace bench
