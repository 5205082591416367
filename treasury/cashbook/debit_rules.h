#pragma once

#include "cashbook/entry_rules.h"

#include "data/money.h"

#include <QDate>
#include <QString>

#include <optional>

class Dataset;

// A debit as "Salvar" sees it.
struct DebitEntry {
    int congregation = 0;
    int department = 0;
    int formOfPayment = 0;
    int expenseGroup = 0;  // CdDesp1
    int expenseItem = 0;   // CdDesp2
    QString historico;
    QDate date;
    std::optional<Money> amount;

    static DebitEntry of(const Dataset& row);
};

namespace debits {

// The checks of "Salvar", in their order. A debit is not checked against
// today nor its reference month here: those checks run on leaving the edits.
std::optional<Notice> checkSave(const DebitEntry& debit, const CashPeriod& period);

}  // namespace debits
