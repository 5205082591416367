#pragma once

#include <QDate>
#include <QString>

class Database;

// "Alterar Valores": the "Extorno" reopens the cash book from a chosen month
// on, so that confirmed entries can be corrected, confirmed again and the
// months closed again one by one.
namespace MonthReversal {

struct Count {
    int credits = 0;
    int debits = 0;
    bool isEmpty() const { return credits == 0 && debits == 0; }
};

// Confirmed credits and debits dated from `firstDay` on, later months too.
Count confirmedFrom(Database& db, const QDate& firstDay);

QString nothingToReverseText();
QString questionText(const QString& monthName);

struct Result;
// Said when the reversal is done: how many entries wait again, how many
// months are open, and what comes next.
QString doneText(const QString& monthName, const Result& result);

struct Result {
    Count returned;          // entries put back to waiting
    int monthsReopened = 0;  // the chosen month and every later one
};

// In one transaction, from the month of CaixaFech row `caixaCod` on: every
// confirmed credit and debit dated from its first day goes back to waiting;
// the month is reopened with its totals cleared (SaldoIni stays) and its
// departments' Entradas and Saidas cleared; every later month is reopened
// with SaldoIni and totals cleared, and its departments' SaldoIni, Entradas
// and Saidas cleared. Transfers stay in every month. Refuses (RuleError) when
// there is nothing confirmed to return, changing nothing.
Result reverseFrom(Database& db, int caixaCod);

}  // namespace MonthReversal
