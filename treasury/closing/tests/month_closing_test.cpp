#include "book_fixture.h"

#include "closing/department_balances.h"
#include "closing/month_closing.h"
#include "closing/monthly_analytic.h"
#include "closing/transfer_rules.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QTest>
#include <memory>

class MonthClosingTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;
    std::unique_ptr<Book> book;
    const int jan = Book::period(2024, 1);
    // Period numbers of neighbouring months differ by one, so feb + 1 further down is March.
    const int feb = jan + 1;
    int missoes = 0, jovens = 0, obras = 0;

    Database& db() { return tab->db(); }
    QDate day(int d, int m = 1) const { return QDate(2024, m, d); }

    // January 2024 opened with 1.000,00: Missões 600,00 and Jovens 400,00;
    // Obras has a row with nothing yet.
    void startJanuary() {
        missoes = book->department(QStringLiteral("Missões"));
        jovens = book->department(QStringLiteral("Jovens"));
        obras = book->department(QStringLiteral("Obras"));
        // The cash opens with the sum of the departments, 600 + 400 + 0 = 1000; keep the two in
        // step when changing an amount.
        book->start(jan, 1000, {{missoes, 600}, {jovens, 400}, {obras, 0}});
    }

    // A month's movement: a credit confirmed early in the month, one
    // confirmed later, a debit, a transfer of 50,00 from Missões to Obras.
    void moveJanuary() {
        // Confirming twice makes the second batch work on balances the first has already changed.
        // Credits come to 150,50 + 200,00 = 350,50 and debits to 80,25. The transfer leaves the
        // cash balance alone, so January ends at 1000 + 350,50 - 80,25 = 1.270,25, the figure the
        // tests below expect.
        book->credit(day(5), missoes, 150.5);
        book->confirm();
        book->credit(day(20), jovens, 200);
        book->debit(day(21), missoes, 80.25);
        Transfers::save(
            db(), {day(22), missoes, obras, QStringLiteral("Reforma"), Money::fromUnits(500000)});
        book->confirm();
    }

    Money column(const QString& col, const QString& table, const QString& where,
                 const QVariantList& params) {
        // Column, table and condition are pasted into the SQL text, so they must be fixed strings
        // written in the tests; the values go in through params, one for each question mark.
        return book->money(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(col, table, where),
                           params);
    }
    Money opening(int period, int dept) {
        return column(QStringLiteral("SaldoIni"), QStringLiteral("DepartSaldo"),
                      QStringLiteral("CdPeriodo = ? AND CdDepart = ?"), {period, dept});
    }

