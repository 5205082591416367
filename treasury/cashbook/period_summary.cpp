#include "cashbook/period_summary.h"

#include "data/database.h"

#include <cmath>

namespace {

// The sum is taken in ten-thousandths, so thousands of amounts add up
// exactly whatever the engine does with doubles. Waiting and confirmed
// entries are named so that the (Baixa, Data) index finds them; a free row
// has neither a date nor a state.
Money sumDated(Database& db, const QString& table, const QString& column,
               const CashPeriod& period) {
    return Dialect::querySum(db,
                             QStringLiteral("SELECT %2 FROM %1 "
                                            "WHERE Baixa IN (?, ?) AND Data >= ? AND Data <= ?")
                                 .arg(table, db.dialect().sumUnits(column, ColType::Double)),
                             {false, true, period.first, period.last},
                             QStringLiteral("O total de %1").arg(table));
}

}  // namespace

PeriodSummary summarizePeriod(Database& db, const CashPeriod& period) {
    PeriodSummary s;
    s.opening = period.opening;
    s.credits = sumDated(db, QStringLiteral("Creditos"), QStringLiteral("Credito"), period);
    s.debits = sumDated(db, QStringLiteral("Debitos"), QStringLiteral("Debito"), period);
    return s;
}
