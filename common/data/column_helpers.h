/*
 * Builds column, index and table definitions as plain values, so that a schema can be written as
 * nested calls. The typed helpers all go through column(), and table() gathers their results with
 * the indexes; nothing here touches a database. A column is optional unless its required flag is
 * set.
 */
#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

// Short forms for declaring a program's tables, so that each table reads like
// its column list.
namespace zvcol {

// Stands in for a bare `true` in the calls, where the flag's meaning would not show.
inline constexpr bool kRequired = true;

inline ColumnDef column(const QString& name, ColType type, bool required = false, int size = 0) {
    ColumnDef c;
    c.name = name;
    c.type = type;
    c.size = size;
    c.required = required;
    return c;
}

inline ColumnDef autoNumber(const QString& name) {
    // No required flag is offered here, nor by memo() and yesNo(): the definition keeps the
    // default, false.
    return column(name, ColType::AutoNumber);
}
// The stored format's "Integer".
inline ColumnDef int16(const QString& name, bool required = false) {
    return column(name, ColType::Int16, required);
}
// The stored format's "Long Integer".
inline ColumnDef int32(const QString& name, bool required = false) {
    return column(name, ColType::Int32, required);
}
inline ColumnDef byte(const QString& name, bool required = false) {
    return column(name, ColType::Byte, required);
}
inline ColumnDef dbl(const QString& name, bool required = false) {
    return column(name, ColType::Double, required);
}
inline ColumnDef currency(const QString& name, bool required = false) {
    return column(name, ColType::Currency, required);
}
// The size comes before the flag here, the reverse of column(). Since int and bool convert to each
// other silently, a swapped pair still compiles.
inline ColumnDef text(const QString& name, int size, bool required = false) {
    return column(name, ColType::Text, required, size);
}
inline ColumnDef memo(const QString& name) {
    return column(name, ColType::Memo);
}
inline ColumnDef date(const QString& name, bool required = false) {
    return column(name, ColType::Date, required);
}
inline ColumnDef dateTime(const QString& name, bool required = false) {
    return column(name, ColType::DateTime, required);
}
inline ColumnDef time(const QString& name, bool required = false) {
    return column(name, ColType::Time, required);
}
inline ColumnDef yesNo(const QString& name) {
    return column(name, ColType::Bool);
}

inline IndexDef index(const QStringList& columns) {
    IndexDef i;
    i.columns = columns;
    return i;
}
inline IndexDef uniqueIndex(const QStringList& columns) {
    // Starts from index(), so a field set there also reaches the unique indexes.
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
    // Left empty when the caller names no key, which stands for the auto-number column.
    t.keyColumn = key;
    return t;
}

// A register: `Cod` and a name of `size` characters.
inline TableDef simpleRegister(const QString& name, int size, bool nameRequired = false) {
    // With a size of 40 this gives an auto-number `Cod` and a text `Nome` of 40 characters,
    // optional unless `nameRequired` is true.
    return table(name, {autoNumber("Cod"), text("Nome", size, nameRequired)});
}

}  // namespace zvcol
