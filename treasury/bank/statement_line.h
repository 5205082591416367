#pragma once

#include "data/db_error.h"
#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// One line of a bank statement as the bank wrote it: a credit when the
// amount is positive, a debit when negative.
struct StatementLine {
    QDate date;
    Money amount;
    QString fitId;        // the bank's own identifier of the line (OFX FITID)
    QString memo;         // what the bank says it was
    QString checkNumber;  // cheque or document number, when given
};

using StatementLines = QList<StatementLine>;

// Told how far a long read or import has come (`done` of `total`, in the
// unit the caller chose); returns false when the user asked to stop.
using StatementProgress = std::function<bool(qint64 done, qint64 total)>;

// The user stopped a read or an import: nothing was added.
class ImportCancelled : public RuleError {
public:
    ImportCancelled() : RuleError(text()) {}
    static QString text() {
        return QStringLiteral("Importação cancelada: nenhum lançamento foi importado.");
    }
};
