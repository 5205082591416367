/*
 * Looks up tables and columns by name without regard to case, scanning in declaration order. The
 * pointers returned lead into the lists themselves, so a later Schema::add can invalidate them; a
 * name not found gives null.
 */
#include "data/table_def.h"

const ColumnDef* TableDef::column(const QString& columnName) const {
    for (const ColumnDef& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// An explicit keyColumn wins over an auto-number column; with neither, the key is empty.
QString TableDef::key() const {
    if (!keyColumn.isEmpty())
        return keyColumn;
    for (const ColumnDef& c : columns)
        if (c.type == ColType::AutoNumber)
            return c.name;
    return QString();
}

void Schema::add(const TableDef& table) {
    for (TableDef& t : tables_) {
        if (t.name.compare(table.name, Qt::CaseInsensitive) == 0) {
            // A table declared again replaces the earlier one in its old position, so names stay
            // unique.
            t = table;
            return;
        }
    }
    tables_.append(table);
}

const TableDef* Schema::table(const QString& name) const {
    for (const TableDef& t : tables_)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}
