#include "bank/bank_month.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QSqlQuery>

namespace {

// A closing of a church account writes a few hundred rows: a hundred go in
// each statement, so a server sees a few round trips, not one per movement.
constexpr int kPerStatement = 100;

// A movement's Cod with the account balance right after it.
struct Balanced {
    int cod;
    double saldo;
};

// Stores the balances in batches and marks the same rows closed, so a movement gets Saldo and
// Baixa in one statement. 250 rows go out as 100, 100 and 50, since mid stops at the end of the
// list; an empty list sends nothing.
void writeBalances(Database& db, const QList<Balanced>& rows) {
    for (int start = 0; start < rows.size(); start += kPerStatement) {
        const QList<Balanced> part = rows.mid(start, kPerStatement);
        QString cases;
        QVariantList params;
        QVariantList keys;
        for (const Balanced& r : part) {
            // A bare placeholder has no type of its own inside CASE; the cast makes the result a
            // number on a strictly typed server.
            cases += QStringLiteral(" WHEN ? THEN CAST(? AS DOUBLE PRECISION)");
            params << r.cod << r.saldo;
            keys << r.cod;
        }
        // Values follow the placeholders from left to right: the CASE pairs, the Baixa flag, then
        // the keys. The IN list also keeps rows without a WHEN from being set to NULL.
        params << true;
        db.exec(
            QStringLiteral("UPDATE BanMov SET Saldo = CASE Cod%1 END, Baixa = ? "
                           "WHERE Cod IN (%2)")
                .arg(cases, QStringList(part.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            params + keys);
    }
}

}  // namespace

namespace BankMonth {

QString closeQuestion() {
    return QStringLiteral("Tem Certeza Que deseja Fechar o Mês?");
}

QString closedText() {
    return QStringLiteral("Dados Confirmados com sucesso!\nUm novo mês foi liberado!");
}

QString reopenQuestion() {
    return QStringLiteral("Tem Certeza Que deseja Voltar ao Mês Selecionado?");
}

QString nothingToReopenText() {
    return QStringLiteral("Não exite dados para esta operação!");
}

QString noNextPeriodText() {
    return QStringLiteral(
        "O calendário não tem o mês seguinte a este período bancário! O mês não foi fechado.");
}

QString alreadyClosedText() {
    return QStringLiteral(
        "Este mês bancário já foi fechado em outra estação. Escolha a conta novamente para ver o "
        "período aberto.");
}

QString notOpenAnyMoreText() {
    return QStringLiteral(
        "Este mês bancário já foi reaberto ou alterado em outra estação. Escolha a conta "
        "novamente.");
}

std::optional<Summary> summarize(Database& db, int account) {
    const std::optional<BankPeriod> open = BankPeriods::open(db, account);
    if (!open)
        return std::nullopt;
    return Summary{*open, BankPeriods::openTotals(db, *open)};
}

ClosingResult close(Database& db, int banFechCod) {
    Transaction t(db);
    // Taking the row first: a second workstation closing the same month, or
    // saving a movement into it, waits here and then finds it closed.
    if (db.execAffected(QStringLiteral("UPDATE BanFech SET Ok = ? WHERE Cod = ? AND Ok = ?"),
                        {true, banFechCod, false}) != 1)
        throw RuleError(alreadyClosedText());
    const std::optional<BankPeriod> found = BankPeriods::byCod(db, banFechCod);
    if (!found)
        throw RuleError(alreadyClosedText());
    const BankPeriod& p = *found;
    // Only the earliest open month closes: a later one would carry a balance
    // that its predecessor has not settled yet.
    const QVariant earlier = db.scalar(
        QStringLiteral("SELECT Cod FROM BanFech WHERE CdAdmConta = ? AND Ok = ? AND CdPeriodo < ? "
                       "LIMIT 1"),
        {p.account, false, p.periodo});
    if (earlier.isValid())
        throw RuleError(alreadyClosedText());

    QSqlQuery nextQ =
        db.exec(QStringLiteral("SELECT Cod, CdMes FROM Periodo WHERE Cod > ? ORDER BY Cod LIMIT 1"),
                {p.periodo});
    if (!nextQ.next())
        throw RuleError(noNextPeriodText());
    const int nextPeriodo = nextQ.value(0).toInt();
    const int nextMes = nextQ.value(1).toInt();
    nextQ.finish();

    // The running balance, movement by movement in date order.
    QList<Balanced> balanced;
    Money running = p.opening;
    Money credits, debits;
    {
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT Cod, Credito, Debito FROM BanMov WHERE CdAdmConta = ? AND "
                           "Baixa = ? AND Data >= ? AND Data <= ? ORDER BY Data, Cod"),
            {p.account, false, p.first, p.last});
        while (q.next()) {
            const Money credit = Money::fromDouble(q.value(1).toDouble());
            const Money debit = Money::fromDouble(q.value(2).toDouble());
            credits.addChecked(credit, QStringLiteral("O total dos créditos do mês"));
            debits.addChecked(debit, QStringLiteral("O total dos débitos do mês"));
            running.addChecked(credit, QStringLiteral("O saldo da conta"));
            running.addChecked(-debit, QStringLiteral("O saldo da conta"));
            balanced.append({q.value(0).toInt(), running.toDouble()});
        }
    }
    writeBalances(db, balanced);
    Money closing = p.opening;
    closing.addChecked(credits, QStringLiteral("O saldo final da conta"));
    closing.addChecked(-debits, QStringLiteral("O saldo final da conta"));
    db.exec(
        QStringLiteral("UPDATE BanFech SET Creditos = ?, Debitos = ?, SaldoFim = ? WHERE Cod = ?"),
        {credits.toDouble(), debits.toDouble(), closing.toDouble(), p.cod});

    ClosingResult r;
    r.closedPeriod = p.cod;
    r.closingBalance = closing;
    r.movementsClosed = int(balanced.size());
    const QVariant laterOpen = db.scalar(
        QStringLiteral("SELECT Cod FROM BanFech WHERE CdAdmConta = ? AND Ok = ? AND CdPeriodo > ? "
                       "ORDER BY CdPeriodo, Cod LIMIT 1"),
        {p.account, false, p.periodo});
    if (laterOpen.isValid()) {
        db.exec(QStringLiteral("UPDATE BanFech SET SaldoIni = ? WHERE Cod = ?"),
                {closing.toDouble(), laterOpen});
        r.nextPeriod = laterOpen.toInt();
    } else {
        r.nextPeriod =
            db.insertReturning(QStringLiteral("INSERT INTO BanFech (CdAdmConta, CdPeriodo, CdMes, "
                                              "SaldoIni, Ok) VALUES (?, ?, ?, ?, ?)"),
                               {p.account, nextPeriodo, nextMes, closing.toDouble(), false},
                               QStringLiteral("Cod"))
                .toInt();
    }
    t.commit();
    return r;
}

int reopen(Database& db, int banFechCod) {
    Transaction t(db);
    const std::optional<BankPeriod> found = BankPeriods::byCod(db, banFechCod);
    if (!found || !found->closed)
        throw RuleError(notOpenAnyMoreText());
    const BankPeriod& p = *found;
    // The reopened month first, so a second workstation reopening it waits
    // and then finds it open.
    if (db.execAffected(QStringLiteral("UPDATE BanFech SET Creditos = 0, Debitos = 0, "
                                       "SaldoFim = 0, Ok = ? WHERE Cod = ? AND Ok = ?"),
                        {false, p.cod, true}) != 1)
        throw RuleError(notOpenAnyMoreText());
    // Later months lose SaldoIni too: it came from a closing that no longer holds, and close fills
    // it in again one month at a time.
    db.exec(QStringLiteral("UPDATE BanFech SET SaldoIni = 0, Creditos = 0, Debitos = 0, "
                           "SaldoFim = 0, Ok = ? WHERE CdAdmConta = ? AND CdPeriodo > ?"),
            {false, p.account, p.periodo});
    // There is no upper date, so one statement covers the later months as well. Movements that
    // were already open fail the Baixa test and are not counted.
    const int movements = db.execAffected(
        QStringLiteral("UPDATE BanMov SET Saldo = NULL, Baixa = ? WHERE CdAdmConta = ? AND "
                       "Baixa = ? AND Data >= ?"),
        {false, p.account, true, p.first});
    t.commit();
    return movements;
}

}  // namespace BankMonth
