#pragma once

#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// One cash period as the closing screens show it: its CaixaFech row, its
// days from the calendar and its month's name.
struct CashPeriod {
    int caixaCod = 0;  // CaixaFech.Cod
    int cdPeriodo = 0;
    int cdMes = 0;
    QString monthName;
    QDate firstDay;
    QDate lastDay;
    Money saldoIni;
    bool closed = false;

    // "Março/2024", as the period is offered in lists.
    QString title() const;
};

namespace CashPeriods {

// The period the cash book works on: the open CaixaFech row created first,
// as the data module delivers it (after a month reversal several are open). Nothing before the cash
// book is started.
std::optional<CashPeriod> open(Database& db);
// Every period the cash book has opened, in calendar order.
QList<CashPeriod> all(Database& db);
// The period of one CaixaFech row; nothing when the row is gone.
std::optional<CashPeriod> byCaixaCod(Database& db, int caixaCod);

// Sum of an amount column in ten-thousandths, exact however many rows: each
// stored amount already has four decimals, so value x 10000 is a whole number.
Money sum(Database& db, const QString& column, const QString& fromWhere,
          const QVariantList& params);

}  // namespace CashPeriods
