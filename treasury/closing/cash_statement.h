#pragma once

#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The cash statement of one period ("Resumo Fechamento de Caixa"): its
// credits, its debits and one list of both in a fixed order with the running
// balance. It is built in memory for the screen that asks, so two treasurers
// listing at once never share lines.
namespace cashstatement {

// The narrowing the treasurer chose; 0 is "every one".
struct Filter {
    int donor = 0;
    QString donorName;
    int congregation = 0;
    QString congregationName;

    bool isSet() const { return donor != 0 || congregation != 0; }
};

enum class Names {
    Shown,   // "Listar": the donor's name on each credit line
    Hidden,  // "Lista s/Nome": "Doador !" instead
};

struct Credit {
    int cod = 0;
    QDate date;
    QString doc;
    int donor = 0;
    QString donorName;
    QString offering;
    QString department;
    QString obs;
    Money amount;
};

struct Debit {
    int cod = 0;
    QDate date;
    QString doc;
    QString historico;
    QString obs;
    QString department;
    QString expenseGroup;
    QString expenseItem;
    Money amount;
};

// A line of the combined list. The first is the opening line.
struct Line {
    QDate date;
    QString doc;
    QString historico;
    QString mov1;
    QString mov2;
    QString obs;
    std::optional<Money> credit;
    std::optional<Money> debit;
    Money balance;
};

struct Statement {
    CashPeriod period;
    Filter filter;
    Names names = Names::Shown;
    QList<Credit> credits;
    QList<Debit> debits;
    QList<Line> lines;
    Money start;  // where the running balance starts: the opening balance, 0 when filtered
    Money creditTotal;
    Money debitTotal;
    Money finalBalance;

    // "Março : 01/03/2024  a  31/03/2024"
    QString periodText() const;
    // The period line of the reports, with the filters chosen.
    QString reportPeriodLine() const;
};

// Text of the opening line and of a credit line without the donor's name.
QString openingText();
QString hiddenDonorText();

// The statement of a period. Every entry of the period counts, waiting or
// confirmed; the free rows of the entry screens do not. With a donor chosen
// the credits are the donor's; with a congregation chosen both lists are the
// congregation's. The combined list runs in the order (date, credits before
// debits, code), so equal dates always list alike; its balance starts at
// the period's opening balance, or at 0 when a filter is chosen (a filtered
// list cannot carry the whole opening balance).
Statement build(Database& db, const CashPeriod& period, const Filter& filter, Names names);

}  // namespace cashstatement
