#pragma once

#include "data/money.h"
#include "query/date_range.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class Database;

// "Recibo de Dadores / Dizimístas": what each donor gave in a period, for a
// receipt with the church's messages, and the year's statement of a donor.
namespace donorreceipts {

struct Credit {
    int cod = 0;
    QDate date;
    QString offering;
    QString department;
    Money amount;
    // "05/03/2024 - Dízimo - Geral - 150,00"
    QString descriptionLine() const;
};

struct Receipt {
    int donor = 0;  // 0: the credits without a donor
    QString name;
    QString congregation;
    QDate birth;
    QList<Credit> credits;
    Money total() const;
    bool isAnonymous() const { return donor == 0; }
    // Whether the birthday message goes on the receipt: the donor's birth
    // month is this month (the month the receipt is printed in).
    bool birthdayMonth(const QDate& today) const;
};

// The period of a month chosen on the screen: its first and last day
// (29 February in a leap year).
DateRange monthPeriod(int year, int month);
// The typed dates, checked with the screen's messages ("Data Inicial
// Inválida!", "Data Final Inválida!"), as RuleError.
DateRange typedPeriod(const QString& firstText, const QString& lastText);

// Every donor who gave in the period with his credits, from one query; the
// anonymous credits form one entry with an empty name, listed first.
QList<Receipt> receipts(Database& db, const DateRange& period);

struct Messages {
    QString general;   // Mensage1, on every receipt
    QString birthday;  // Mensage2, in the donor's birthday month
};
Messages messages(Database& db);
void saveMessages(Database& db, const Messages& messages);
// The message block of one receipt.
QString messageBlock(const Receipt& receipt, const Messages& messages, const QDate& today);

// The year of one donor, month by month ("Informe Anual").
struct AnnualStatement {
    int donor = 0;
    QString name;
    QString congregation;
    int year = 0;
    std::array<Money, 12> months{};
    Money total() const;
};
// Every donor who gave in the year (anonymous credits left out) or one.
QList<AnnualStatement> annualStatements(Database& db, int year, int onlyDonor = 0);

}  // namespace donorreceipts
