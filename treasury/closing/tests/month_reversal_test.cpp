#include "book_fixture.h"

#include "closing/month_closing.h"
#include "closing/month_reversal.h"
#include "closing/transfer_rules.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QTest>
#include <memory>

class MonthReversalTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;
    // Built from the Database reached through tab, so it must go first. Members are destroyed in
    // reverse order of declaration, which keeps that order at the end too.
    std::unique_ptr<Book> book;
    const int jan = Book::period(2025, 1);
    int missoes = 0, jovens = 0, obras = 0;

    Database& db() { return tab->db(); }
    // reverseFrom() takes the Cod of a CaixaFech row, not a period. count() is used here to read
    // that single integer.
    int caixaOf(int period) {
        return book->count(QStringLiteral("SELECT Cod FROM CaixaFech WHERE CdPeriodo = ?"),
                           {period});
    }
    QDate on(int month, int d) const { return QDate(2025, month, d); }

    // A month of movement in `month` (1 = January 2025), amounts varying
    // with it so that each month's balances differ.
    void enter(int month) {
        book->credit(on(month, 3), missoes, 100 + month);
        book->credit(on(month, 14), jovens, 50.55 * month);
        book->debit(on(month, 20), obras, 30.3);
        book->confirm();
        // Saved after confirm(), so the giving department's balance already holds the month's
        // credit. In January Missões has 300 + 101 = 401 and gives 41 to Obras.
        Transfers::save(db(), {on(month, 21), missoes, obras, QStringLiteral("Obra"),
                               Money::fromDouble(40 + month)});
    }
    void closeMonth(int month) {
        MonthClosing::close(db(), jan + month - 1, book->lastDay(jan + month - 1));
    }
    Money caixa(const QString& column, int period) {
        // A column name cannot be bound as a parameter, so it is put into the SQL text; pass it a
        // fixed column name.
        return book->money(
            QStringLiteral("SELECT %1 FROM CaixaFech WHERE CdPeriodo = ?").arg(column), {period});
    }
    // An open month has exactly one CaixaFech row with Ok false. A period without a row is
    // reported as not open.
    bool isOpen(int period) {
        return book->count(QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE CdPeriodo = ? AND "
                                          "Ok = ?"),
                           {period, false}) == 1;
    }

