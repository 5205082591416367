#pragma once

#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The departments' balances of one period, as DepartSaldo keeps them:
// SaldoIni carried from the month before, Entradas and Saidas from the
// confirmed credits and debits, TransCred and TransDebi from the transfers.
struct DepartmentBalance {
    int cdDepart = 0;
    QString name;  // empty when the department is gone or inactive
    Money saldoIni;
    Money entradas;
    Money saidas;
    Money transCred;
    Money transDebi;
    // Never stored: worked out each time, an empty column counting as 0.
    Money saldoFim() const { return saldoIni + entradas - saidas + transCred - transDebi; }
};

// The totals line of the department balances. Transfers leave the total
// balance alone (over all departments what is received was given), so
// saldoFinal leaves them out. Nothing when the period has no balance row.
struct BalanceTotals {
    Money saldoIni;
    Money entradas;
    Money saidas;
    Money transCred;
    Money saldoFinal() const { return saldoIni + entradas - saidas; }
};

namespace DepartmentBalances {

// One row per department with a balance row in the period, in the order of
// the department codes.
QList<DepartmentBalance> ofPeriod(Database& db, int cdPeriodo);
std::optional<BalanceTotals> totals(Database& db, int cdPeriodo);
// The closing balance of one department in the period; 0 when it has no row.
Money closingBalance(Database& db, int cdPeriodo, int cdDepart);

// Report "Saldo dos Departamentos": title and the period line.
QString reportTitle();
QString periodLine(const QString& monthName, const QDate& firstDay, const QDate& lastDay);

}  // namespace DepartmentBalances
