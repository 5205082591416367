/*
 * Inserts and reads rows for tests through Database, building the insert from a map of column
 * values. Values are bound as parameters, but table and column names become part of the SQL text.
 */
#include "data/testing/rows.h"

#include "data/database.h"

#include <QSqlQuery>

namespace zvtest {

QVariant insertRow(Database& db, const QString& table, const QVariantMap& values,
                   const QString& key) {
    QStringList columns;
    QStringList marks;
    QVariantList params;
    // One pass fills all three lists, so marks and parameters line up: Cod and Nome give
    // "(Cod,Nome) VALUES (?,?)".
    for (auto it = values.begin(); it != values.end(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    // With no key to read back, a plain insert is enough and the result is an invalid QVariant.
    if (key.isEmpty()) {
        db.exec(sql, params);
        return {};
    }
    return db.insertReturning(sql, params, key);
}

QStringList firstColumn(Database& db, const QString& sql, const QVariantList& params) {
    QStringList out;
    QSqlQuery q = db.exec(sql, params);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

}  // namespace zvtest
