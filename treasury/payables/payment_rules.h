#pragma once

#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class Database;
class Dataset;

namespace payments {

// The amount due of a payable: value + interest - discount, empty ones
// counted as 0.
Money dueAmount(const QVariant& value, const QVariant& interest, const QVariant& discount);
// The same on the four-decimal grid of what the user typed, rounded once to
// whole cents: what the debit and the paid payable's Total both get.
Money paidAmount(const QVariant& value, const QVariant& interest, const QVariant& discount);

// A payment date that cannot be taken: the message, and the date the screen
// puts in its place (when it offers one) so that a second "Salvar" goes through.
struct PaymentDateRefusal {
    QString message;
    std::optional<QDate> replacement;
};
// Checks a typed payment date against today and the open month.
std::optional<PaymentDateRefusal> checkPaymentDate(const QDate& paid, const QDate& today,
                                                   const CashPeriod& period);

// "Salvar" on the payment screen, for the payable `payable` is editing. With
// a payment date the debit is written and the payable marked paid in one
// posting (a payable paid meanwhile at another workstation is refused and
// nothing is written); without one only the corrections and the new Total
// are saved. Throws RuleError (the message and the field to focus; a date
// refusal has already put its replacement into the row) or DbError.
// Returns the new debit's code, or 0 when no payment date was given.
int confirm(Dataset& payable, const CashPeriod& period, const QDate& today);

// What is still to pay: the sum of the values of every payable not paid.
Money unpaidTotal(Database& db);

// The refusal when the payable was paid or removed at another workstation.
QString alreadyPaidText();

}  // namespace payments
