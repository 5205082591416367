/*
 * Reads cash periods from CaixaFech joined to their calendar days and month name, and sums amount
 * columns. The period lookups share one SELECT and one row reader, and differ only in the clause
 * they append. A lookup that finds no row returns an empty optional.
 */
#include "closing/open_period.h"

#include "data/database.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The column order is the one read() relies on by index, and the trailing space lets a clause
// follow. Left joins keep a CaixaFech row whose period or month is missing.
const QString kSelect = QStringLiteral(
    "SELECT c.Cod, c.CdPeriodo, c.CdMes, c.SaldoIni, c.Ok, p.DataIni, p.DataFim, m.Nome "
    "FROM CaixaFech c LEFT JOIN Periodo p ON p.Cod = c.CdPeriodo "
    "LEFT JOIN Mes m ON m.Cod = c.CdMes ");

// The query must already stand on a row.
CashPeriod read(const QSqlQuery& q) {
    CashPeriod p;
    p.caixaCod = q.value(0).toInt();
    p.cdPeriodo = q.value(1).toInt();
    p.cdMes = q.value(2).toInt();
    p.saldoIni = Money::fromDouble(q.value(3).toDouble());
    p.closed = q.value(4).toBool();
    p.firstDay = Dialect::fromDb(q.value(5), ColType::Date).toDate();
    p.lastDay = Dialect::fromDb(q.value(6), ColType::Date).toDate();
    p.monthName = q.value(7).toString();
    return p;
}

std::optional<CashPeriod> first(QSqlQuery q) {
    if (!q.next())
        return std::nullopt;
    return read(q);
}

}  // namespace

QString CashPeriod::title() const {
    return monthName + QLatin1Char('/') + QString::number(firstDay.year());
}

namespace CashPeriods {

// Ok false marks an open row; with several open, the lowest Cod wins.
std::optional<CashPeriod> open(Database& db) {
    return first(
        db.exec(kSelect + QStringLiteral("WHERE c.Ok = ? ORDER BY c.Cod LIMIT 1"), {false}));
}

QList<CashPeriod> all(Database& db) {
    QList<CashPeriod> out;
    QSqlQuery q = db.exec(kSelect + QStringLiteral("ORDER BY c.CdPeriodo, c.Cod"));
    while (q.next())
        out.append(read(q));
    return out;
}

std::optional<CashPeriod> byCaixaCod(Database& db, int caixaCod) {
    return first(db.exec(kSelect + QStringLiteral("WHERE c.Cod = ?"), {caixaCod}));
}

// column and fromWhere enter the SQL text as they are; only params are bound. Amounts of 10.25 and
// 0.10 sum as 102500 + 1000 = 103500, which is 10.35.
Money sum(Database& db, const QString& column, const QString& fromWhere,
          const QVariantList& params) {
    const QVariant total =
        db.scalar(QStringLiteral("SELECT SUM(ROUND(%1 * 10000)) ").arg(column) + fromWhere, params);
    // A sum over no rows is null and reads as 0, giving a zero amount.
    return Money::fromUnits(qRound64(total.toDouble()));
}

}  // namespace CashPeriods
