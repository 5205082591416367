#pragma once

#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// One month of a bank account: its BanFech row, with the days of the
// treasury period it points to and its month's name.
struct BankPeriod {
    int cod = 0;      // BanFech.Cod
    int account = 0;  // CdAdmConta
    int periodo = 0;  // CdPeriodo (Periodo.Cod)
    int month = 0;    // CdMes
    QString monthName;
    QDate first;
    QDate last;
    Money opening;  // SaldoIni
    Money credits;  // Creditos, as stored
    Money debits;   // Debitos, as stored
    Money closing;  // SaldoFim, as stored
    bool closed = false;

    bool contains(const QDate& day) const { return day >= first && day <= last; }
    // A day kept inside the period: its first day before it, its last after it.
    QDate clamp(const QDate& day) const;
};

// What the open movements of a period add up to.
struct BankTotals {
    Money credits;
    Money debits;
};

namespace BankPeriods {

// The account's open bank period. After a reopening several are open; the
// movement and closing screens work on the earliest month of them.
std::optional<BankPeriod> open(Database& db, int account);
std::optional<BankPeriod> byCod(Database& db, int banFechCod);
// Every bank period of the account in calendar order; only the closed ones
// when asked.
QList<BankPeriod> ofAccount(Database& db, int account, bool closedOnly = false);

// The open movements of the account dated inside the period. The movement
// screens' "Saldo" and the closing's "Saldo Atual" both come from these, so
// what the screen shows is what the closing carries.
BankTotals openTotals(Database& db, const BankPeriod& period);
Money balance(const BankPeriod& period, const BankTotals& totals);

// An account without an open bank period (never opened, or damaged books).
QString noOpenPeriodText(const QString& accountName);

}  // namespace BankPeriods
