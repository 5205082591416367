#pragma once

#include "data/money.h"
#include "data/sql_lines.h"
#include "query/sql_condition.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Database;
class Dataset;

// A total of the cash book's entries per code of a register (per kind of
// offering, per donor, per expense group), with the register's name beside
// each code, and optionally inside an outer grouping (per congregation, per
// kind of offering). The database adds up the rows; nothing is written, so
// two workstations summarising at once each get their own result.
//
// The rows have the fields Cod, Nome and Total, and with an outer grouping
// also Grupo and NomeGrupo; they come in the order of the outer group, then
// of the line (by code, or by name when `byName`).
struct GroupedQuery {
    QString table;   // "Creditos"
    QString amount;  // "Credito"
    QString column;  // "CdOferta"
    QString names;   // "Oferta": the register whose Nome is shown for the code
    QString outerColumn;
    QString outerNames;
    bool byName = false;

    // The Where line and the Order line of lines() (0-based), for a list
    // that replaces them.
    static constexpr int kWhereLine = 2;
    static constexpr int kOrderLine = 4;
    SqlLines lines() const;
    // The same query with the condition in place.
    SqlLines lines(const SqlCondition& where) const;

    static GroupedQuery of(const QString& table, const QString& amount, const QString& column,
                           const QString& names) {
        return GroupedQuery{table, amount, column, names, {}, {}, false};
    }
    GroupedQuery within(const QString& outer, const QString& outerRegister) const {
        GroupedQuery q = *this;
        q.outerColumn = outer;
        q.outerNames = outerRegister;
        return q;
    }
    GroupedQuery inNameOrder() const {
        GroupedQuery q = *this;
        q.byName = true;
        return q;
    }
};

struct GroupTotal {
    int code = 0;
    QString name;
    Money total;
    int outerCode = 0;
    QString outerName;
};

// The rows of the query, read at once.
QList<GroupTotal> groupTotals(Database& db, const GroupedQuery& query, const SqlCondition& where);
// The rows as a dataset (for a printed report), open.
std::unique_ptr<Dataset> openGrouped(Database& db, const GroupedQuery& query,
                                     const SqlCondition& where);
// The sum of an amount column over the entries the condition selects.
Money entriesSum(Database& db, const QString& table, const QString& amount,
                 const SqlCondition& where);
// Sum of the totals in fixed point.
Money sumOf(const QList<GroupTotal>& rows);
