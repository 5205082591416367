/*
 * Builds a period's cash statement in memory from Creditos and Debitos. Two queries read the rows
 * dated in the period that have a Baixa, narrowed by the filter; build() then merges both lists
 * into one, sorts it and walks it once to give each line its running balance. Totals are summed
 * from those same rows, so they agree with the lists whatever CaixaFech holds. The finished
 * Statement carries its period, filter and names choice along for the screen and the reports.
 */
#include "closing/cash_statement.h"

#include "data/database.h"
#include "query/date_range.h"
#include "query/sql_condition.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <tuple>

namespace cashstatement {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QString text(const QSqlQuery& q, int column) {
    return q.value(column).toString();
}

// A null amount converts to 0.0 and so counts as zero.
Money amount(const QSqlQuery& q, int column) {
    return Money::fromDouble(q.value(column).toDouble());
}

SqlCondition periodCondition(const CashPeriod& period, const QString& column) {
    return DateRange{period.first, period.last}.condition(column);
}

// The Select order is the field order of Credit, and columns are read by position because three of
// them are called Nome; a change to one needs the same change in the other. The left joins keep a
// credit whose donor, offering or department is missing: those names come back empty, and a null
// CdDoador becomes 0.
QList<Credit> readCredits(Database& db, const CashPeriod& period, const Filter& filter) {
    SqlCondition where = periodCondition(period, QStringLiteral("c.Data"))
                             .andAlso(SqlCondition(QStringLiteral("c.Baixa is not null")));
    if (filter.donor)
        where = where.andAlso(SqlCondition::equals(QStringLiteral("c.CdDoador"), filter.donor));
    if (filter.congregation)
        where =
            where.andAlso(SqlCondition::equals(QStringLiteral("c.CdCongreg"), filter.congregation));
    QSqlQuery q = db.exec(
        QStringLiteral("Select c.Cod, c.Data, c.Doc, c.CdDoador, d.Nome, o.Nome, p.Nome, c.Obs, "
                       "c.Credito From Creditos c "
                       "Left Join Doador d On d.Cod = c.CdDoador "
                       "Left Join Oferta o On o.Cod = c.CdOferta "
                       "Left Join Depart p On p.Cod = c.CdDepart %1 Order By c.Data, c.Cod")
            .arg(where.whereLine()),
        where.params);
    QList<Credit> credits;
    while (q.next())
        credits.append({q.value(0).toInt(), Dialect::dateAt(q, 1), text(q, 2), q.value(3).toInt(),
                        text(q, 4), text(q, 5), text(q, 6), text(q, 7), amount(q, 8)});
    return credits;
}

// filter.donor has no effect here: with a donor and no congregation chosen, the debits are still
// those of the whole period.
QList<Debit> readDebits(Database& db, const CashPeriod& period, const Filter& filter) {
    SqlCondition where = periodCondition(period, QStringLiteral("b.Data"))
                             .andAlso(SqlCondition(QStringLiteral("b.Baixa is not null")));
    if (filter.congregation)
        where =
            where.andAlso(SqlCondition::equals(QStringLiteral("b.CdCongreg"), filter.congregation));
    QSqlQuery q = db.exec(
        QStringLiteral("Select b.Cod, b.Data, b.Doc, b.Historico, b.Obs, p.Nome, g.Nome, i.Nome, "
                       "b.Debito From Debitos b "
                       "Left Join Depart p On p.Cod = b.CdDepart "
                       "Left Join Desp1 g On g.Cod = b.CdDesp1 "
                       "Left Join Desp2 i On i.Cod = b.CdDesp2 %1 Order By b.Data, b.Cod")
            .arg(where.whereLine()),
        where.params);
    QList<Debit> debits;
    while (q.next())
        debits.append({q.value(0).toInt(), Dialect::dateAt(q, 1), text(q, 2), text(q, 3),
                       text(q, 4), text(q, 5), text(q, 6), text(q, 7), amount(q, 8)});
    return debits;
}

// One entry of the combined list before its balance is known, with what
// orders it.
struct Entry {
    QDate date;
    int kind;  // 0 credit, 1 debit: credits first on the same day
    int cod;
    Line line;
};

}  // namespace

QString openingText() {
    return QStringLiteral("Saldo Inicial");
}

QString hiddenDonorText() {
    return QStringLiteral("Doador !");
}

QString Statement::periodText() const {
    // One arg() call with three values fills the places in a single pass, so a % in the month name
    // is not taken for a place.
    return QStringLiteral("%1 : %2  a  %3")
        .arg(period.monthName, period.first.toString(kDateFormat),
             period.last.toString(kDateFormat));
}

QString Statement::reportPeriodLine() const {
    QString line = periodText();
    if (filter.donor)
        line += QStringLiteral(" - Doador: ") + filter.donorName;
    if (filter.congregation)
        line += QStringLiteral(" - Congregação: ") + filter.congregationName;
    return line;
}

Statement build(Database& db, const CashPeriod& period, const Filter& filter, Names names) {
    Statement s;
    s.period = period;
    s.filter = filter;
    s.names = names;
    s.credits = readCredits(db, period, filter);
    s.debits = readDebits(db, period, filter);

    QList<Entry> entries;
    entries.reserve(s.credits.size() + s.debits.size());
    for (const Credit& c : s.credits) {
        Line line;
        line.date = c.date;
        line.doc = c.doc;
        // Masks the combined line only; s.credits keeps the real name, and the screen and its
        // export check s.names for that list themselves.
        line.historico = names == Names::Shown ? c.donorName : hiddenDonorText();
        line.mov1 = c.offering;
        line.mov2 = c.department;
        line.obs = c.obs;
        line.credit = c.amount;
        entries.append({c.date, 0, c.cod, line});
        s.creditTotal += c.amount;
    }
    for (const Debit& d : s.debits) {
        Line line;
        line.date = d.date;
        line.doc = d.doc;
        line.historico = d.historico;
        line.mov1 = d.expenseGroup;
        line.mov2 = d.expenseItem;
        line.obs = d.obs;
        line.debit = d.amount;
        entries.append({d.date, 1, d.cod, line});
        s.debitTotal += d.amount;
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.date, a.kind, a.cod) < std::tie(b.date, b.kind, b.cod);
    });

    s.start = filter.isSet() ? Money() : period.opening;
    Money balance = s.start;
    // Added outside the sort, so it stays first even when entries fall on the period's first day.
    // It also means lines is never empty after build().
    Line opening;
    opening.date = period.first;
    opening.historico = openingText();
    opening.obs = openingText();
    opening.balance = balance;
    s.lines.append(opening);
    // With an opening of 100.00, then a credit of 50.00 and a debit of 30.00 on one day, the
    // balances run 100.00, 150.00, 120.00; the side a line lacks counts as zero.
    for (Entry& e : entries) {
        balance += e.line.credit.value_or(Money()) - e.line.debit.value_or(Money());
        e.line.balance = balance;
        s.lines.append(e.line);
    }
    s.finalBalance = balance;
    return s;
}

}  // namespace cashstatement
