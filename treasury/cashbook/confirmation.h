#pragma once

#include "cashbook/entry_book.h"
#include "cashbook/open_period.h"

#include "data/money.h"

#include <QList>

#include <functional>

class Database;

// "Confirmar Lançamentos": every waiting entry of the period becomes
// confirmed and its amount is added to its department's balance of the
// period (Entradas for credits, Saidas for debits).
//
// It is one transaction: all entries and all balances change, or nothing
// does. Each entry is confirmed exactly once, even when two workstations
// confirm at the same moment: the entries are marked and read back by one
// statement, so the other workstation finds them no longer waiting. The
// amounts are added up in four-decimal fixed point, department by
// department, and each balance gets one addition. A department without a
// balance row in the period gets one (opening balance 0) instead of the
// amount being lost.
//
// Only complete entries are confirmed: an entry without an amount or a
// department is a row that "Novo" has just taken and that is still being
// typed somewhere, and it stays waiting.
struct ConfirmationResult {
    int confirmed = 0;
    Money total;
    QList<int> newBalanceRows;  // departments whose balance row was created
};

// Called after each entry is counted, with the number done and the total.
// Throwing from it abandons the whole confirmation.
using ConfirmationProgress = std::function<void(int done, int total)>;

namespace confirmation {

// Entries that a confirmation would take now.
int countWaiting(Database& db, const EntryBook& book, const CashPeriod& period);

ConfirmationResult confirm(Database& db, const EntryBook& book, const CashPeriod& period,
                           const ConfirmationProgress& progress = {});

}  // namespace confirmation
