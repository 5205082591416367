/*
 * Builds a Select from column descriptions, runs it and returns each row as a map keyed by the
 * given names.
 */
#include "members/report_query.h"

#include "data/database.h"
#include "data/dialect.h"

#include <QSqlQuery>
#include <QStringList>

namespace reportquery {

QList<QVariantMap> rows(Database& db, const QList<Column>& columns, const QString& rest,
                        const QVariantList& params) {
    QStringList select;
    select.reserve(columns.size());
    // A column {"m.Nome", "Nome"} becomes "m.Nome As Nome".
    for (const Column& c : columns)
        select << c.expression + QStringLiteral(" As ") + c.name;
    QSqlQuery q = db.exec(
        QStringLiteral("Select ") + select.join(QStringLiteral(", ")) + QLatin1Char(' ') + rest,
        params);
    QList<QVariantMap> out;
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < columns.size(); ++i) {
            const Column& c = columns.at(i);
            // Values are read by position and filed under c.name, so the case in which the engine
            // returns the alias does not matter.
            row.insert(c.name, c.date ? Dialect::fromDb(q.value(i), ColType::Date) : q.value(i));
        }
        out << std::move(row);
    }
    return out;
}

}  // namespace reportquery
