/*
 * Checks the queries and calculations behind the summaries against the sample book, without
 * opening a screen. Before a test runs, the database is migrated and filled; the test then builds
 * a filter or a period, hands it to a query helper and usually compares the result as formatted
 * text, so row order and number format are tested along with the sums. The small helpers at the
 * top turn grouped totals, balance lines and datasets into string lists for that. The expected
 * figures are sums of the book's entries, so changing an entry there changes them here.
 */
#include "report_book.h"

#include "data/dataset.h"
#include "data/testing/test_database.h"
#include "database/treasury_schema.h"
#include "reports/birthday_keys.h"
#include "reports/congregation_balance.h"
#include "reports/department_summary.h"
#include "reports/entry_rows.h"
#include "reports/expense_summary.h"
#include "reports/grouped_query.h"
#include "reports/report_filters.h"

#include <QSqlQuery>
#include <QTest>

using namespace reportbook;

namespace {

// "Água e Luz=25,00" per line, in the order the query gives.
QStringList shown(const QList<GroupTotal>& rows) {
    QStringList out;
    // A row with an outer group reads "Manutenção / Reparos=18,00". A row whose name is empty
    // shows its code instead, so an unregistered group would still be recognisable in a failure.
    for (const GroupTotal& r : rows)
        out << (r.outerName.isEmpty() ? QString() : r.outerName + QStringLiteral(" / ")) +
                   (r.name.isEmpty() ? QString::number(r.code) : r.name) + QLatin1Char('=') +
                   r.total.format();
    return out;
}

// Gives code, credits, debits, balance and, in brackets, debits as a percentage of credits: "2
// 62,00 25,00 37,00 [40,32 %]". Empty brackets mean that there is no percentage.
QStringList shown(const QList<congregationbalance::Line>& lines) {
    QStringList out;
    for (const auto& l : lines)
        out << QStringLiteral("%1 %2 %3 %4 [%5]")
                   .arg(l.congregation)
                   .arg(l.credits.format(), l.debits.format(), l.balance().format(),
                        congregationbalance::percentText(l.debits, l.credits));
    return out;
}

// A month of 2024, the year in which the book's entries are dated.
DateRange month(int m) {
    return DateRange::month(2024, m);
}

// Reads the display text, not the stored value, so amounts come out as "50,00" and calculated
// fields can be read like stored ones.
QStringList column(Dataset& rows, const QString& field) {
    QStringList out;
    for (int r = 0; r < rows.recordCount(); ++r)
        out << rows.displayTextAt(r, rows.fieldIndex(field));
    return out;
}

}  // namespace

class ReportsRulesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Points to the database that tdb owns; init sets it again before a test runs, so it must not
    // be deleted here.
    Database* db = nullptr;

