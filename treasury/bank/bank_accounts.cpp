/*
 * Proposes the treasury period in which an account's bank records start and inserts its first
 * BanFech row, with both refusals tested before the insert.
 */
#include "bank/bank_accounts.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QSqlQuery>

namespace BankAccounts {

QString alreadyOpenedText() {
    return QStringLiteral("Esta conta já tem os registros bancários iniciados!");
}

QString choosePeriodText() {
    return QStringLiteral("Escolha o mês de início dos registros desta conta!");
}

std::optional<int> proposedStartPeriod(Database& db, const QDate& today) {
    // Relies on Cod rising with DataIni. With periods begun on 01/03 and 01/04, 20/03 gives the
    // March one; a day before the first period gives nullopt.
    const QVariant cod = db.scalar(
        QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni <= ? ORDER BY Cod DESC LIMIT 1"),
        {today});
    if (!cod.isValid())
        return std::nullopt;
    return cod.toInt();
}

void openFirstPeriod(Database& db, int account, int periodo) {
    if (db.scalar(QStringLiteral("SELECT Cod FROM BanFech WHERE CdAdmConta = ? LIMIT 1"), {account})
            .isValid())
        throw RuleError(alreadyOpenedText());
    // This read both proves that the period exists and supplies the month copied into the new row.
    const QVariant month =
        db.scalar(QStringLiteral("SELECT CdMes FROM Periodo WHERE Cod = ?"), {periodo});
    if (!month.isValid())
        throw RuleError(choosePeriodText(), QStringLiteral("InicioAtividade"));
    db.exec(QStringLiteral("INSERT INTO BanFech (CdAdmConta, CdPeriodo, CdMes, SaldoIni, Ok) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {account, periodo, month, 0.0, false});
}

}  // namespace BankAccounts
