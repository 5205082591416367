#pragma once

#include <QDate>
#include <QList>

#include <cstdint>

class Database;

// The size of the large church the benchmarks run on.
struct LargeChurchSize {
    int closedMonths = 180;     // fifteen years, January 2010 to December 2024
    int credits = 150000;       // in the book, the waiting ones included
    int waitingCredits = 2000;  // in the open month, January 2025
    int debits = 60000;         // confirmed, in the closed months
    int donors = 2000;
    int departments = 30;
    std::uint64_t seed = 20250101;
};

// What the generator made, for the benchmarks to find their way.
struct LargeChurch {
    int firstPeriod = 0;  // Periodo.Cod of the first closed month
    int openPeriod = 0;   // Periodo.Cod of the open month
    QDate openFirst;
    QDate openLast;
    QList<int> departments;
    QList<int> donors;
};

// Fills a migrated, empty treasury database with a church whose books add
// up: every closed month with its totals, its department balances carried
// from month to month, and the open month with its waiting credits. The
// same seed gives the same church. Everything is written in one transaction
// with many rows per statement.
LargeChurch generateLargeChurch(Database& db, const LargeChurchSize& size = {});
