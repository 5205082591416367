#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

// Short forms for declaring the membership tables, so that each table reads
// like its column list. The type names follow the stored format: Long is a
// 32-bit integer, Integer a 16-bit one.
namespace seccol {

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
    return column(name, ColType::AutoNumber);
}
inline ColumnDef integer(const QString& name, bool required = false) {
    return column(name, ColType::Int16, required);
}
inline ColumnDef longInt(const QString& name, bool required = false) {
    return column(name, ColType::Int32, required);
}
inline ColumnDef byte(const QString& name, bool required = false) {
    return column(name, ColType::Byte, required);
}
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

// A register: `Cod` and a name of `size` characters.
inline TableDef simpleRegister(const QString& name, int size, bool nameRequired = false) {
    return table(name, {autoNumber("Cod"), text("Nome", size, nameRequired)});
}

}  // namespace seccol
