#pragma once

#include "data/money.h"
#include "data/table_def.h"

#include <QDate>
#include <QString>
#include <QVariant>

class Database;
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

    // Currency columns are exact on disk: NUMERIC(19,4) on PostgreSQL, a
    // whole number of ten-thousandths on SQLite (a column the engine keeps
    // to integers, so a value bound in any other form is refused instead of
    // stored wrong). Every read, write and sum of one goes through these.
    //
    // The on-disk form of an amount, to bind into a currency column.
    QVariant currencyToDb(Money amount) const;
    // A raw value read from a column of the given type, in the program's
    // type (a currency column's amount as a double of Reais); other types as
    // fromDb(). Also the reverse: a program value on its way into a column.
    QVariant fromColumn(const QVariant& raw, ColType type) const;
    // On the way in, a date outside 1900..2100 and an amount beyond the
    // books' range are refused (RuleError naming `caption`).
    QVariant toColumn(const QVariant& value, ColType type,
                      const QString& caption = QString()) const;
    // SQL that reads a currency column as whole ten-thousandths (read with
    // unitsAt()).
    QString currencyUnits(const QString& sqlExpression) const;
    // SQL for the sum of an amount column (currency or double) in whole
    // ten-thousandths: exact on both engines, each double amount rounded to
    // four decimals first. Read it with unitsAt().
    QString sumUnits(const QString& sqlExpression, ColType type) const;
    // The sum of a double amount column in Reais, for the queries a grid or
    // report shows, which are written before a connection is at hand: each
    // amount rounded to four decimals and added as a whole number, the same
    // on both engines (exact while the total stays under 900 billion).
    static QString sumAmount(const QString& sqlExpression);
    // SQL turning a double of Reais into whole ten-thousandths, rounded half
    // to even as Money::fromDouble() does (for converting stored doubles).
    QString halfEvenUnits(const QString& sqlExpression) const;
    // The amount at a column of a row read through currencyUnits() or
    // sumUnits() (null is zero). Throws RuleError naming `subject` ("O total
    // dos créditos") when it lies beyond the books' range.
    static Money unitsAt(const QSqlQuery& row, int column, const QString& subject);
    static Money unitsOf(const QVariant& value, const QString& subject);
    // Runs a statement whose first column is a sumUnits() and reads it with
    // unitsOf(); a sum so large that the engine itself refuses it (past 64
    // bits) is refused with the same message.
    static Money querySum(Database& db, const QString& sql, const QVariantList& params,
                          const QString& subject);

    // Dates the rules store lie in 1900..2100; an engine takes far more (or
    // fails with its own words), and no screen can type them.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;
    static bool storableDate(const QDate& date);
    // Throws RuleError("<caption>: a data ... está fora do intervalo ...",
    // caption) for a valid date outside that range; a null date passes.
    static void checkStoredDate(const QDate& date, const QString& caption);

    // Expression that folds a text for searching and ordering: lower case,
    // accents removed. Same result on both engines.
    static QString fold(const QString& sqlExpression);

private:
    Engine engine_;
};
