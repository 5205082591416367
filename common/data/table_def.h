#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Column types as the programs think of them; each engine maps them to its
// own (see dialect.h).
enum class ColType {
    AutoNumber,  // 32-bit key assigned by the database
    Int16,
    Int32,
    Byte,
    Double,
    Currency,  // exact amount with four decimals (see Dialect); arithmetic goes through Money
    Text,      // text of at most `size` characters
    Memo,      // text of any length (plain or Qt rich text)
    Date,      // a calendar day
    Time,      // a time of day
    DateTime,  // a day and a time
    Bool,      // yes/no; may be null; a row written without it gets False
};

struct ColumnDef {
    QString name;
    ColType type = ColType::Text;
    int size = 0;           // characters, for Text
    bool required = false;  // the data layer refuses to post the row while it is empty
};

struct IndexDef {
    QStringList columns;
    bool unique = false;
};

// One table as the program declares it. The key is the auto-number column,
// or `keyColumn` for tables keyed otherwise (the users table by name).
struct TableDef {
    QString name;
    QList<ColumnDef> columns;
    QString keyColumn;  // empty: the AutoNumber column, if any
    QList<IndexDef> indexes;

    const ColumnDef* column(const QString& columnName) const;
    QString key() const;
};

// The tables of one program, looked up by name without regard to case.
class Schema {
public:
    void add(const TableDef& table);
    const TableDef* table(const QString& name) const;
    const QList<TableDef>& tables() const { return tables_; }

private:
    QList<TableDef> tables_;
};