private slots:
    void init() {
        // Qt Test runs init before each test function and each data row, so all of them begin with
        // a January just started. The old tab has to be gone before tdb.open() runs; a plain
        // assignment would open first and destroy the old one afterwards.
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        book = std::make_unique<Book>(db());
        startJanuary();
    }
    void cleanup() {
        book.reset();
        tab.reset();
    }

    // A million offerings of one cent add up to exactly 10.000,00 in the
    // period's summary, the monthly analytic of offerings, the closing and
    // the balance carried forward: every
    // sum is taken in whole ten-thousandths.
    void aMillionCentsAddUpExactly() {
        // Written confirmed, with the department's Entradas as confirmation
        // would leave them, so the test stays quick.
        const QDate first = day(1);
        if (db().engine() == Engine::PostgreSQL) {
            db().exec(QStringLiteral(
                          "INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, "
                          "CdMinisterio, Credito, Baixa, MesRef, CdMes) "
                          "SELECT CAST(? AS DATE) + (g % 31), 1, 1, ?, 1, 1, 0.01, TRUE, "
                          "'01/2024', 1 FROM generate_series(0, 999999) g"),
                      {first, jovens});
        } else {
            Transaction t(db());
            QSqlQuery q(db().handle());
            q.prepare(QStringLiteral(
                "INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, "
                "CdMinisterio, Credito, Baixa, MesRef, CdMes) "
                "VALUES (?, 1, 1, ?, 1, 1, 0.01, 1, '01/2024', 1)"));
            for (int i = 0; i < 1000000; ++i) {
                q.bindValue(0, first.addDays(i % 31).toString(Qt::ISODate));
                q.bindValue(1, jovens);
                QVERIFY(q.exec());
            }
            t.commit();
        }
        db().exec(QStringLiteral("UPDATE DepartSaldo SET Entradas = 10000 WHERE CdPeriodo = ? AND "
                                 "CdDepart = ?"),
                  {jan, jovens});
        const Money tenThousand = Money::fromUnits(100000000);
        QCOMPARE(MonthClosing::summarize(db(), *CashPeriods::open(db())).credits, tenThousand);
        monthlyanalytic::Choice offerings;
        offerings.year = 2024;
        offerings.offerings = {1};
        const monthlyanalytic::Table analytic = monthlyanalytic::build(db(), offerings);
        QCOMPARE(analytic.monthTotals[0], tenThousand);
        QCOMPARE(analytic.grandTotal.format(), QStringLiteral("10.000,00"));
        MonthClosing::close(db(), jan, day(31));
        QCOMPARE(column(QStringLiteral("Creditos"), QStringLiteral("CaixaFech"),
                        QStringLiteral("CdPeriodo = ?"), {jan})
                     .format(),
                 QStringLiteral("10.000,00"));
        QCOMPARE(column(QStringLiteral("SaldoFim"), QStringLiteral("CaixaFech"),
                        QStringLiteral("CdPeriodo = ?"), {jan})
                     .format(),
                 QStringLiteral("11.000,00"));
        QCOMPARE(opening(feb, jovens).format(), QStringLiteral("10.400,00"));
    }

    // A sum beyond the books' range is refused with a message, and the
    // month stays open: nothing wraps around into a negative balance.
    void aClosingBeyondTheRangeIsRefused() {
        for (int i = 0; i < 10; ++i)
            book->credit(day(5), jovens, 99999999999999.99);
        QVERIFY_THROWS_EXCEPTION(RuleError, MonthClosing::close(db(), jan, day(31)));
        try {
            MonthClosing::summarize(db(), *CashPeriods::open(db()));
            QFAIL("the sum was taken");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("O total de Credito passa de "
                                                 "999.999.999.999,99, o maior valor aceito."));
        }
        QVERIFY(CashPeriods::open(db()).has_value());
        QCOMPARE(CashPeriods::open(db())->periodo, jan);
        // Nor are they confirmed into the department's balance.
        const QString before = book->dump();
        QVERIFY_THROWS_EXCEPTION(RuleError, book->confirm());
        QCOMPARE(book->dump(), before);
    }

    void closesOnTheLastDayAndOpensTheNextMonth() {
        moveJanuary();
        // Neither an entry of February nor a free row counts in January.
        book->credit(day(3, 2), jovens, 999);
        // This row gets no Data value and zeros for its codes and amount. Neither it nor the
        // unconfirmed February credit may hold up the closing as an entry still waiting in
        // January.
        db().exec(
            QStringLiteral("INSERT INTO Creditos (CdDoador, CdOferta, CdDepart, CdCongreg, "
                           "CdMinisterio, Credito) VALUES (0, 0, 0, 0, 0, 0)"));

        const MonthClosing::Summary before =
            MonthClosing::summarize(db(), *CashPeriods::open(db()));
        // Money units are ten-thousandths here: 3505000 is 350,50 and 802500 is 80,25.
        QCOMPARE(before.credits, Money::fromUnits(3505000));
        QCOMPARE(before.debits, Money::fromUnits(802500));
        QCOMPARE(before.saldoAtual().format(), QStringLiteral("1.270,25"));

        const MonthClosing::Result r = MonthClosing::close(db(), jan, day(31));
        QCOMPARE(r.closedPeriod, jan);
        QCOMPARE(r.nextPeriod, feb);
        QCOMPARE(r.departmentsCarried, 3);

        QSqlQuery q = db().exec(QStringLiteral("SELECT Creditos, Debitos, SaldoFim, Ok FROM "
                                               "CaixaFech WHERE CdPeriodo = ?"),
                                {jan});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 350.5);
        QCOMPARE(q.value(1).toDouble(), 80.25);
        QCOMPARE(q.value(2).toDouble(), 1270.25);
        QVERIFY(q.value(3).toBool());
        q = db().exec(
            QStringLiteral("SELECT CdMes, SaldoIni, Ok FROM CaixaFech WHERE CdPeriodo = ?"), {feb});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QCOMPARE(q.value(1).toDouble(), 1270.25);
        QVERIFY(!q.value(2).toBool());
        QCOMPARE(CashPeriods::open(db())->periodo, feb);

        // 600 + 150,50 - 80,25 - 50; 400 + 200; 0 + 50.
        QCOMPARE(opening(feb, missoes).format(), QStringLiteral("620,25"));
        QCOMPARE(opening(feb, jovens).format(), QStringLiteral("600,00"));
        QCOMPARE(opening(feb, obras).format(), QStringLiteral("50,00"));
        // The carried rows must hold NULL in the four movement columns; a zero in one of them
        // would drop the row from this count.
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND CdMes = 2 AND Entradas IS NULL AND Saidas IS NULL "
                                            "AND TransCred IS NULL AND TransDebi IS NULL"),
                             {feb}),
                 3);
        VERIFY_BOOKS(db());
    }

    void closesMonthAfterMonth() {
        moveJanuary();
        MonthClosing::close(db(), jan, day(31));
        book->credit(day(10, 2), obras, 0.1);
        book->debit(day(11, 2), jovens, 600);
        book->confirm();
        // Closing late is allowed; the February row is found by the calendar.
        const MonthClosing::Result r = MonthClosing::close(db(), feb, QDate(2024, 3, 15));
        // February ends at 1.270,25 + 0,10 - 600,00 = 670,35. Jovens goes from 600,00 to nothing
        // and Obras from 50,00 to 50,10.
        QCOMPARE(r.closingBalance.format(), QStringLiteral("670,35"));
        QCOMPARE(opening(feb + 1, jovens), Money());
        QCOMPARE(opening(feb + 1, obras).format(), QStringLiteral("50,10"));
        QCOMPARE(
            book->count(QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE Ok = ?"), {false}), 1);
        VERIFY_BOOKS(db());
    }

    void refusesAndChangesNothing_data() {
        QTest::addColumn<int>("daysEarly");
        QTest::addColumn<bool>("waitingCredit");
        QTest::addColumn<bool>("waitingDebit");
        QTest::addColumn<QString>("message");
        const QString credits = QStringLiteral(
            "Existe registros de Créditos que precisam de confirmação de lançamento");
        const QString debits =
            QStringLiteral("Existe registros de Débitos que precisam de confirmação de lançamento");
        QTest::newRow("one day early")
            << 1 << false << false << QStringLiteral("Falta 1 dias para encerrar o periodo!");
        QTest::newRow("on the first day")
            << 30 << false << false << QStringLiteral("Falta 30 dias para encerrar o periodo!");
        QTest::newRow("too early comes before waiting entries")
            << 1 << true << true << QStringLiteral("Falta 1 dias para encerrar o periodo!");
        QTest::newRow("one waiting credit, debits confirmed") << 0 << true << false << credits;
        QTest::newRow("one waiting debit") << 0 << false << true << debits;
        QTest::newRow("credits are named before debits") << 0 << true << true << credits;
    }
    void refusesAndChangesNothing() {
        QFETCH(int, daysEarly);
        QFETCH(bool, waitingCredit);
        QFETCH(bool, waitingDebit);
        QFETCH(QString, message);
        moveJanuary();
        book->debit(day(2), jovens, 10, true);
        if (waitingCredit)
            book->credit(day(31), jovens, 1);
        if (waitingDebit)
            book->debit(day(1), jovens, 1);
        const QString before = book->dump();
        try {
            MonthClosing::close(db(), jan, day(31).addDays(-daysEarly));
            QFAIL("the closing went through");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(book->dump(), before);
    }

    void updatesTheNextMonthsRowInsteadOfAddingOne() {
        moveJanuary();
        // Left open by a month reversal: February's row and one of its
        // department rows exist already.
        const int febRow =
            db().insertReturning(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, "
                                                "SaldoIni, Creditos, Debitos, SaldoFim, Ok) "
                                                "VALUES (?, 2, 0, 0, 0, 0, ?)"),
                                 {feb, false}, QStringLiteral("Cod"))
                .toInt();
        // Only Jovens gets a February row in advance, so the closing has to update one department
        // row and insert two to reach the three counted below.
        const int jovensFeb =
            db().insertReturning(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, "
                                                "CdDepart, SaldoIni, Entradas, Saidas) "
                                                "VALUES (?, 2, ?, 0, 0, 0)"),
                                 {feb, jovens}, QStringLiteral("Cod"))
                .toInt();
        MonthClosing::close(db(), jan, day(31));
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE CdPeriodo = ?"),
                             {feb}),
                 1);
        // Looking the rows up by the Cod noted before the closing shows that the existing row was
        // filled in, not deleted and replaced by a new one.
        QCOMPARE(
            book->money(QStringLiteral("SELECT SaldoIni FROM CaixaFech WHERE Cod = ?"), {febRow})
                .format(),
            QStringLiteral("1.270,25"));
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ?"),
                             {feb}),
                 3);
        QCOMPARE(book->money(QStringLiteral("SELECT SaldoIni FROM DepartSaldo WHERE Cod = ?"),
                             {jovensFeb})
                     .format(),
                 QStringLiteral("600,00"));
        VERIFY_BOOKS(db());
    }

    void aClosedNextMonthIsNotOverwritten() {
        moveJanuary();
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Creditos, "
                                 "Debitos, SaldoFim, Ok) VALUES (?, 2, 5, 0, 0, 5, ?)"),
                  {feb, true});
        const QString before = book->dump();
        try {
            MonthClosing::close(db(), jan, day(31));
            QFAIL("closed over a closed month");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("O mês seguinte já está fechado! Reabra os meses "
                                                 "em \"Alterar Valores\" antes de fechar "
                                                 "este."));
        }
        QCOMPARE(book->dump(), before);
    }

    void aTransferOf100IsCarried() {
        Transfers::save(
            db(), {day(9), jovens, obras, QStringLiteral("Ajuda"), Money::fromUnits(1000000)});
        MonthClosing::close(db(), jan, day(31));
        // Obras goes from 0 to 100,00 and Jovens from 400,00 to 300,00, which leaves their sum
        // unchanged.
        QCOMPARE(opening(feb, obras).format(), QStringLiteral("100,00"));
        QCOMPARE(opening(feb, jovens).format(), QStringLiteral("300,00"));
        // Transfers move money between departments, not in or out of the cash.
        QCOMPARE(
            book->money(QStringLiteral("SELECT SaldoIni FROM CaixaFech WHERE CdPeriodo = ?"), {feb})
                .format(),
            QStringLiteral("1.000,00"));
        VERIFY_BOOKS(db());
    }

    void aFailureMidwayChangesNothing() {
        moveJanuary();
        // The failure is set up after moveJanuary so that it cannot disturb the January data. Its
        // condition singles out the new row for Obras, so rows for the other departments may
        // already be written when it strikes, and those must be undone too.
        book->failOn(QStringLiteral("DepartSaldo"), QStringLiteral("INSERT"),
                     QStringLiteral("NEW.CdDepart = %1").arg(obras));
        const QString before = book->dump();
        QVERIFY_THROWS_EXCEPTION(DbError, MonthClosing::close(db(), jan, day(31)));
        QCOMPARE(book->dump(), before);
        QCOMPARE(CashPeriods::open(db())->periodo, jan);
    }

    void twoWorkstationsAtOnceCloseTheMonthOnce() {
        moveJanuary();
        const QDate last = day(31);
        const int month = jan;
        const QStringList outcome = atTheSameTime(
            tdb.settings(), [&](Database& station) { MonthClosing::close(station, month, last); });
        QCOMPARE(outcome.count(QString()), 1);
        QVERIFY2(outcome.contains(QStringLiteral("Este mês já foi fechado em outra estação. Abra a "
                                                 "tela novamente para ver o período "
                                                 "aberto.")),
                 qPrintable(outcome.join('|')));
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM CaixaFech")), 2);
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ?"),
                             {feb}),
                 3);
        QCOMPARE(opening(feb, missoes).format(), QStringLiteral("620,25"));
        VERIFY_BOOKS(db());
    }
};

QTEST_GUILESS_MAIN(MonthClosingTest)
#include "month_closing_test.moc"
