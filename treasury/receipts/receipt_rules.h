#pragma once

#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QString>

class Database;
class Dataset;

// Payment receipts: issued, changed while not yet posted, posted to the cash
// book as a waiting debit, or cancelled. A receipt gets its number (its Cod)
// when it is first saved, so two workstations issuing at once never share one.
namespace receipts {

// The list of receipts found: dated between the two days (both included),
// newest number first. Receipts never saved have no date and never show.
void openList(Dataset& list, const QDate& first, const QDate& last);

// The receipt row the upper part edits: the table, and a write condition so
// that a receipt posted or cancelled meanwhile is not written over.
void prepareEditor(Dataset& editor);
// "Novo": a new receipt dated today, kept inside the open month.
void startNew(Dataset& editor, const QDate& today, const CashPeriod& period);

// The checks of "Salvar" (date in the open month, value above zero); throws
// RuleError naming the field to focus. Nothing is written.
void checkSave(const Dataset& editor, const CashPeriod& period);
// Saves the receipt checked above as issued; a new one takes its number now.
// Returns the number.
int save(Dataset& editor);

// The checks of "Lançar no Caixa", in the order the user meets them.
void checkPosting(Database& db, int number, const CashPeriod& period);
// Writes the waiting debit and marks the receipt posted, in one posting: a
// receipt posted or cancelled meanwhile is refused and nothing is written.
// Returns the debit's code.
int post(Database& db, int number, const CashPeriod& period);

// Whether the receipt may be cancelled. A receipt dated outside the open
// month gives cancelRefusedText() (an information box); one already posted
// or cancelled is refused with its own message: its debit, if any, stays in
// the cash book and must be removed there first.
void checkCancel(Database& db, int number, const CashPeriod& period);
// Cancels it: value 0, the texts "!! RECIBO CANCELADO !!", no classification,
// BaixaOk True; only while it is still neither posted nor cancelled.
void cancel(Database& db, int number, const CashPeriod& period);

QString cancelledText();      // "!! RECIBO CANCELADO !!"
QString cancelRefusedText();  // "Você não pode CANCELAR este Recibo ???"
QString postedCancelText();   // a posted receipt cannot be cancelled
QString alreadyCancelledText();
QString alreadySettledText();  // posted or cancelled at another workstation

// The number as receipts show it: four digits ("0042").
QString numberText(const QVariant& cod);

}  // namespace receipts
