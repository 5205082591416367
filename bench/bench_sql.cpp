/*
 * Gives the benchmarks a full read of a result set, a check that turns a wrong result into a
 * DbError, and an insert that spreads a long value list over several statements.
 */
#include "bench_sql.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <vector>

namespace bench {

// The values are stored although just their row count is returned, so a timing includes building
// the list.
int readAll(Database& db, const QString& sql, const QVariantList& params) {
    QSqlQuery q = db.exec(sql, params);
    std::vector<QVariantList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows.push_back(std::move(row));
    }
    return int(rows.size());
}

void expect(bool ok, const QString& what) {
    if (!ok)
        throw DbError(what);
}

void insertRows(Database& db, const QString& head, int columns, const QVariantList& values,
                int rowsPerStatement) {
    const QString one = QLatin1Char('(') +
                        QStringList(columns, QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')');
    // The values lie flat, row after row: 750 values in 3 columns are 250 rows, sent as 100, 100
    // and 50. An empty list sends nothing.
    const int rows = int(values.size()) / columns;
    for (int start = 0; start < rows; start += rowsPerStatement) {
        const int n = qMin(rowsPerStatement, rows - start);
        db.exec(head + QStringLiteral(" VALUES ") + QStringList(n, one).join(QLatin1Char(',')),
                values.mid(start * columns, n * columns));
    }
}

}  // namespace bench
