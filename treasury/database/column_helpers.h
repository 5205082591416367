/*
 * Small builders that turn a table declaration into ColumnDef, IndexDef and TableDef values. The
 * typed column helpers all go through column(), and table() gathers the finished columns and
 * indexes into one definition. They only fill in structures and touch no database.
 */
#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

// Short forms for declaring the treasury tables, so that each table reads like
// its column list.
namespace zvcol {

// Lets a declaration say kRequired where a bare true would not explain itself.
inline constexpr bool kRequired = true;

// A size of 0 is what the types declared without a length get; of the helpers below, only text()
// passes one.
inline ColumnDef column(const QString& name, ColType type, bool required = false, int size = 0) {
    ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    c.required = required;
    return c;
}

inline ColumnDef autoNumber(const QString& name) {
    return column(name, ColType::AutoNumber);
}
inline ColumnDef int16(const QString& name, bool required = false) {
    return column(name, ColType::Int16, required);
}
inline ColumnDef int32(const QString& name, bool required = false) {
    return column(name, ColType::Int32, required);
}
inline ColumnDef byte(const QString& name) {
    return column(name, ColType::Byte);
}
inline ColumnDef dbl(const QString& name, bool required = false) {
    return column(name, ColType::Double, required);
}
inline ColumnDef currency(const QString& name, bool required = false) {
    return column(name, ColType::Currency, required);
}
// Size comes before required here, the reverse of column(). Swapped arguments would still compile,
// because int and bool convert to each other.
inline ColumnDef text(const QString& name, int size, bool required = false) {
    return column(name, ColType::Text, required, size);
}
inline ColumnDef memo(const QString& name) {
    return column(name, ColType::Memo);
}
inline ColumnDef date(const QString& name, bool required = false) {
    return column(name, ColType::Date, required);
}
inline ColumnDef time(const QString& name) {
    return column(name, ColType::Time);
}
inline ColumnDef yesNo(const QString& name) {
    return column(name, ColType::Bool);
}

inline IndexDef index(const QStringList& columns) {
    IndexDef i;
    i.columns = columns;
    return i;
}
// Starts from index(), so both kinds are filled in the same way and differ only in the unique
// flag.
inline IndexDef uniqueIndex(const QStringList& columns) {
    IndexDef i = index(columns);
    i.unique = true;
    return i;
}

// A table keyed by its auto-number column unless `key` names another.
inline TableDef table(const QString& name, const QList<ColumnDef>& columns,
                      const QList<IndexDef>& indexes = {}, const QString& key = QString()) {
    TableDef t;
    t.name = name;
    t.columns = columns;
    t.indexes = indexes;
    t.keyColumn = key;
    return t;
}

}  // namespace zvcol
