#include "closing/month_closing.h"

#include "closing/department_balances.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QHash>
#include <QSqlQuery>

namespace {

// Entries without a date (free rows) fall outside every period; Baixa is
// named so the (Baixa, Data) index serves the large tables.
const QString kDatedIn = QStringLiteral("WHERE Baixa IN (?, ?) AND Data >= ? AND Data <= ?");

Money totalOf(Database& db, const QString& table, const QString& column, const CashPeriod& p) {
    return CashPeriods::sum(db, column,
                            QStringLiteral("FROM ") + table + QLatin1Char(' ') + kDatedIn,
                            {false, true, p.first, p.last});
}

bool anyWaiting(Database& db, const QString& table, const CashPeriod& p) {
    return db
        .scalar(QStringLiteral("SELECT Cod FROM ") + table +
                    QStringLiteral(" WHERE Baixa = ? AND Data >= ? AND Data <= ? LIMIT 1"),
                {false, p.first, p.last})
        .isValid();
}

// Carries each department's closing balance of the closed period into the
// next one: its existing row gets the new SaldoIni, a missing row is added.
// A church has a few dozen departments: a hundred go in each statement, so
// the carry costs a couple of round trips to a server, not one per row.
int carryDepartments(Database& db, int closed, int next, int nextMes) {
    constexpr int kPerStatement = 100;
    const QList<DepartmentBalance> carries = DepartmentBalances::ofPeriod(db, closed);
    QHash<int, int> existing;  // department -> row of the next period
    {
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT CdDepart, Cod FROM DepartSaldo WHERE CdPeriodo = ?"), {next});
        while (q.next())
            existing.insert(q.value(0).toInt(), q.value(1).toInt());
    }
    QList<QPair<int, double>> updates;  // row, new SaldoIni
    QList<QPair<int, double>> inserts;  // department, SaldoIni
    for (const DepartmentBalance& c : carries) {
        const double balance = c.saldoFim().toDouble();
        const auto row = existing.constFind(c.cdDepart);
        if (row != existing.constEnd())
            updates.append({*row, balance});
        else
            inserts.append({c.cdDepart, balance});
    }
    for (int start = 0; start < updates.size(); start += kPerStatement) {
        const QList<QPair<int, double>> part = updates.mid(start, kPerStatement);
        QString cases;
        QVariantList params;
        QVariantList rows;
        for (const auto& [row, balance] : part) {
            cases += QStringLiteral(" WHEN ? THEN CAST(? AS DOUBLE PRECISION)");
            params << row << balance;
            rows << row;
        }
        db.exec(
            QStringLiteral("UPDATE DepartSaldo SET SaldoIni = CASE Cod%1 END WHERE Cod IN (%2)")
                .arg(cases, QStringList(part.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            params + rows);
    }
    for (int start = 0; start < inserts.size(); start += kPerStatement) {
        const QList<QPair<int, double>> part = inserts.mid(start, kPerStatement);
        QVariantList params;
        for (const auto& [department, balance] : part)
            params << next << nextMes << department << balance;
        db.exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni) "
                               "VALUES ") +
                    QStringList(part.size(), QStringLiteral("(?, ?, ?, ?)")).join(QLatin1Char(',')),
                params);
    }
    return int(carries.size());
}

}  // namespace

