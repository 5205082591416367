/*
 * Audits the stored bank records and returns one message for each inconsistency found, changing
 * nothing; an empty list means that these tests found none. Accounts and movements are read first,
 * with the movements grouped by account. Each account's periods are then walked in sequence,
 * testing their order, their totals and the running balance of their movements. A last pass over
 * the movements finds those that the walk by period cannot see.
 */
#include "bank/bank_check.h"

#include "bank/bank_period.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/money.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// One BanMov row in memory. hasSaldo is kept apart because a NULL Saldo reads as 0, and a missing
// balance must not pass for a stored 0,00.
struct Movement {
    int cod;
    QDate date;
    Money credit, debit;
    bool hasSaldo;
    Money saldo;
    bool closed;
};

QString amount(Money m) {
    return m.format();
}

}  // namespace

QStringList checkBank(Database& db) {
    QStringList problems;
    QList<int> accounts;
    QHash<int, bool> opened;
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Abertura FROM BanAgen ORDER BY Cod"));
        while (q.next()) {
            accounts << q.value(0).toInt();
            opened.insert(q.value(0).toInt(), q.value(1).toBool());
        }
    }
    QHash<int, QList<Movement>> movementsOf;
    {
        // The order by date and then code matters: the running balance below is rebuilt in this
        // sequence, and two movements of one day would otherwise give different partial balances.
        QSqlQuery q = db.exec(QStringLiteral(
            "SELECT Cod, CdAdmConta, Data, Credito, Debito, Saldo, Baixa FROM BanMov "
            "WHERE CdAdmConta <> 0 ORDER BY Data, Cod"));
        while (q.next())
            movementsOf[q.value(1).toInt()].append(
                {q.value(0).toInt(), Dialect::dateAt(q, 2),
                 Money::fromDouble(q.value(3).toDouble()), Money::fromDouble(q.value(4).toDouble()),
                 !q.value(5).isNull(), Money::fromDouble(q.value(5).toDouble()),
                 q.value(6).toBool()});
    }

    for (int account : accounts) {
        const QList<BankPeriod> periods = BankPeriods::ofAccount(db, account);
        const QList<Movement> movements = movementsOf.value(account);
        // An account not marked as opened may have no periods, so just the marked ones are
        // reported.
        if (opened.value(account) && periods.isEmpty())
            problems << QStringLiteral("Conta %1 aberta sem período bancário").arg(account);
        // Stays true for the rest of the account once an open period is met, so each closed period
        // after it is reported, not just the next one.
        bool seenOpen = false;
        for (int i = 0; i < periods.size(); ++i) {
            const BankPeriod& p = periods.at(i);
            // The repeat is tested before the gap because it would fail the +1 test too. Periods 5
            // and 5 give the first message; 5 and 7 say that 7 does not follow 5.
            if (i > 0 && p.periodo == periods.at(i - 1).periodo)
                problems << QStringLiteral("Conta %1 tem mais de um período bancário no período %2")
                                .arg(account)
                                .arg(p.periodo);
            else if (i > 0 && p.periodo != periods.at(i - 1).periodo + 1)
                problems << QStringLiteral("Conta %1: o período %2 não segue o período %3")
                                .arg(account)
                                .arg(p.periodo)
                                .arg(periods.at(i - 1).periodo);
            if (!p.closed) {
                seenOpen = true;
                for (const Movement& m : movements)
                    if (p.contains(m.date) && m.closed)
                        problems << QStringLiteral(
                                        "Conta %1: movimento %2 fechado no período aberto %3")
                                        .arg(account)
                                        .arg(m.cod)
                                        .arg(p.periodo);
                // An open period has no final figures to compare, so the tests of totals, balances
                // and the next opening are skipped for it.
                continue;
            }
            if (seenOpen)
                problems << QStringLiteral("Conta %1: período %2 fechado depois de um aberto")
                                .arg(account)
                                .arg(p.periodo);
            // Tests the period's own stored figures against each other, without the movements:
            // opening 100, credits 50 and debits 30 must close at 120.
            if (p.closing != p.opening + p.credits - p.debits)
                problems << QStringLiteral(
                                "Conta %1, período %2: SaldoFim %3 difere de %4 + %5 - %6")
                                .arg(account)
                                .arg(p.periodo)
                                .arg(amount(p.closing), amount(p.opening), amount(p.credits),
                                     amount(p.debits));
            // The balance starts from the stored opening. From 100, a credit of 50 and then a
            // debit of 30 must carry Saldo 150 and 120.
            Money credits, debits, running = p.opening;
            for (const Movement& m : movements) {
                if (!p.contains(m.date))
                    continue;
                if (!m.closed) {
                    // The open movement is reported and left out of the sums. If the stored totals
                    // include it, the comparison of totals below adds a second message for the
                    // same cause.
                    problems << QStringLiteral(
                                    "Conta %1: movimento %2 aberto no período fechado %3")
                                    .arg(account)
                                    .arg(m.cod)
                                    .arg(p.periodo);
                    continue;
                }
                credits += m.credit;
                debits += m.debit;
                running += m.credit - m.debit;
                // running is built from the amounts and never from the stored Saldo, so one wrong
                // balance gives one message and does not spread to the movements after it.
                if (!m.hasSaldo || m.saldo != running)
                    problems << QStringLiteral("Conta %1: movimento %2 com Saldo %3, esperado %4")
                                    .arg(account)
                                    .arg(m.cod)
                                    .arg(m.hasSaldo ? amount(m.saldo) : QStringLiteral("vazio"),
                                         amount(running));
            }
            // Credits and debits are compared apart, since equal errors on both sides would cancel
            // out in the closing balance.
            if (credits != p.credits)
                problems << QStringLiteral(
                                "Conta %1, período %2: Creditos %3, mas os movimentos somam %4")
                                .arg(account)
                                .arg(p.periodo)
                                .arg(amount(p.credits), amount(credits));
            if (debits != p.debits)
                problems << QStringLiteral(
                                "Conta %1, período %2: Debitos %3, mas os movimentos somam %4")
                                .arg(account)
                                .arg(p.periodo)
                                .arg(amount(p.debits), amount(debits));
            // A closed period must have a successor, so the last period of an account is expected
            // to be open. This test also keeps at(i + 1) within the list.
            if (i + 1 == periods.size()) {
                problems << QStringLiteral("Conta %1: período %2 fechado sem o seguinte")
                                .arg(account)
                                .arg(p.periodo);
            } else {
                const BankPeriod& next = periods.at(i + 1);
                // A reopened later month opens at 0 until this one closes again.
                if (next.opening != p.closing)
                    problems << QStringLiteral(
                                    "Conta %1: período %2 abre com %3, mas o anterior fechou "
                                    "com %4")
                                    .arg(account)
                                    .arg(next.periodo)
                                    .arg(amount(next.opening), amount(p.closing));
            }
        }
        // Runs over all the account's movements, whatever their date, and so reaches those that
        // fall in no period. With no periods at all, inside stays false and each closed movement
        // is reported.
        for (const Movement& m : movements) {
            bool inside = false;
            for (const BankPeriod& p : periods)
                inside = inside || p.contains(m.date);
            if (m.closed && !inside)
                problems << QStringLiteral("Conta %1: movimento %2 fechado fora dos períodos")
                                .arg(account)
                                .arg(m.cod);
            // A balance belongs to closed movements. This holds inside and outside the periods, so
            // an open movement with Saldo in a closed period is reported here as well as above.
            if (!m.closed && m.hasSaldo)
                problems << QStringLiteral("Conta %1: movimento aberto %2 com Saldo")
                                .arg(account)
                                .arg(m.cod);
        }
    }
    return problems;
}
