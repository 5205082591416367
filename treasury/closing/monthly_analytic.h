#pragma once

#include "data/money.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

class Database;

// "Analítico Mensal de Ofertas": how much each donor gave in each month of a
// year, for the offerings chosen, in one congregation or all of them.
namespace monthlyanalytic {

struct Choice {
    int year = 0;
    QList<int> offerings;  // the offerings ticked on the screen
    QStringList offeringNames;
    int congregation = 0;  // 0: every congregation ("Todas")
    QString congregationName;
};

struct Row {
    int donor = 0;  // 0: the credits without a donor
    QString name;
    std::array<std::optional<Money>, 12> months;  // empty: nothing given that month
    Money total() const;
};

struct Table {
    Choice choice;
    QList<Row> donors;  // in name order; "Sem doador" last when there are such credits
    std::array<Money, 12> monthTotals{};
    Money grandTotal;

    // "Período: 2024 - Ofertas: Dízimo, Missões -  Congregação: TODAS"
    QString caption() const;
};

QString withoutDonorName();
// "Jan" .. "Dez"
QString monthAbbreviation(int month);

// The messages of "Listar", in the order it checks.
QString noCongregationMessage();
QString noOfferingMessage();

// The table of the year. Each credit counts in the month of its date (not
// of a stored month name or number); credits without a donor are one row of
// their own. Waiting and confirmed credits both count.
Table build(Database& db, const Choice& choice);

// "Atualizar": writes every credit's CdMes from the month of its date (0
// without a date), in one transaction. Returns the rows changed.
int refreshCreditMonths(Database& db);
QString refreshedMessage();

}  // namespace monthlyanalytic
