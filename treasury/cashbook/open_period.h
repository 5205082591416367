#pragma once

#include "data/money.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;
class TTab;

// The accounting month that credits and debits go into: the open CaixaFech
// row with its days taken from the calendar.
struct OpenPeriod {
    int caixaFechCod = 0;
    int periodo = 0;  // Periodo.Cod
    int month = 0;    // 1 to 12
    QDate first;
    QDate last;
    Money opening;  // the cash balance the period opened with

    bool contains(const QDate& day) const { return day >= first && day <= last; }
    // A day kept inside the period: its first day before it, its last after it.
    QDate clamp(const QDate& day) const;
    // The default reference month, "mm/yyyy" of the first day.
    QString monthRef() const;
    // "01/03/2024 a 31/03/2024"
    QString describe() const;
};

// Inside a transaction that writes entries of `period`: holds the period's
// row so that a month closing at another workstation waits for this
// transaction (PostgreSQL; SQLite's write lock already does), and refuses
// with monthClosedElsewhereText() when the month was closed meanwhile.
void holdOpenPeriod(Database& db, const OpenPeriod& period);
QString monthClosedElsewhereText();

// The period the data module's open-period object stands on; nothing when
// no period is open.
std::optional<OpenPeriod> currentOpenPeriod(TTab& tab);
// The earliest open period, read from the tables themselves.
std::optional<OpenPeriod> earliestOpenPeriod(Database& db);
