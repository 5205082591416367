#pragma once

#include "bank/bank_period.h"

#include <QString>

class Database;

// The bank month of one account: closing its open period and opening the
// next ("Novo Período Bancário"), and reopening a closed period with every
// later one ("Banco: Voltar Mês").
namespace BankMonth {

struct Summary {
    BankPeriod period;  // the open period the screens work on
    BankTotals totals;  // its open movements
    Money saldoAtual() const { return BankPeriods::balance(period, totals); }
};
// The account's open period and its totals; nothing when it has none.
std::optional<Summary> summarize(Database& db, int account);

struct ClosingResult {
    int closedPeriod = 0;  // BanFech.Cod closed
    int nextPeriod = 0;    // BanFech.Cod that now opens with the balance
    Money closingBalance;  // its SaldoFim, the next one's SaldoIni
    int movementsClosed = 0;
};

QString closeQuestion();
QString closedText();  // "Dados Confirmados com sucesso!" and the next line
QString reopenQuestion();
QString nothingToReopenText();
QString noNextPeriodText();
QString alreadyClosedText();
QString notOpenAnyMoreText();

// Closes bank period `banFechCod` of its account in one transaction: each
// open movement dated in it, in date order (then Cod), gets its running
// balance and is marked closed; the period gets its totals and SaldoFim and
// is marked closed; the account's next open period (left by a reopening)
// opens with that balance, or else a new period is added for the next
// treasury month. Refused (RuleError, nothing written) when the period is no
// longer the account's open one, or the calendar has no month after it.
ClosingResult close(Database& db, int banFechCod);

// Reopens closed bank period `banFechCod` and every later one of its account
// in one transaction: their movements lose their running balance and are
// open again; the periods are open with zero totals; every later period
// opens at 0 until its predecessor closes again, while the reopened one
// keeps its opening balance (so closing it again gives the same SaldoFim).
// Returns the number of movements reopened.
int reopen(Database& db, int banFechCod);

}  // namespace BankMonth
