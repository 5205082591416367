#pragma once

#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QString>

class Database;

// "Iniciar Novo Mês": closes the open cash period and opens the next one.
namespace MonthClosing {

// What the screen shows of the period before closing it. The totals count
// every credit and debit dated in the period, waiting or confirmed.
struct Summary {
    CashPeriod period;
    Money credits;
    Money debits;
    Money saldoAtual() const { return period.opening + credits - debits; }
};
Summary summarize(Database& db, const CashPeriod& period);

struct Result {
    int closedPeriod = 0;  // Periodo.Cod of the period closed
    int nextPeriod = 0;    // Periodo.Cod of the period opened
    Money closingBalance;  // SaldoFim written, SaldoIni of the next period
    int departmentsCarried = 0;
};

QString confirmationText();  // asked before anything else
QString successText();
QString daysLeftText(int days);
QString waitingCreditsText();
QString waitingDebitsText();
QString alreadyClosedText();
QString noNextPeriodText();
QString nextMonthClosedText();

// Closes period `cdPeriodo` (the one the screen shows) on `today`. Refuses
// with RuleError, in this order, while the period's last day has not come,
// while any credit or then any debit dated in it waits for confirmation, and
// when it is no longer the open period (another workstation closed it first).
// Otherwise, in one transaction: writes the period's totals and SaldoFim and
// marks it closed; opens the next calendar period with that balance (its
// open row, left by a month reversal, is updated rather than duplicated);
// carries every department's closing balance into the next period.
Result close(Database& db, int cdPeriodo, const QDate& today);

}  // namespace MonthClosing
