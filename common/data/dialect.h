#pragma once

#include "data/table_def.h"

#include <QDate>
#include <QString>
#include <QVariant>

class QSqlQuery;

enum class Engine { SQLite, PostgreSQL };

// The few places where the two engines differ: column types and how values
// travel to and from them.
class Dialect {
public:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine() const { return engine_; }

    QString columnType(const ColumnDef& column) const;
    QString createTable(const TableDef& table) const;
    QStringList createIndexes(const TableDef& table) const;

    // A value on its way into a statement (dates become ISO text on SQLite,
    // booleans 0/1).
    QVariant toDb(const QVariant& value) const;
    // A value read from a column of the given type, in the program's type
    // (QDate, QTime, bool, int, double, QString); null stays null.
    static QVariant fromDb(const QVariant& value, ColType type);
    // The date in a column of a row read (invalid when null).
    static QDate dateAt(const QSqlQuery& row, int column);

    // Expression that folds a text for searching and ordering: lower case,
    // accents removed. Same result on both engines.
    static QString fold(const QString& sqlExpression);

private:
    Engine engine_;
};
