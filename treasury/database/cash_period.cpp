#include "database/cash_period.h"

#include "data/database.h"
#include "data/dialect.h"
#include "ui/formats.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// The days come from the calendar table, so they are right even while the
// calendar's shared object is closed.
const QString kSelect = QStringLiteral(
    "SELECT c.Cod, c.CdPeriodo, c.CdMes, c.SaldoIni, c.Ok, p.DataIni, p.DataFim, m.Nome "
    "FROM CaixaFech c LEFT JOIN Periodo p ON p.Cod = c.CdPeriodo "
    "LEFT JOIN Mes m ON m.Cod = c.CdMes ");

// Values are taken by position, so 0 to 7 must match the column order in kSelect. The left joins
// keep a row that has no month record; its name is then empty.
CashPeriod read(const QSqlQuery& q) {
    CashPeriod p;
    p.caixaFechCod = q.value(0).toInt();
    p.periodo = q.value(1).toInt();
    p.month = q.value(2).toInt();
    p.opening = Money::fromDouble(q.value(3).toDouble());
    p.closed = q.value(4).toBool();
    p.first = Dialect::dateAt(q, 5);
    p.last = Dialect::dateAt(q, 6);
    p.monthName = q.value(7).toString();
    return p;
}

// Expects a query that has just been run, since next() steps onto its first row.
std::optional<CashPeriod> first(QSqlQuery q) {
    if (!q.next())
        return std::nullopt;
    return read(q);
}

}  // namespace

// For a period from 01/03 to 31/03, 20/02 becomes 01/03, 15/04 becomes 31/03 and 10/03 stays.
QDate CashPeriod::clamp(const QDate& day) const {
    if (day < first)
        return first;
    if (day > last)
        return last;
    return day;
}

QString CashPeriod::monthRef() const {
    return formats::monthRef(first);
}

QString CashPeriod::describe() const {
    return formats::date(first) + QStringLiteral(" a ") + formats::date(last);
}

QString CashPeriod::title() const {
    return monthName + QLatin1Char('/') + QString::number(first.year());
}

namespace CashPeriods {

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

Money sum(Database& db, const QString& column, const QString& fromWhere,
          const QVariantList& params) {
    return Dialect::querySum(
        db,
        QStringLiteral("SELECT %1 ").arg(db.dialect().sumUnits(column, ColType::Double)) +
            fromWhere,
        params, QStringLiteral("O total de %1").arg(column));
}

}  // namespace CashPeriods
