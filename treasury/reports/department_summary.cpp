#include "reports/department_summary.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"

namespace departmentsummary {

namespace {

std::optional<int> periodStarting(Database& db, const QDate& day) {
    const QVariant cod =
        db.scalar(QStringLiteral("Select Cod From Periodo Where DataIni = ?"), {day});
    // A null answer means that no period starts on that day; callers pass this on as an empty
    // optional.
    if (cod.isNull())
        return std::nullopt;
    return cod.toInt();
}

Money amount(const Dataset& rows, int row, const QString& field) {
    // A null column converts to 0, so it adds nothing to a sum.
    return Money::fromDouble(rows.valueAt(row, rows.fieldIndex(field)).toDouble());
}

}  // namespace

QString monthName(int month) {
    static const char* const names[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                        "Maio",     "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",   "Novembro", "Dezembro"};
    // The range check guards the array index; a month outside 1 to 12 gives an empty string.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

std::optional<Span> yearSpan(Database& db, int year) {
    const std::optional<int> first = periodStarting(db, QDate(year, 1, 1));
    if (!first)
        return std::nullopt;
    // Only January is looked up; the other months are taken to have the next eleven codes. If
    // January is 37, the span runs from 37 to 48.
    return Span{*first, *first + 11, QStringLiteral("Ano: %1").arg(year)};
}

std::optional<Span> monthSpan(Database& db, int firstYear, int firstMonth, int lastYear,
                              int lastMonth) {
    const std::optional<int> first = periodStarting(db, QDate(firstYear, firstMonth, 1));
    const std::optional<int> last = periodStarting(db, QDate(lastYear, lastMonth, 1));
    if (!first || !last)
        return std::nullopt;
    return Span{*first, *last,
                monthName(firstMonth) + QStringLiteral("/%1").arg(firstYear) +
                    QStringLiteral(" a ") + monthName(lastMonth) +
                    QStringLiteral("/%1").arg(lastYear)};
}

SqlLines lines() {
    // The false condition keeps the list empty until a search replaces that line.
    return {QStringLiteral("Select *"), QStringLiteral("From DepartSaldo"),
            QStringLiteral("Where 1 = 0"), QStringLiteral("Order by CdPeriodo")};
}

SqlCondition rowsOf(const QVariant& department, const Span& span) {
    return SqlCondition(QStringLiteral("CdDepart = ? and CdPeriodo >= ? and CdPeriodo <= ?"),
                        {department.toInt(), span.first, span.last});
}

void declareBalance(Dataset& rows) {
    rows.addCalculated(QStringLiteral("Saldo"), ColType::Double, QStringLiteral("Saldo"));
    rows.setDisplayFormat(QStringLiteral("Saldo"), QStringLiteral(",0.00"));
    rows.calcFields = [](Dataset& d) {
        const auto m = [&](const char* field) {
            return Money::fromDouble(d.value(QString::fromLatin1(field)).toDouble());
        };
        // For example, 100 + 50 - 30 + 20 - 10 gives a Saldo of 130.
        d.setCalculated(QStringLiteral("Saldo"), (m("SaldoIni") + m("Entradas") - m("Saidas") +
                                                  m("TransCred") - m("TransDebi"))
                                                     .toDouble());
    };
}

std::unique_ptr<Dataset> allDepartments(Database& db, const Span& span) {
    auto rows = std::make_unique<Dataset>(db);
    const QString name = QStringLiteral("(Select r.Nome From Depart r Where r.Cod = t.CdDepart)");
    rows->sql().setLines(
        // A balance of no department (a book started before any existed)
        // is named, not printed as an empty "Departamento:" line.
        {QStringLiteral("Select t.*, coalesce(") + name +
             QStringLiteral(", ?) as Departamento, (Select m.Nome From Mes m Where m.Cod = "
                            "t.CdMes) as Mes"),
         QStringLiteral("From DepartSaldo t"),
         QStringLiteral("Where CdPeriodo >= ? and CdPeriodo <= ?"),
         QStringLiteral("Order by ") + Dialect::fold(QStringLiteral("coalesce(%1, '')").arg(name)) +
             QStringLiteral(", t.CdDepart, t.CdPeriodo")});
    rows->setParams({QStringLiteral("(Sem departamento)"), span.first, span.last});
    rows->setUpdateTable(QStringLiteral("DepartSaldo"));
    declareBalance(*rows);
    rows->open();
    return rows;
}

Totals totals(const Dataset& rows) {
    Totals t;
    for (int r = 0; r < rows.recordCount(); ++r) {
        t.entradas += amount(rows, r, QStringLiteral("Entradas"));
        t.saidas += amount(rows, r, QStringLiteral("Saidas"));
        t.transCred += amount(rows, r, QStringLiteral("TransCred"));
        t.transDebi += amount(rows, r, QStringLiteral("TransDebi"));
    }
    return t;
}

}  // namespace departmentsummary
