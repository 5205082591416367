#pragma once

#include "cashbook/open_period.h"

#include "data/money.h"

class Database;

// " RESUMO DO PERÍODO ": the cash the period opened with, every credit and
// debit dated in it (waiting or confirmed), and what the cash holds today.
struct PeriodSummary {
    Money opening;
    Money credits;
    Money debits;
    Money balanceToday() const { return opening + credits - debits; }
};

PeriodSummary summarizePeriod(Database& db, const CashPeriod& period);
