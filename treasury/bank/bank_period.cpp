/*
 * Reads bank periods and the sums of their open movements, and writes nothing. The period queries
 * share kSelect and differ in their WHERE clause; read turns a result row into a BankPeriod. A
 * typical path is open, then openTotals on the period it found, then balance on both, which is how
 * BankMonth::summarize and its saldoAtual get their figures.
 */
#include "bank/bank_period.h"

#include "data/database.h"
#include "data/dialect.h"
#include "database/cash_period.h"

#include <QSqlQuery>

namespace {

// The column order is fixed by the indexes in read, so a new column belongs at the end. The
// trailing space separates the text from the WHERE added to it. The left joins keep a BanFech row
// even when its Periodo or Mes row is missing.
const QString kSelect = QStringLiteral(
    "SELECT f.Cod, f.CdAdmConta, f.CdPeriodo, f.CdMes, m.Nome, p.DataIni, p.DataFim, "
    "f.SaldoIni, f.Creditos, f.Debitos, f.SaldoFim, f.Ok "
    "FROM BanFech f LEFT JOIN Periodo p ON p.Cod = f.CdPeriodo "
    "LEFT JOIN Mes m ON m.Cod = f.CdMes ");

// NULL reads as zero.
Money money(const QVariant& v) {
    return Money::fromDouble(v.toDouble());
}

// Expects the query to stand on a row already; the callers do that with next().
BankPeriod read(const QSqlQuery& q) {
    BankPeriod p;
    p.cod = q.value(0).toInt();
    p.account = q.value(1).toInt();
    p.periodo = q.value(2).toInt();
    p.month = q.value(3).toInt();
    p.monthName = q.value(4).toString();
    p.first = Dialect::dateAt(q, 5);
    p.last = Dialect::dateAt(q, 6);
    p.opening = money(q.value(7));
    p.credits = money(q.value(8));
    p.debits = money(q.value(9));
    p.closing = money(q.value(10));
    p.closed = q.value(11).toBool();
    return p;
}

}  // namespace

QDate BankPeriod::clamp(const QDate& day) const {
    if (day < first)
        return first;
    if (day > last)
        return last;
    return day;
}

namespace BankPeriods {

// The oldest open month wins. With March and April both open after a reopening this gives March,
// the month that close accepts first.
std::optional<BankPeriod> open(Database& db, int account) {
    QSqlQuery q = db.exec(kSelect + QStringLiteral("WHERE f.CdAdmConta = ? AND f.Ok = ? "
                                                   "ORDER BY f.CdPeriodo, f.Cod LIMIT 1"),
                          {account, false});
    if (!q.next())
        return std::nullopt;
    return read(q);
}

std::optional<BankPeriod> byCod(Database& db, int banFechCod) {
    QSqlQuery q = db.exec(kSelect + QStringLiteral("WHERE f.Cod = ?"), {banFechCod});
    if (!q.next())
        return std::nullopt;
    return read(q);
}

QList<BankPeriod> ofAccount(Database& db, int account, bool closedOnly) {
    QList<BankPeriod> out;
    QSqlQuery q = closedOnly
                      ? db.exec(kSelect + QStringLiteral("WHERE f.CdAdmConta = ? AND f.Ok = ? "
                                                         "ORDER BY f.CdPeriodo, f.Cod"),
                                {account, true})
                      : db.exec(kSelect + QStringLiteral("WHERE f.CdAdmConta = ? "
                                                         "ORDER BY f.CdPeriodo, f.Cod"),
                                {account});
    while (q.next())
        out.append(read(q));
    return out;
}

// Both end days count. The dates decide which movements belong to the period, as BanMov is matched
// by account and day and not by a BanFech key; close selects its movements by the same four
// conditions.
BankTotals openTotals(Database& db, const BankPeriod& period) {
    const QString where = QStringLiteral(
        "FROM BanMov WHERE CdAdmConta = ? AND Baixa = ? AND Data >= ? AND Data <= ?");
    const QVariantList params{period.account, false, period.first, period.last};
    return {CashPeriods::sum(db, QStringLiteral("Credito"), where, params),
            CashPeriods::sum(db, QStringLiteral("Debito"), where, params)};
}

// An opening of 200.00 with credits of 80.00 and debits of 30.00 gives 250.00. It uses the totals
// passed in, not the stored credits and debits of the period, which reopen sets to zero.
Money balance(const BankPeriod& period, const BankTotals& totals) {
    return period.opening + totals.credits - totals.debits;
}

QString noOpenPeriodText(const QString& accountName) {
    return QStringLiteral("A conta \"%1\" não tem período bancário aberto!").arg(accountName);
}

}  // namespace BankPeriods
