#pragma once

#include "database/cash_period.h"

#include <QString>

#include <optional>

class Database;
class TTab;

// Inside a transaction that writes entries of `period`: holds the period's
// row so that a month closing at another workstation waits for this
// transaction (PostgreSQL; SQLite's write lock already does), and refuses
// with monthClosedElsewhereText() when the month was closed meanwhile.
void holdOpenPeriod(Database& db, const CashPeriod& period);
QString monthClosedElsewhereText();

// The period the data module's open-period object stands on; nothing when
// no period is open or its days are missing from the calendar.
std::optional<CashPeriod> currentOpenPeriod(TTab& tab);
// The earliest open period, read from the tables themselves; nothing when
// its days are missing from the calendar.
std::optional<CashPeriod> earliestOpenPeriod(Database& db);

// The benchmarks still name the cash book's period by its former name.
using OpenPeriod = CashPeriod;
