/*
 * Reads the department balances of a period straight from the database and adds them up in fixed
 * point. One SELECT text serves both the whole list and the single department, and balanceOf turns
 * its rows into structs for both. The totals are built from the list, so they cover exactly the
 * rows it returns.
 */
#include "closing/department_balances.h"

#include "data/database.h"
#include "ui/formats.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

namespace {

Money money(const QVariant& v) {
    return Money::fromDouble(v.toDouble());
}

// Reads by position, so the indexes must follow the column order in kColumns.
DepartmentBalance balanceOf(const QSqlQuery& q) {
    DepartmentBalance b;
    b.cdDepart = q.value(0).toInt();
    b.saldoIni = money(q.value(1));
    b.entradas = money(q.value(2));
    b.saidas = money(q.value(3));
    b.transCred = money(q.value(4));
    b.transDebi = money(q.value(5));
    b.name = q.value(6).toString();
    return b;
}

// Ativo is tested in the join and not in the WHERE: an inactive department keeps its balance row
// and loses only its name. Its placeholder comes first, hence the leading `true` in both parameter
// lists.
const QString kColumns = QStringLiteral(
    "SELECT s.CdDepart, s.SaldoIni, s.Entradas, s.Saidas, s.TransCred, s.TransDebi, d.Nome "
    "FROM DepartSaldo s LEFT JOIN Depart d ON d.Cod = s.CdDepart AND d.Ativo = ? ");

}  // namespace

namespace DepartmentBalances {

QList<DepartmentBalance> ofPeriod(Database& db, int cdPeriodo) {
    QList<DepartmentBalance> out;
    QSqlQuery q = db.exec(kColumns + QStringLiteral("WHERE s.CdPeriodo = ? ORDER BY s.CdDepart"),
                          {true, cdPeriodo});
    while (q.next())
        out.append(balanceOf(q));
    return out;
}

std::optional<BalanceTotals> totals(Database& db, int cdPeriodo) {
    // Summed row by row in fixed point, as the screen's list adds up.
    const QList<DepartmentBalance> rows = ofPeriod(db, cdPeriodo);
    // Keeps a period without rows apart from one whose sums are all zero.
    if (rows.isEmpty())
        return std::nullopt;
    BalanceTotals t;
    for (const DepartmentBalance& b : rows) {
        t.saldoIni += b.saldoIni;
        t.entradas += b.entradas;
        t.saidas += b.saidas;
        t.transCred += b.transCred;
    }
    return t;
}

Money closingBalance(Database& db, int cdPeriodo, int cdDepart) {
    QSqlQuery q = db.exec(kColumns + QStringLiteral("WHERE s.CdPeriodo = ? AND s.CdDepart = ?"),
                          {true, cdPeriodo, cdDepart});
    return q.next() ? balanceOf(q).saldoFim() : Money();
}

QString reportTitle() {
    return QStringLiteral("Saldo dos Departamentos");
}

QString periodLine(const QString& monthName, const QDate& firstDay, const QDate& lastDay) {
    return monthName + QStringLiteral(" : ") + formats::date(firstDay) + QStringLiteral("  -  ") +
           formats::date(lastDay);
}

}  // namespace DepartmentBalances
