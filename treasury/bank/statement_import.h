#pragma once

#include "bank/bank_period.h"
#include "bank/statement_line.h"

#include <QList>
#include <QString>

class Database;

// "Importar Extrato": the lines of a bank statement become open movements of
// the account's open bank period.
namespace StatementImport {

enum class LineState {
    New,             // offered, ticked
    AlreadyPresent,  // a movement with the same identifier, or the same date, kind and amount
    OutsidePeriod,   // dated outside the open bank period: not importable
    NoAmount,        // an amount of 0,00: not importable
};

struct MarkedLine {
    StatementLine line;
    LineState state = LineState::New;
    bool importable() const {
        return state == LineState::New || state == LineState::AlreadyPresent;
    }
};

// What the screen lists: every line with its state.
QList<MarkedLine> mark(Database& db, const BankPeriod& period, const StatementLines& lines);
QString stateText(LineState state);

struct Result {
    int added = 0;
    int skipped = 0;  // already imported (same identifier) when it came to writing
};

// Adds the chosen lines in one transaction: a positive amount as a credit
// with `creditHistory`, a negative one as a debit with `debitHistory`; memo
// into Obs, cheque number into Doc, the bank's identifier kept. A line
// whose identifier the account already has is left out, so the same file
// twice adds nothing the second time. Refused (RuleError, nothing written)
// when a line lies outside the period or has no amount, a history is
// missing for a kind that is imported, or the period was closed meanwhile.
// `progress` is told the lines written of the chosen; when it asks to stop,
// the transaction is undone and ImportCancelled thrown: nothing is added.
Result import(Database& db, const BankPeriod& period, const StatementLines& chosen,
              int creditHistory, int debitHistory, const StatementProgress& progress = {});

QString noLineChosenText();
QString missingHistoryText(bool credit);
QString doneText(const Result& result);

}  // namespace StatementImport
