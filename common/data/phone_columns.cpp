#include "data/phone_columns.h"

#include "data/database.h"
#include "data/table_def.h"

#include <QSqlQuery>
#include <QVariant>

namespace PhoneColumns {

bool isPhone(const QString& column) {
    return column.contains(QLatin1String("Fone"), Qt::CaseInsensitive) ||
           column.contains(QLatin1String("Celular"), Qt::CaseInsensitive);
}

QList<Column> narrowIn(const Schema& schema) {
    QList<Column> out;
    for (const TableDef& table : schema.tables())
        for (const ColumnDef& column : table.columns)
            if (column.type == ColType::Text && column.size < kSize && isPhone(column.name))
                out.append({table.name, column.name});
    return out;
}

void widen(Database& db) {
    if (db.engine() != Engine::PostgreSQL)
        return;
    QList<Column> narrow;
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT table_name, column_name FROM information_schema.columns WHERE "
                       "table_schema = current_schema() AND data_type = 'character varying' "
                       "AND character_maximum_length < ? ORDER BY table_name, column_name"),
        {kSize});
    while (q.next())
        if (isPhone(q.value(1).toString()))
            narrow.append({q.value(0).toString(), q.value(1).toString()});
    for (const Column& c : narrow)
        db.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)")
                    .arg(c.table, c.name)
                    .arg(kSize));
}

void widenIn(Schema& schema) {
    const QList<Column> narrow = narrowIn(schema);
    for (const Column& c : narrow) {
        TableDef changed = *schema.table(c.table);
        for (ColumnDef& column : changed.columns)
            if (column.name == c.name)
                column.size = kSize;
        schema.add(changed);
    }
}

}  // namespace PhoneColumns
