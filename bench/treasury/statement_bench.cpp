// The cash statement of a closed month of the large church (about 1,000
// entries) and the monthly analytic of a year (about 10,000 credits, every
// offering), each beside the bare SQL that reads the same rows. Neither
// writes to the database.

#include "bench_registry.h"

#include "closing/cash_statement.h"
#include "closing/monthly_analytic.h"
#include "data/database.h"
#include "database/cash_period.h"

#include <QSqlQuery>
#include <QVector>

namespace {

// December 2024, the last closed month of the generated church.
constexpr int kPeriod = (2024 - 2000) * 12 + 12;

// Period 300, from (2024 - 2000) * 12 + 12, picks the CaixaFech row whose code byCaixaCod turns
// into the period. The church must hold that closed month, since the result is dereferenced. Both
// sides of the listing benchmark call this, so the lookup weighs on each alike.
CashPeriod december(Database& db) {
    const int cod =
        db.scalar(QStringLiteral("SELECT Cod FROM CaixaFech WHERE CdPeriodo = ?"), {kPeriod})
            .toInt();
    return *CashPeriods::byCaixaCod(db, cod);
}

// Steps through the whole result so that the bare side pays for fetching its rows, and reads the
// first column so that a value is really taken from each. The callers here ignore the count.
int drain(QSqlQuery q) {
    int rows = 0;
    while (q.next())
        rows += q.value(0).isValid() ? 1 : 0;
    return rows;
}

const BenchRegistrar listing{{
    QStringLiteral("cash_statement_list_(a_month_of_1000_entries)"),
    {},
    [](Database& db) { cashstatement::build(db, december(db), {}, cashstatement::Names::Shown); },
    [](Database& db) {
        const CashPeriod p = december(db);
        // The upper bound is the day after the last one and is compared with <, so an entry
        // carrying a time on the last day still counts. For a period ending 31 December 2024 it is
        // 1 January 2025.
        const QVariantList days = {p.first, p.last.addDays(1)};
        // Left joins keep credits whose donor, offering or department has no match; inner joins
        // would drop them and read fewer rows.
        drain(db.exec(QStringLiteral("Select c.Cod, c.Data, c.Doc, d.Nome, o.Nome, e.Nome, c.Obs, "
                                     "c.Credito From Creditos c "
                                     "Left Join Doador d On d.Cod = c.CdDoador "
                                     "Left Join Oferta o On o.Cod = c.CdOferta "
                                     "Left Join Depart e On e.Cod = c.CdDepart "
                                     "Where c.Data >= ? and c.Data < ? Order By c.Data, c.Cod"),
                      days));
        drain(db.exec(QStringLiteral("Select b.Cod, b.Data, b.Doc, b.Historico, b.Obs, e.Nome, "
                                     "g.Nome, i.Nome, b.Debito From Debitos b "
                                     "Left Join Depart e On e.Cod = b.CdDepart "
                                     "Left Join Desp1 g On g.Cod = b.CdDesp1 "
                                     "Left Join Desp2 i On i.Cod = b.CdDesp2 "
                                     "Where b.Data >= ? and b.Data < ? Order By b.Data, b.Cod"),
                      days));
    },
}};

QList<int> everyOffering(Database& db) {
    QList<int> codes;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod FROM Oferta"));
    while (q.next())
        codes << q.value(0).toInt();
    return codes;
}

const BenchRegistrar analytic{{
    QStringLiteral("monthly_analytic_(a_year_of_10000_credits)"),
    {},
    [](Database& db) {
        monthlyanalytic::Choice choice;
        choice.year = 2024;
        choice.offerings = everyOffering(db);
        monthlyanalytic::build(db, choice);
    },
    // The same rows as the program: the year's entered and confirmed credits
    // of the offerings chosen, summed per donor and month by the engine.
    [](Database& db) {
        const QString month = db.engine() == Engine::SQLite
                                  ? QStringLiteral("strftime('%m', c.Data)")
                                  : QStringLiteral("extract(month from c.Data)");
        const QList<int> offerings = everyOffering(db);
        QStringList marks;
        QVariantList params = {QDate(2024, 1, 1), QDate(2025, 1, 1), false, true};
        for (int cod : offerings) {
            marks << QStringLiteral("?");
            params << cod;
        }
        drain(db.exec(
            QStringLiteral("Select c.CdDoador, d.Nome, %1, sum(round(c.Credito * 10000)) From "
                           "Creditos c Left Join Doador d On d.Cod = c.CdDoador "
                           "Where c.Data >= ? and c.Data < ? and c.Baixa in (?, ?) and "
                           "c.CdOferta in (%2) Group By c.CdDoador, d.Nome, %1")
                .arg(month, marks.join(QLatin1Char(','))),
            params));
    },
}};

}  // namespace
