#pragma once

#include "cashbook/entry_rules.h"

#include "data/money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class Database;
class Dataset;

// A credit as "Salvar" sees it: the fields that its checks read.
struct CreditEntry {
    int donor = 0;
    int offering = 0;
    int department = 0;
    int formOfReceipt = 0;
    QDate date;
    std::optional<Money> amount;
    QString mesRef;

    // The current row of a credits dataset (its edit buffer while editing).
    static CreditEntry of(const Dataset& row);
};

namespace credits {

// The checks of "Salvar", in their order; the first that fails is returned
// with its message and the field to focus.
std::optional<Notice> checkSave(const CreditEntry& credit, const CashPeriod& period,
                                const QDate& today);

// The congregation and ministry that a credit copies from its donor (0 for
// none); nothing when there is no such donor.
struct DonorAffiliation {
    int congregation = 0;
    int ministry = 0;
};
std::optional<DonorAffiliation> donorAffiliation(Database& db, int donor);

}  // namespace credits
