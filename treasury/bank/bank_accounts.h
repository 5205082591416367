#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Database;

// The account register's rules: which treasury month a new account's bank
// records start in, and its first bank period.
namespace BankAccounts {

// The treasury period proposed for a new account: the latest one begun on
// or before today (on a period's first day, that period itself).
std::optional<int> proposedStartPeriod(Database& db, const QDate& today);

// The account's first bank period, opening at 0,00 in treasury period
// `periodo`. Runs inside the transaction that saves the account; refused
// (RuleError) when the account already has a bank period or the period is
// not in the calendar.
void openFirstPeriod(Database& db, int account, int periodo);

QString alreadyOpenedText();
QString choosePeriodText();

}  // namespace BankAccounts
