#include "closing/transfer_rules.h"

#include "closing/department_balances.h"
#include "closing/month_closing.h"
#include "data/database.h"
#include "data/db_error.h"

namespace Transfers {

namespace {

// One wording for two refusals: the forecast in check() and the balance read again after the debit
// in save().
QString insufficientText() {
    return QStringLiteral("Saldo Insuficiente para concluir transferência?");
}

}  // namespace

Money balance(Database& db, int cdPeriodo, int cdDepart) {
    return DepartmentBalances::closingBalance(db, cdPeriodo, cdDepart);
}

// A missing amount counts as zero, so a balance of 100 forecasts 100 while nothing is typed and 70
// once the amount is 30.
Money givingForecast(Money balance, std::optional<Money> valor) {
    return balance - valor.value_or(Money());
}

Money receivingForecast(Money balance, std::optional<Money> valor) {
    return balance + valor.value_or(Money());
}

void check(const CashPeriod& open, const TransferInput& t, Money givingBalance) {
    if (!t.date.isValid())
        throw RuleError(QStringLiteral("Qual é a Data?"), FieldData);
    if (t.date < open.first || t.date > open.last)
        throw RuleError(QStringLiteral("Data fora do período! Coloque uma data válida!"),
                        FieldData);
    if (!t.valor || *t.valor <= Money())
        throw RuleError(QStringLiteral("O Valor de Movimento deve ser maior que ZERO!"),
                        FieldValor);
    if (!t.cdDepDebi || *t.cdDepDebi < 0)
        throw RuleError(QStringLiteral("Qual o Departemto para Débito?"), FieldDebi);
    if (t.cdDepCred <= 0)
        throw RuleError(QStringLiteral("Qual o Departemto para Crédito?"), FieldCred);
    if (*t.cdDepDebi == t.cdDepCred)
        throw RuleError(QStringLiteral("O Departamento de Débito não pode ser o mesmo de Crédito!"),
                        FieldCred);
    if (t.motivo.trimmed().isEmpty())
        throw RuleError(QStringLiteral("Qual o motivo da transferência?"), FieldMotivo);
    if (givingForecast(givingBalance, t.valor) < Money())
        throw RuleError(insufficientText(), FieldValor);
}

int save(Database& db, const TransferInput& t) {
    Transaction tx(db);
    const std::optional<CashPeriod> open = CashPeriods::open(db);
    if (!open)
        throw RuleError(QStringLiteral("Não existe período aberto no Caixa!"));
    const int period = open->periodo;
    const int giver = t.cdDepDebi.value_or(-1);
    if (db.engine() == Engine::PostgreSQL) {
        // A closing waits for this transfer (it takes the month's row), and
        // two workstations lock the two balances in the same order, so they
        // never wait for each other in a circle.
        if (!db.scalar(QStringLiteral("SELECT Cod FROM CaixaFech WHERE Cod = ? AND Ok = ? "
                                      "FOR SHARE"),
                       {open->caixaFechCod, false})
                 .isValid())
            throw RuleError(MonthClosing::alreadyClosedText());
        db.exec(QStringLiteral("SELECT Cod FROM DepartSaldo WHERE CdPeriodo = ? AND CdDepart IN "
                               "(?, ?) ORDER BY CdDepart FOR UPDATE"),
                {period, giver, t.cdDepCred});
    }
    check(*open, t, balance(db, period, giver));

    const double valor = t.valor->toDouble();
    // Rounded in the engine, so the stored balance stays on the four-decimal
    // grid instead of gathering the noise of double additions.
    // The giving row first: on PostgreSQL a second workstation giving from
    // the same department waits here, then sees this transfer in the balance.
    const int given = db.execAffected(
        QStringLiteral("UPDATE DepartSaldo SET TransDebi = ROUND(CAST(COALESCE(TransDebi, 0) + ? "
                       "AS NUMERIC), 4) WHERE CdPeriodo = ? AND CdDepart = ?"),
        {valor, period, giver});
    if (given != 1 || balance(db, period, giver) < Money())
        throw RuleError(insufficientText(), FieldValor);

    const int received = db.execAffected(
        QStringLiteral("UPDATE DepartSaldo SET TransCred = ROUND(CAST(COALESCE(TransCred, 0) + ? "
                       "AS NUMERIC), 4) WHERE CdPeriodo = ? AND CdDepart = ?"),
        {valor, period, t.cdDepCred});
    if (received == 0)
        db.exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                               "TransCred) VALUES (?, ?, ?, ?, ?)"),
                {period, open->month, t.cdDepCred, 0.0, valor});

    const int cod =
        db.insertReturning(
              QStringLiteral("INSERT INTO DepartTrans (CdPeriodo, CdMes, Data, "
                             "CdDepDebi, CdDepCred, Motivo, Valor, Blz) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              {period, open->month, t.date, giver, t.cdDepCred, t.motivo.left(50), valor, true},
              QStringLiteral("Cod"))
            .toInt();
    tx.commit();
    return cod;
}

}  // namespace Transfers
