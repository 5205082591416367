/*
 * Runs a finished SQL text and copies its whole result into a memory source, with the column names
 * taken from the query itself.
 */
#include "members/report_rows.h"

#include "data/database.h"
#include "data/dialect.h"

#include <QSqlQuery>
#include <QSqlRecord>

std::shared_ptr<MemoryReportSource> reportRows(Database& db, const QString& sql,
                                               const QVariantList& params,
                                               const QStringList& dateColumns) {
    QSqlQuery q = db.exec(sql, params);
    // The record describes the columns even when no row comes back, so an empty result still has
    // its names.
    const QSqlRecord record = q.record();
    QStringList names;
    QList<bool> isDate;
    for (int i = 0; i < record.count(); ++i) {
        names << record.fieldName(i);
        bool date = false;
        // The comparison ignores case because an engine may return "DtNasc" as "dtnasc".
        for (const QString& d : dateColumns)
            date = date || d.compare(record.fieldName(i), Qt::CaseInsensitive) == 0;
        isDate << date;
    }
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(names.size());
        for (int i = 0; i < names.size(); ++i)
            row << (isDate.at(i) ? Dialect::fromDb(q.value(i), ColType::Date) : q.value(i));
        rows << std::move(row);
    }
    return std::make_shared<MemoryReportSource>(names, rows);
}