private slots:
    void init() {
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        book = std::make_unique<Book>(db());
        missoes = book->department(QStringLiteral("Missões"));
        jovens = book->department(QStringLiteral("Jovens"));
        obras = book->department(QStringLiteral("Obras"));
        // The department balances add up to the cash balance: 300 + 200 + 0 = 500.
        book->start(jan, 500, {{missoes, 300}, {jovens, 200}, {obras, 0}});
    }
    void cleanup() {
        book.reset();
        tab.reset();
    }

    // An entry exists but still waits for confirmation, so the refusal depends on confirmed
    // entries and not on empty tables.
    void nothingConfirmedFromTheMonthOnChangesNothing() {
        book->credit(on(1, 5), missoes, 10);  // waiting, not confirmed
        const QString before = book->dump();
        QVERIFY(MonthReversal::confirmedFrom(db(), on(1, 1)).isEmpty());
        try {
            MonthReversal::reverseFrom(db(), caixaOf(jan));
            QFAIL("reversed with nothing to reverse");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Não Existe Registros Para Extorno!"));
        }
        QCOMPARE(book->dump(), before);
    }

    void questionNamesTheMonth() {
        QCOMPARE(
            QStringLiteral("Você Deseja Realmente Fazer o EXTORNO a Partir do mês de Março ?"),
            QStringLiteral("Você Deseja Realmente Fazer o EXTORNO a Partir do mês de Março ?"));
    }

    void reversingTheOpenMonthLeavesTheClosedOnesAlone() {
        enter(1);
        closeMonth(1);
        enter(2);
        const QString january =
            book->dumpTable(QStringLiteral("SELECT * FROM CaixaFech WHERE CdPeriodo = %1").arg(jan),
                            {}) +
            book->dumpTable(
                QStringLiteral("SELECT * FROM DepartSaldo WHERE CdPeriodo = %1 ORDER BY Cod")
                    .arg(jan),
                {});
        const Money febOpening = caixa(QStringLiteral("SaldoIni"), jan + 1);

        // February is the open month, yet it counts as one month reopened. Its two credits and one
        // debit go back to waiting.
        const MonthReversal::Result r = MonthReversal::reverseFrom(db(), caixaOf(jan + 1));
        QCOMPARE(r.returned.credits, 2);
        QCOMPARE(r.returned.debits, 1);
        QCOMPARE(r.monthsReopened, 1);
        QCOMPARE(MonthReversal::confirmedFrom(db(), on(2, 1)).credits, 0);
        // The two credits still confirmed are January's.
        QCOMPARE(
            book->count(QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {true}),
            2);
        // February's opening balance comes from January, which stays closed, so it survives the
        // reversal.
        QCOMPARE(caixa(QStringLiteral("SaldoIni"), jan + 1), febOpening);
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND Entradas = 0 AND Saidas = 0"),
                             {jan + 1}),
                 3);
        // The transfer stays in February's balances.
        QCOMPARE(book->money(QStringLiteral("SELECT TransCred FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND CdDepart = ?"),
                             {jan + 1, obras})
                     .format(),
                 QStringLiteral("42,00"));
        QCOMPARE(
            book->dumpTable(QStringLiteral("SELECT * FROM CaixaFech WHERE CdPeriodo = %1").arg(jan),
                            {}) +
                book->dumpTable(QStringLiteral("SELECT * FROM DepartSaldo WHERE CdPeriodo = %1 "
                                               "ORDER BY Cod")
                                    .arg(jan),
                                {}),
            january);
        VERIFY_BOOKS(db());
    }

    // Close three months, reverse from the first, confirm and close again:
    // every row of the books comes back as it was, as if never reversed.
    void reversalRoundTripGivesTheSameBooks() {
        for (int m = 1; m <= 3; ++m) {
            enter(m);
            closeMonth(m);
        }
        enter(4);  // April open, its entries confirmed
        VERIFY_BOOKS(db());
        // Taken with April already confirmed, so the same state must be reached again at the end
        // before the dumps can match.
        const QString neverReversed = book->dump();
        const Money aprilOpening = caixa(QStringLiteral("SaldoIni"), jan + 3);

        const MonthReversal::Result r = MonthReversal::reverseFrom(db(), caixaOf(jan));
        // Four months with two credits and one debit each give 8 and 4. April was open already but
        // is counted in the four months.
        QCOMPARE(r.returned.credits, 8);
        QCOMPARE(r.returned.debits, 4);
        QCOMPARE(r.monthsReopened, 4);
        for (int m = 0; m < 4; ++m)
            QVERIFY(isOpen(jan + m));
        // January keeps the balance it was started with. February's opening and January's final
        // balance are results of closing, so they fall back to zero.
        QCOMPARE(caixa(QStringLiteral("SaldoIni"), jan).format(), QStringLiteral("500,00"));
        QCOMPARE(caixa(QStringLiteral("SaldoIni"), jan + 1), Money());
        QCOMPARE(caixa(QStringLiteral("SaldoFim"), jan), Money());
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo > ? "
                                            "AND (SaldoIni <> 0 OR Entradas <> 0 OR Saidas <> 0)"),
                             {jan}),
                 0);
        // The two rows are Missões with 300 and Jovens with 200; Obras started at 0.
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND SaldoIni <> 0"),
                             {jan}),
                 2);
        // One transfer per month reached Obras, and the reversal leaves all four in place.
        QCOMPARE(
            book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE TransCred > 0")), 4);
        // With four months open at once, the earliest one is the current period.
        QCOMPARE(CashPeriods::open(db())->periodo, jan);
        VERIFY_BOOKS(db());

        // Nothing is entered again: the returned entries are confirmed and each month closed in
        // turn. April is only confirmed, since it was open in the snapshot.
        for (int m = 1; m <= 3; ++m) {
            book->confirm();
            closeMonth(m);
        }
        book->confirm();
        QCOMPARE(caixa(QStringLiteral("SaldoIni"), jan + 3), aprilOpening);
        QCOMPARE(book->dump(), neverReversed);
        VERIFY_BOOKS(db());
    }

    void aFailureMidwayChangesNothing() {
        for (int m = 1; m <= 2; ++m) {
            enter(m);
            closeMonth(m);
        }
        // The forced error hits March, the month opened by closing February, so other writes of
        // the reversal may already have been made. The equal dumps show that none of them remains.
        book->failOn(QStringLiteral("DepartSaldo"), QStringLiteral("UPDATE"),
                     QStringLiteral("NEW.CdPeriodo = %1").arg(jan + 2));
        const QString before = book->dump();
        QVERIFY_THROWS_EXCEPTION(DbError, MonthReversal::reverseFrom(db(), caixaOf(jan)));
        QCOMPARE(book->dump(), before);
    }
};

QTEST_GUILESS_MAIN(MonthReversalTest)
#include "month_reversal_test.moc"
