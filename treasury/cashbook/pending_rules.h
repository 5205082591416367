#pragma once

#include "database/cash_period.h"

#include <QString>

#include <optional>

class Dataset;

// What saving a pending item does (table Pend): the item is settled when it
// has a settlement date; when the user asks for it, the settled item also
// becomes a debit waiting for confirmation in the cash book, written together
// with the item in one transaction.
namespace pending {

enum class SaveResult {
    Saved,        // the item was stored
    DateClamped,  // the settlement date was moved into the period; nothing stored
    Posted,       // the item was stored and its debit written
};

// Saves the item being edited or inserted in `item` (a dataset over Pend).
// With `postDebit`: a settlement date outside the open period (an empty one
// counts as before it) is moved to the period's first or last day and
// nothing is stored (DateClamped); otherwise the debit and the item are
// written at once (Posted). An item already settled in the database is
// refused (RuleError, alreadySettledText()), as is a posting without an open
// period; on any failure nothing is written and the item stays as typed.
SaveResult save(Dataset& item, const std::optional<CashPeriod>& period, bool postDebit);

QString dateClampedText();     // "Data Baixa estava fora do período e foi atualizada!"
QString postedText();          // "Item lançado no Cadastro de Débitos!"
QString alreadySettledText();  // an archived item cannot be posted again
QString noPeriodText();        // "Não existe período aberto no caixa!"

}  // namespace pending