private slots:
    // Qt Test calls this before each test function and each data row. The tables must exist before
    // fill runs, and they must be empty: fill inserts without codes, while the book's enums count
    // on Sede, Ana and the others getting codes from 1 in insertion order.
    void init() {
        db = &tdb.open();
        db->setSchema(&treasurySchema());
        migrate(*db, treasuryMigrations());
        fill(*db);
    }

    // Closed debits per expense group in name order, and the closed credits
    // of the same filter for the balance; the open month counts nothing.
    void expenseSummary_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QVariant>("congreg");
        QTest::addColumn<QVariant>("depart");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<QString>("balance");
        // A null variant leaves that part of the filter open.
        const QVariant all;
        // Manutenção is 40 + 10 + 8, the last from the congregation without a register row, so
        // 58,00. With 25,00 of Água e Luz the expenses are 83,00, and 192,00 - 83,00 leaves
        // 109,00.
        QTest::newRow("January, every congregation")
            << 1 << all << all << QStringList({"Água e Luz=25,00", "Manutenção=58,00"}) << "192,00"
            << "109,00";
        QTest::newRow("January, Sede")
            << 1 << QVariant(Sede) << all << QStringList({"Manutenção=50,00"}) << "100,00"
            << "50,00";
        // The department narrows both sides: Bruno's 50,00 and the electricity bill of 25,00 are
        // what Jovens has in January.
        QTest::newRow("January, Jovens")
            << 1 << all << QVariant(Jovens) << QStringList({"Água e Luz=25,00"}) << "50,00"
            << "25,00";
        QTest::newRow("March is open") << 3 << all << all << QStringList() << "0,00"
                                       << "0,00";
    }
    void expenseSummary() {
        QFETCH(int, month);
        QFETCH(QVariant, congreg);
        QFETCH(QVariant, depart);
        // The qualified call is needed because the fetched local month hides the helper of the
        // same name.
        const ClosedEntries filter{::month(month), congreg, depart};
        const QList<GroupTotal> found =
            groupTotals(*db, expensesummary::byGroup(), filter.condition());
        QFETCH(QStringList, groups);
        QFETCH(QString, credits);
        QFETCH(QString, balance);
        QCOMPARE(shown(found), groups);
        // The totals are queried apart from the groups, so comparing them with sumOf catches a
        // filter that reaches one of the two queries and not the other.
        const expensesummary::Totals t = expensesummary::totals(*db, filter);
        QCOMPARE(t.expenses, sumOf(found));
        QCOMPARE(t.credits.format(), credits);
        QCOMPARE(t.balance().format(), balance);
    }

    void expenseItemsWithinTheirGroups() {
        const ClosedEntries filter{month(1), {}, {}};
        // Reparos joins Torneira 10,00 and Reparo capela 8,00 into 18,00.
        QCOMPARE(shown(groupTotals(*db, expensesummary::byItemWithinGroup(), filter.condition())),
                 QStringList({"Água e Luz / Conta de Luz=25,00", "Manutenção / Pintura=40,00",
                              "Manutenção / Reparos=18,00"}));
        // The single debits must come in the same group and item order as the totals above,
        // because a listing that prints items with their debits needs both to line up.
        auto rows = openEntries(*db, expensesummary::debits(), filter.condition());
        QCOMPARE(column(*rows, "Historico"),
                 QStringList({"Conta de luz", "Tinta", "Torneira", "Reparo capela"}));
        QCOMPARE(column(*rows, "SubDespesa"),
                 QStringList({"Conta de Luz", "Pintura", "Reparos", "Reparos"}));
        QCOMPARE(column(*rows, "Data").first(), QStringLiteral("15/01/2024"));
    }

    // Per congregation and donor in one query ("Todos" prints): the credit
    // on the last day counts, waiting ones do not.
    void creditsPerCongregationAndDonor() {
        const SqlCondition closed = reportfilter::closedIn(month(1));
        const GroupedQuery q = GroupedQuery::of("Creditos", "Credito", "CdDoador", "Doador")
                                   .within("CdCongreg", "Congreg");
        // Bruno's 50,00 and 12,00 differ in offering and department but share donor and
        // congregation, so they add up to 62,00. By default the congregations follow their codes;
        // name order, checked next, moves Jardim to the front.
        QCOMPARE(shown(groupTotals(*db, q, closed)),
                 QStringList({"Sede / Ana Souza=100,00", "Vila Nova / Bruno Lima=62,00",
                              "Jardim / Carla Dias=30,00"}));
        QCOMPARE(shown(groupTotals(*db, q.inNameOrder(), closed)).first(),
                 QStringLiteral("Jardim / Carla Dias=30,00"));
    }

    // Every congregation with movement has its line, the unregistered one
    // too; the percentage is empty where there are no credits or no debits.
    void congregationBalance() {
        const QList<congregationbalance::Line> jan = congregationbalance::read(*db, month(1));
        QCOMPARE(shown(jan),
                 QStringList({"1 100,00 50,00 50,00 [50,00 %]", "2 62,00 25,00 37,00 [40,32 %]",
                              "3 30,00 0,00 30,00 []", "9 0,00 8,00 -8,00 []"}));
        QCOMPARE(jan.at(2).name, QStringLiteral("Jardim"));
        // Debits without credits give a null percentage, which avoids dividing by zero.
        QVERIFY(congregationbalance::percent(Money::fromDouble(8), Money()).isNull());

        // The open month's waiting entries count here.
        QCOMPARE(shown(congregationbalance::read(*db, month(3))),
                 QStringList({"1 70,00 5,00 65,00 [7,14 %]"}));

        // The opening balance enters the final balance but not the percentage: 500 + 192 - 83 =
        // 609, while 83 / 192 gives 43,23 %.
        const auto totals = congregationbalance::totals(
            jan, congregationbalance::openingBalanceOn(*db, QDate(2024, 1, 1)));
        QCOMPARE(totals.opening.format(), QStringLiteral("500,00"));
        QCOMPARE(totals.balance().format(), QStringLiteral("609,00"));
        QCOMPARE(totals.percentText(), QStringLiteral("43,23 %"));
        // A balance is found by the first day of its period; the day after matches no period and
        // yields zero.
        QCOMPARE(congregationbalance::openingBalanceOn(*db, QDate(2024, 1, 2)), Money());
        QCOMPARE(congregationbalance::totals({}, Money()).percentText(), QString());
    }

    // The calculated columns of the list agree with the rules.
    void congregationListColumns() {
        Dataset rows(*db);
        SqlLines lines = congregationbalance::lines();
        const SqlCondition where = congregationbalance::entriesOf(month(1));
        // The condition's text and its parameters come from one SqlCondition and have to be set
        // together, or the placeholders and the bound values no longer match.
        lines.setLine(congregationbalance::kWhereLine, where.whereLine());
        rows.sql().setLines(lines.lines());
        rows.setParams(where.params);
        congregationbalance::declareComputed(rows);
        rows.open();
        QCOMPARE(column(rows, "k_Saldo"), QStringList({"50,00", "37,00", "30,00", "-8,00"}));
        QCOMPARE(column(rows, "k_PorCent"), QStringList({"50,00 %", "40,32 %", "", ""}));
    }

    // Three fields registered: each entry still counts once, in its
    // congregation's field.
    void fieldSummaryCountsEachEntryOnce() {
        const auto lines = congregationbalance::read(*db, month(1), true);
        QStringList out;
        for (const auto& l : lines)
            out << QStringLiteral("%1:%2 %3 %4")
                       .arg(l.fieldName)
                       .arg(l.congregation)
                       .arg(l.credits.format(), l.debits.format());
        // Congregation 9 has no register row and therefore no field; its empty field name sorts
        // first. Campo Norte holds Sede and Jardim, Campo Sul holds Vila Nova.
        QCOMPARE(out, QStringList({":9 0,00 8,00", "Campo Norte:1 100,00 50,00",
                                   "Campo Norte:3 30,00 0,00", "Campo Sul:2 62,00 25,00"}));
    }

    // Two workstations summarising different months in turns each get their
    // own result: nothing is kept between searches.
    void twoConnectionsSummariseDifferentPeriods() {
        Database other;
        other.open(tdb.settings(), false);
        other.setSchema(&treasurySchema());
        const GroupedQuery q = expensesummary::byGroup();
        const ClosedEntries jan{month(1), {}, {}};
        const ClosedEntries feb{month(2), {}, {}};
        // The calls alternate between the connections and the months before anything is compared,
        // so a result left behind by one search would show up in another.
        const QList<GroupTotal> a = groupTotals(*db, q, jan.condition());
        const QList<GroupTotal> b = groupTotals(other, q, feb.condition());
        const QList<congregationbalance::Line> c = congregationbalance::read(other, month(2));
        const QList<congregationbalance::Line> d = congregationbalance::read(*db, month(1));
        QCOMPARE(shown(a), QStringList({"Água e Luz=25,00", "Manutenção=58,00"}));
        QCOMPARE(shown(b), QStringList({"Água e Luz=15,00"}));
        QCOMPARE(shown(c), QStringList({"1 200,00 0,00 200,00 []", "3 0,00 15,00 -15,00 []"}));
        QCOMPARE(d.size(), 4);
    }

    void referenceMonths_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Month 00 stands for the whole year. The reference month counts, not the entry date, so
        // two January credits fall out; the waiting March credit stays in.
        QTest::newRow("whole 2024 leaves 05/2019 and 12/2023 out")
            << "00/2024" << QStringList({"01/2024", "01/2024", "02/2024", "03/2024"});
        QTest::newRow("one month") << "05/2019" << QStringList({"05/2019"});
        QTest::newRow("whole 2023") << "00/2023" << QStringList({"12/2023"});
    }
    void referenceMonths() {
        QFETCH(QString, typed);
        const auto month = reportfilter::parseReferenceMonth(typed);
        // The parser returns an empty optional for text it refuses, so this check has to come
        // before the value is read.
        QVERIFY(month);
        const SqlCondition c = reportfilter::referenceMonthIs(*month);
        QSqlQuery q = db->exec(
            QStringLiteral("Select MesRef From Creditos ") + c.whereLine() + " Order by MesRef",
            c.params);
        QStringList found;
        while (q.next())
            found << q.value(0).toString();
        QFETCH(QStringList, expected);
        QCOMPARE(found, expected);
    }

    void referenceMonthTexts() {
        // Month above twelve, untouched input mask, one-digit month, empty text and letters are
        // all refused.
        for (const char* bad : {"13/2024", "__/____", "5/2024", "", "ab/2024"})
            QVERIFY2(!reportfilter::parseReferenceMonth(QString::fromLatin1(bad)), bad);
        QCOMPARE(reportfilter::parseReferenceMonth("00/2024")->month, 0);
        QCOMPARE(reportfilter::periodText(QDate(2024, 3, 1), QDate(2024, 3, 31)),
                 QStringLiteral("Período = 01/03/2024  à  31/03/2024"));
    }

    void departmentSummary() {
        const auto year = departmentsummary::yearSpan(*db, 2024);
        QVERIFY(year);
        // The span holds the first and last period codes; a difference of 11 means twelve
        // consecutive months.
        QCOMPARE(year->last - year->first, 11);
        QCOMPARE(year->description, QStringLiteral("Ano: 2024"));
        const auto months = departmentsummary::monthSpan(*db, 2024, 1, 2024, 2);
        QVERIFY(months);
        QCOMPARE(months->description, QStringLiteral("Janeiro/2024 a Fevereiro/2024"));
        // A year without periods gives no span.
        QVERIFY(!departmentsummary::yearSpan(*db, 1990));

        Dataset rows(*db);
        rows.sql().setLines(departmentsummary::lines().lines());
        rows.sql().setLine(2, departmentsummary::rowsOf(Geral, *year).whereLine());
        rows.setParams(departmentsummary::rowsOf(Geral, *year).params);
        rows.setUpdateTable(QStringLiteral("DepartSaldo"));
        departmentsummary::declareBalance(rows);
        rows.open();
        // Opening balance plus entries and transfers in, less expenses and transfers out: 400 +
        // 142 + 0 - 58 - 20 = 464 for January, then 464 + 200 - 15 = 649. March has no movement
        // and repeats it.
        QCOMPARE(column(rows, "Saldo"), QStringList({"464,00", "649,00", "649,00"}));
        const auto t = departmentsummary::totals(rows);
        QCOMPARE(t.entradas.format(), QStringLiteral("342,00"));
        QCOMPARE(t.transDebi.format(), QStringLiteral("20,00"));

        // Every department in one query, Geral before Jovens.
        auto all = departmentsummary::allDepartments(*db, *months);
        QCOMPARE(column(*all, "Departamento"), QStringList({"Geral", "Geral", "Jovens", "Jovens"}));
        QCOMPARE(column(*all, "Mes"),
                 QStringList({"Janeiro", "Fevereiro", "Janeiro", "Fevereiro"}));
        // Jovens received the 20,00 that Geral gave: 100 + 50 + 20 - 25 = 145.
        QCOMPARE(column(*all, "Saldo"), QStringList({"464,00", "649,00", "145,00", "145,00"}));
    }

    // Only the donors whose key no longer matches their birth date are written.
    void birthdayKeysRewriteOnlyTheChanged() {
        // refresh returns how many donors it rewrote. Bruno's stored 01/01 becomes 02/29; Ana's
        // key already matches, and Carla has neither date nor key. A second run finds nothing to
        // do.
        QCOMPARE(birthdaykeys::refresh(*db), 1);
        QSqlQuery q = db->exec(QStringLiteral("Select Nome, DiaAniv From Doador Order by Cod"));
        QStringList keys;
        while (q.next())
            keys << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        QCOMPARE(keys, QStringList({"Ana Souza=12/31", "Bruno Lima=02/29", "Carla Dias="}));
        QCOMPARE(birthdaykeys::refresh(*db), 0);
    }
};

// Runs with a core application and no GUI, so tests that create widgets cannot go here.
QTEST_GUILESS_MAIN(ReportsRulesTest)
#include "reports_rules_test.moc"
