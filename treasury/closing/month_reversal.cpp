#include "closing/month_reversal.h"

#include "data/database.h"
#include "data/db_error.h"
#include "database/cash_period.h"

namespace MonthReversal {

Count confirmedFrom(Database& db, const QDate& firstDay) {
    const auto count = [&](const QString& table) {
        return db
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                        QStringLiteral(" WHERE Baixa = ? AND Data >= ?"),
                    {true, firstDay})
            .toInt();
    };
    return {count(QStringLiteral("Creditos")), count(QStringLiteral("Debitos"))};
}

QString nothingToReverseText() {
    return QStringLiteral("Não Existe Registros Para Extorno!");
}

QString doneText(const QString& monthName, const Result& r) {
    return QStringLiteral(
               "Extorno concluído a partir do mês de %1: %2 crédito(s) e %3 débito(s) "
               "voltaram a aguardar confirmação e %4 mês(es) foram reabertos. Corrija "
               "os lançamentos, confirme-os e feche os meses novamente.")
        .arg(monthName)
        .arg(r.returned.credits)
        .arg(r.returned.debits)
        .arg(r.monthsReopened);
}

QString questionText(const QString& monthName) {
    return QStringLiteral("Você Deseja Realmente Fazer o EXTORNO a Partir do mês de ") + monthName +
           QStringLiteral(" ?");
}

Result reverseFrom(Database& db, int caixaCod) {
    Transaction t(db);
    const std::optional<CashPeriod> month = CashPeriods::byCaixaCod(db, caixaCod);
    if (!month || !month->first.isValid())
        throw RuleError(nothingToReverseText());
    const QDate from = month->first;
    const int period = month->periodo;

    Result r;
    r.returned.credits = db.execAffected(
        QStringLiteral("UPDATE Creditos SET Baixa = ? WHERE Baixa = ? AND Data >= ?"),
        {false, true, from});
    r.returned.debits = db.execAffected(
        QStringLiteral("UPDATE Debitos SET Baixa = ? WHERE Baixa = ? AND Data >= ?"),
        {false, true, from});
    // Each UPDATE matches confirmed rows alone, so its affected count is the number of entries
    // returned. Two zeros mean that no row has been changed when this throws.
    if (r.returned.isEmpty())
        throw RuleError(nothingToReverseText());

    // SaldoIni is left out because it was carried from the month before, which this reversal does
    // not touch.
    db.exec(QStringLiteral("UPDATE CaixaFech SET Creditos = 0, Debitos = 0, SaldoFim = 0, Ok = ? "
                           "WHERE Cod = ?"),
            {false, caixaCod});
    db.exec(QStringLiteral("UPDATE DepartSaldo SET Entradas = 0, Saidas = 0 WHERE CdPeriodo = ?"),
            {period});
    // With periods 10 to 13 in CaixaFech and 11 chosen, the UPDATE reaches 12 and 13, and 1 + 2
    // gives 3. Later months that were already open count too.
    r.monthsReopened =
        1 + db.execAffected(QStringLiteral("UPDATE CaixaFech SET SaldoIni = 0, Creditos = 0, "
                                           "Debitos = 0, SaldoFim = 0, Ok = ? WHERE CdPeriodo > ?"),
                            {false, period});
    // The rows are cleared, not deleted: MonthClosing::close() finds them and writes SaldoIni
    // again as each earlier month is closed.
    db.exec(QStringLiteral("UPDATE DepartSaldo SET SaldoIni = 0, Entradas = 0, Saidas = 0 "
                           "WHERE CdPeriodo > ?"),
            {period});
    t.commit();
    return r;
}

}  // namespace MonthReversal
