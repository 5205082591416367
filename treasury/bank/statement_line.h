#pragma once

#include "data/money.h"

#include <QDate>
#include <QList>
#include <QString>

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
