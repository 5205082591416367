#pragma once

#include "data/database.h"
#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

// Code columns first declared 16-bit while the key they hold is 32-bit: a
// member number or a donor code above 32767 did not fit. A schema step widens
// them; SQLite keeps any integer in such a column already, so only
// PostgreSQL's columns change on disk, and the program's declaration changes
// on both engines.
struct WideCodes {
    QString table;
    QStringList columns;
};

inline void widenCodes(Database& db, const QList<WideCodes>& codes) {
    if (db.engine() != Engine::PostgreSQL)
        return;
    for (const WideCodes& t : codes) {
        QStringList alters;
        for (const QString& c : t.columns)
            alters << QStringLiteral("ALTER COLUMN %1 TYPE INTEGER").arg(c);
        db.exec(
            QStringLiteral("ALTER TABLE %1 %2").arg(t.table, alters.join(QStringLiteral(", "))));
    }
}

inline void widenCodes(Schema& schema, const QList<WideCodes>& codes) {
    for (const WideCodes& t : codes) {
        const TableDef* found = schema.table(t.table);
        if (!found)
            continue;
        TableDef def = *found;
        for (ColumnDef& c : def.columns)
            if (t.columns.contains(c.name, Qt::CaseInsensitive))
                c.type = ColType::Int32;
        schema.add(def);
    }
}
