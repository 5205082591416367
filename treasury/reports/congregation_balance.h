#pragma once

#include "data/money.h"
#include "data/sql_lines.h"
#include "query/date_range.h"
#include "query/sql_condition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Database;
class Dataset;

// Credits and debits of a period side by side per congregation, and per
// field or district. Every congregation with movement in the period has its
// line, whether or not it was ever registered or given a row anywhere: the
// database adds the entries up per congregation code, nothing is kept
// between searches, and two workstations never share a result.
namespace congregationbalance {

// Rows: Cod (congregation code), Nome, VrCred, VrDeb, CdCampo (its field)
// and Campo (the field's name), by congregation code, or by field name and
// then code for the field summary. The Where line (the dates) is line
// kWhereLine.
constexpr int kWhereLine = 1;
constexpr int kOrderLine = 3;
SqlLines lines(bool byField = false);
// The condition on the entries: every entry of the days, waiting or confirmed.
SqlCondition entriesOf(const DateRange& days);

// The fields that congregations belong to (Cod, Nome), by name; the Where
// line (line 2) takes no condition of the period.
SqlLines fieldLines();
// The entries of the congregations of one field.
SqlCondition ofField(const QVariant& field);

struct Line {
    int congregation = 0;
    QString name;
    Money credits;
    Money debits;
    int field = 0;
    QString fieldName;
    Money balance() const { return credits - debits; }
};
QList<Line> read(Database& db, const DateRange& days, bool byField = false);

// "Débitos ÷ Créditos × 100" as the lists show it ("12,34 %"); empty unless
// both are above zero, so a congregation without credits never divides by zero.
QString percentText(Money debits, Money credits);
// The percentage itself, null when it is not shown.
QVariant percent(Money debits, Money credits);

// Fills the calculated fields k_Saldo (VrCred - VrDeb) and k_PorCent of a
// dataset over lines(); declare them with declareComputed before it opens.
void declareComputed(Dataset& rows);

// The opening balance of the cash period that starts on `day`; zero when no
// period starts that day.
Money openingBalanceOn(Database& db, const QDate& day);

// Totals over the lines, in fixed point.
struct Totals {
    Money credits;
    Money debits;
    Money opening;
    Money balance() const { return opening + credits - debits; }
    QString percentText() const { return congregationbalance::percentText(debits, credits); }
};
Totals totals(const QList<Line>& lines, Money opening);

}  // namespace congregationbalance