namespace MonthClosing {

QString confirmationText() {
    return QStringLiteral("Você deseja realmente fazer o fechamento do mês?");
}

QString successText() {
    return QStringLiteral("Fechamento realizado com sucesso!");
}

QString daysLeftText(int days) {
    return QStringLiteral("Falta %1 dias para encerrar o periodo!").arg(days);
}

QString waitingCreditsText() {
    return QStringLiteral("Existe registros de Créditos que precisam de confirmação de lançamento");
}

QString waitingDebitsText() {
    return QStringLiteral("Existe registros de Débitos que precisam de confirmação de lançamento");
}

QString alreadyClosedText() {
    return QStringLiteral(
        "Este mês já foi fechado em outra estação. Abra a tela novamente para ver o período "
        "aberto.");
}

QString nextMonthClosedText() {
    return QStringLiteral(
        "O mês seguinte já está fechado! Reabra os meses em \"Alterar Valores\" antes de fechar "
        "este.");
}

QString noNextPeriodText() {
    return QStringLiteral("O calendário não tem o mês seguinte a este período!");
}

Summary summarize(Database& db, const CashPeriod& period) {
    Summary s;
    s.period = period;
    s.credits = totalOf(db, QStringLiteral("Creditos"), QStringLiteral("Credito"), period);
    s.debits = totalOf(db, QStringLiteral("Debitos"), QStringLiteral("Debito"), period);
    return s;
}

Result close(Database& db, int cdPeriodo, const QDate& today) {
    Transaction t(db);
    // Read inside the transaction: on SQLite it holds the write lock already,
    // so a second workstation sees this period closed and is refused.
    const std::optional<CashPeriod> open = CashPeriods::open(db);
    if (!open || open->periodo != cdPeriodo)
        throw RuleError(alreadyClosedText());
    const CashPeriod& p = *open;
    if (today < p.last)
        throw RuleError(daysLeftText(int(today.daysTo(p.last))));
    // Taking the row first: on PostgreSQL this waits for any workstation
    // saving, confirming or transferring in the month (they hold the row),
    // and a second closing waits here and then finds the row closed. What
    // follows then reads what they committed.
    if (db.execAffected(QStringLiteral("UPDATE CaixaFech SET Ok = ? WHERE Cod = ? AND Ok = ?"),
                        {true, p.caixaFechCod, false}) != 1)
        throw RuleError(alreadyClosedText());
    if (anyWaiting(db, QStringLiteral("Creditos"), p))
        throw RuleError(waitingCreditsText());
    if (anyWaiting(db, QStringLiteral("Debitos"), p))
        throw RuleError(waitingDebitsText());

    QSqlQuery nextQ =
        db.exec(QStringLiteral("SELECT Cod, CdMes FROM Periodo WHERE Cod > ? ORDER BY Cod LIMIT 1"),
                {p.periodo});
    if (!nextQ.next())
        throw RuleError(noNextPeriodText());
    const int next = nextQ.value(0).toInt();
    const int nextMes = nextQ.value(1).toInt();
    nextQ.finish();

    const Summary s = summarize(db, p);
    const Money closing = s.saldoAtual();
    closing.checkRange(QStringLiteral("O saldo final do mês"));
    db.exec(QStringLiteral("UPDATE CaixaFech SET Creditos = ?, Debitos = ?, SaldoFim = ? "
                           "WHERE Cod = ?"),
            {s.credits.toDouble(), s.debits.toDouble(), closing.toDouble(), p.caixaFechCod});

    QSqlQuery nextRow =
        db.exec(QStringLiteral("SELECT Cod, Ok FROM CaixaFech WHERE CdPeriodo = ?"), {next});
    if (nextRow.next()) {
        // A closed next month can only come from damaged books: stop before
        // overwriting its balance.
        if (nextRow.value(1).toBool())
            throw RuleError(nextMonthClosedText());
        db.exec(
            QStringLiteral("UPDATE CaixaFech SET CdMes = ?, SaldoIni = ?, Ok = ? WHERE Cod = ?"),
            {nextMes, closing.toDouble(), false, nextRow.value(0)});
    } else {
        db.exec(QStringLiteral(
                    "INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) VALUES (?, ?, ?, ?)"),
                {next, nextMes, closing.toDouble(), false});
    }
    nextRow.finish();

    Result r;
    r.closedPeriod = p.periodo;
    r.nextPeriod = next;
    r.closingBalance = closing;
    r.departmentsCarried = carryDepartments(db, p.periodo, next, nextMes);
    t.commit();
    return r;
}

}  // namespace MonthClosing
