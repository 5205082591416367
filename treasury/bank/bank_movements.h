#pragma once

#include "bank/bank_period.h"

#include <QString>
#include <QVariant>

class Database;

// What tells the credit screen from the debit screen: the amount column,
// the movement's kind flag, the histories offered and the texts.
struct MovementKind {
    bool credit = true;
    QString amountField;    // "Credito" / "Debito"
    QString historyFlag;    // BanHist column: "Cred" / "Deb"
    QString caption;        // window title
    QString amountCaption;  // "Credito" / "Débito"
    QString reportName;     // the print job's name
    QString reportHeading;  // "Movimento Bancário (Créditos)"

    static const MovementKind& credits();
    static const MovementKind& debits();
};

namespace BankMovements {

QString chooseAccountText();       // "Novo" without an account
QString chooseAccountFirstText();  // "Remover" without an account
QString nothingToRemoveText();
QString removeQuestion();
QString nothingToPrintText();
QString dateBeforePeriodText();
QString dateAfterPeriodText();
QString periodClosedText();

// The date "Novo" proposes: today kept inside the period.
QDate proposedDate(const BankPeriod& period, const QDate& today);

// Refuses (RuleError on "Data") a movement dated outside the period; an
// empty date counts as before it.
void checkDate(const BankPeriod& period, const QDate& date);

// Inside the transaction that saves a movement: holds the account's open
// period so a closing at another workstation waits for the save (and a save
// after that closing is refused instead of leaving a movement behind in a
// closed month).
void holdOpenPeriod(Database& db, const BankPeriod& period);

// "Remover": the open movement becomes a free row (account 0, every other
// field empty), counted nowhere. StaleRowError when it is gone or closed.
void release(Database& db, int cod);

}  // namespace BankMovements
