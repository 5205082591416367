#pragma once

#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class Database;

// One month of the cash book: its CaixaFech row, its days from the
// calendar and its month's name. The cash book writes into the open one;
// the closing screens list them all.
struct CashPeriod {
    int caixaFechCod = 0;  // CaixaFech.Cod
    int periodo = 0;       // Periodo.Cod
    int month = 0;         // 1 to 12
    QString monthName;
    QDate first;
    QDate last;
    Money opening;  // the cash balance the period opened with
    bool closed = false;

    bool contains(const QDate& day) const { return day >= first && day <= last; }
    // A day kept inside the period: its first day before it, its last after it.
    QDate clamp(const QDate& day) const;
    // The default reference month, "mm/yyyy" of the first day.
    QString monthRef() const;
    // "01/03/2024 a 31/03/2024"
    QString describe() const;
    // "Março/2024", as the period is offered in lists.
    QString title() const;
};

namespace CashPeriods {

// The period the cash book works on: the open CaixaFech row created first
// (after a month reversal several are open). Nothing before the cash book
// is started.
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
