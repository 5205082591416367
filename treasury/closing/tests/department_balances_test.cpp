/*
 * Checks the per-department balance rows of one month, the totals over them and the text line that
 * names a period. The main test lays down opening balances, enters and confirms movements, saves a
 * transfer, then compares what DepartmentBalances reads back with sums worked out by hand. Before
 * a test, init opens the database through tab and puts a Book on it, which the test uses to fill
 * in data.
 */
#include "book_fixture.h"

#include "closing/department_balances.h"
#include "closing/transfer_rules.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QTest>
#include <memory>

class DepartmentBalancesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // The declaration order matters at destruction: book goes first, then the tab whose Database
    // it was given, then tdb.
    std::unique_ptr<TTab> tab;
    std::unique_ptr<Book> book;
    const int may = Book::period(2024, 5);

    Database& db() { return tab->db(); }

private slots:
    void init() {
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        book = std::make_unique<Book>(db());
    }
    void cleanup() {
        book.reset();
        tab.reset();
    }

    void balancesOfAPeriodAndTheirTotals() {
        const int louvor = book->department(QStringLiteral("Louvor"));
        const int escola = book->department(QStringLiteral("Escola Bíblica"));
        const int antigo = book->department(QStringLiteral("Antigo"), false);
        // The first amount is the church's opening balance and equals the departments' sum, 100 +
        // 10 + 50 = 160.
        book->start(may, 160, {{louvor, 100}, {escola, 10}, {antigo, 50}});
        book->credit(QDate(2024, 5, 2), louvor, 20);
        book->debit(QDate(2024, 5, 3), louvor, 5);
        book->confirm();
        // No confirm follows this transfer, yet its 30,00 is expected in the balances of both
        // departments below.
        Transfers::save(db(), {QDate(2024, 5, 4), louvor, escola, QStringLiteral("Material"),
                               Money::fromDouble(30)});
        // Waiting entries are not in the balances until they are confirmed.
        book->credit(QDate(2024, 5, 5), escola, 1000);
        book->debit(QDate(2024, 5, 5), louvor, 1000);

        const QList<DepartmentBalance> rows = DepartmentBalances::ofPeriod(db(), may);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).name, QStringLiteral("Louvor"));
        QCOMPARE(rows.at(0).saldoFim().format(), QStringLiteral("85,00"));  // 100 + 20 - 5 - 30
        QCOMPARE(rows.at(1).name, QStringLiteral("Escola Bíblica"));
        QCOMPARE(rows.at(1).transCred.format(), QStringLiteral("30,00"));
        QCOMPARE(rows.at(1).saldoFim().format(), QStringLiteral("40,00"));
        // An inactive department keeps its balance but shows no name.
        QCOMPARE(rows.at(2).name, QString());
        QCOMPARE(rows.at(2).saldoFim().format(), QStringLiteral("50,00"));

        // The totals take in the unnamed inactive department too: its 50,00 is part of the 160,00,
        // and 160 + 20 - 5 gives 175,00.
        const std::optional<BalanceTotals> t = DepartmentBalances::totals(db(), may);
        QVERIFY(t.has_value());
        QCOMPARE(t->saldoIni.format(), QStringLiteral("160,00"));
        QCOMPARE(t->entradas.format(), QStringLiteral("20,00"));
        QCOMPARE(t->saidas.format(), QStringLiteral("5,00"));
        QCOMPARE(t->transCred.format(), QStringLiteral("30,00"));
        // The transfer is within the church: the total leaves it out.
        QCOMPARE(t->saldoFinal().format(), QStringLiteral("175,00"));
        VERIFY_BOOKS(db());
    }

    void aPeriodWithoutRowsHasNoTotals() {
        // Without rows the list is empty and the totals are an empty optional, not a set of zeros.
        QVERIFY(DepartmentBalances::ofPeriod(db(), may).isEmpty());
        QVERIFY(!DepartmentBalances::totals(db(), may).has_value());
    }

    void periodLine() {
        QCOMPARE(DepartmentBalances::periodLine(QStringLiteral("Maio"), QDate(2024, 5, 1),
                                                QDate(2024, 5, 31)),
                 QStringLiteral("Maio : 01/05/2024  -  31/05/2024"));
    }
};

QTEST_GUILESS_MAIN(DepartmentBalancesTest)
#include "department_balances_test.moc"
