/*
 * Answers the cheque registers' two questions, whether a number is taken and what is still
 * pending, with one query each.
 */
#include "bank/cheque_rules.h"

#include "data/database.h"
#include "database/cash_period.h"

namespace Cheques {

QString duplicateText() {
    return QStringLiteral("Este Cheque já foi cadastrado!");
}

bool issuedTaken(Database& db, const QVariant& account, const QString& number,
                 const QVariant& ownCod) {
    // Without an account or a number there is nothing to compare, so an incomplete cheque does not
    // count as a duplicate.
    if (account.isNull() || number.isEmpty())
        return false;
    // In SQL, Cod <> NULL matches no row, so a new cheque passes 0 instead of null.
    return db
        .scalar(QStringLiteral("SELECT Cod FROM ChqEmit WHERE CdAgencia = ? AND NrChq = ? AND "
                               "Cod <> ? LIMIT 1"),
                {account, number, ownCod.isNull() ? QVariant(0) : ownCod})
        .isValid();
}

Money pendingSum(Database& db, const QString& table) {
    return CashPeriods::sum(db, QStringLiteral("Valor"),
                            QStringLiteral("FROM ") + table + QStringLiteral(" WHERE Ok = ?"),
                            {false});
}

}  // namespace Cheques
