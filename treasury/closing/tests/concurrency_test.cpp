// Two workstations (two processes of the program's rules) on one database,
// saving, confirming, transferring and closing months at the same moment:
// afterwards the books add up and every amount is counted once, neither
// lost nor twice.

#include "concurrency_fixture.h"

#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QTest>

#include <memory>

using namespace crashtest;

class ConcurrencyTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<Church> church;

    Database& db() { return tdb.db(); }

    static QStringList working(int rounds, int seed) {
        return {QStringLiteral("work"), QStringLiteral("--rounds"), QString::number(rounds),
                QStringLiteral("--seed"), QString::number(seed)};
    }

    // The rows of the closed January: its CaixaFech row and its balances.
    QString january() {
        QString out;
        const auto rows = [&](const QString& sql) {
            QSqlQuery q = db().exec(sql, {Church::kJanuary});
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    out += q.value(i).toString() + QLatin1Char('|');
        };
        rows(
            QStringLiteral("SELECT SaldoIni, Creditos, Debitos, SaldoFim, Ok FROM CaixaFech "
                           "WHERE CdPeriodo = ?"));
        rows(
            QStringLiteral("SELECT CdDepart, SaldoIni, Entradas, Saidas, TransCred, TransDebi "
                           "FROM DepartSaldo WHERE CdPeriodo = ? ORDER BY CdDepart"));
        return out;
    }

private slots:
    void init() {
        church.reset();
        { TTab tab(tdb.open()); }
        church = std::make_unique<Church>(db());
        church->seed();
    }
    void cleanup() { church.reset(); }

    void twoWorkstationsAtOnce() {
        Workstation a(tdb.settings());
        Workstation b(tdb.settings());
        QVERIFY(a.start(working(12, 1)));
        QVERIFY(b.start(working(12, 2)));
        QCOMPARE(a.finish(), 0);
        QCOMPARE(b.finish(), 0);
        for (const Workstation* w : {&a, &b})
            QVERIFY2(w->tally(QStringLiteral("errors")).first == 0, qPrintable(w->errors()));

        VERIFY_BOOKS(db());
        const auto both = [&](const char* word) {
            const auto [n1, sum1] = a.tally(QString::fromLatin1(word));
            const auto [n2, sum2] = b.tally(QString::fromLatin1(word));
            return std::pair<int, Money>{n1 + n2, sum1 + sum2};
        };
        // Nothing lost: every entry and transfer saved is in the book.
        const auto credits = both("credits");
        const auto debits = both("debits");
        const auto transfers = both("transfers");
        QVERIFY(credits.first > 12);
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM Creditos")), credits.first);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(Credito) FROM Creditos")), credits.second);
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM Debitos")), debits.first);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(Debito) FROM Debitos")), debits.second);
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM DepartTrans")), transfers.first);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(Valor) FROM DepartTrans")),
                 transfers.second);

        // Counted once: every entry was confirmed by exactly one of the two
        // workstations, and the balances hold each amount once.
        QCOMPARE(
            count(db(), QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {false}),
            0);
        QCOMPARE(
            count(db(), QStringLiteral("SELECT COUNT(*) FROM Debitos WHERE Baixa = ?"), {false}),
            0);
        QCOMPARE(both("confirmed-credits"), credits);
        QCOMPARE(both("confirmed-debits"), debits);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(Entradas) FROM DepartSaldo")),
                 credits.second);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(Saidas) FROM DepartSaldo")), debits.second);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(TransCred) FROM DepartSaldo")),
                 transfers.second);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(TransDebi) FROM DepartSaldo")),
                 transfers.second);

        // Each closing that went through closed one month, and only one.
        const int closings = both("closings").first;
        QVERIFY(closings > 0);
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE Ok = ?"), {true}),
                 closings);
        QCOMPARE(
            count(db(), QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE Ok = ?"), {false}), 1);
    }

    // The credit screen was opened on January; before the treasurer saves
    // and confirms, another workstation closes January. The closed month
    // must stay as it was closed.
    void screenOpenedBeforeTheMonthWasClosed() {
        Workstation screen(tdb.settings());
        QVERIFY(screen.start({QStringLiteral("credit"), QStringLiteral("--department"),
                              QString::number(church->departments[1]), QStringLiteral("--amount"),
                              QStringLiteral("75,00"), QStringLiteral("--wait")}));
        QVERIFY2(screen.waitForLine(QStringLiteral("ready")), qPrintable(screen.errors()));

        Workstation closer(tdb.settings());
        QVERIFY(closer.start({QStringLiteral("close")}));
        QCOMPARE(closer.finish(), 0);
        const QString closed = january();

        screen.go();
        const int outcome = screen.finish();
        QVERIFY2(outcome == 0 || outcome == 3, qPrintable(screen.output() + screen.errors()));
        QCOMPARE(january(), closed);
        VERIFY_BOOKS(db());
        // Saved or refused, the credit is never left waiting in a closed month.
        QCOMPARE(count(db(),
                       QStringLiteral("SELECT COUNT(*) FROM Creditos c JOIN Periodo p ON c.Data "
                                      "BETWEEN p.DataIni AND p.DataFim JOIN CaixaFech f ON "
                                      "f.CdPeriodo = p.Cod WHERE c.Baixa = ? AND f.Ok = ?"),
                       {false, true}),
                 0);
    }

    // A transfer is half saved (the balances written, the transfer row not
    // yet) when another workstation closes the month. Whichever goes first,
    // the transfer is counted once: in the closed month and carried into the
    // next, or in the next month.
    void transferWhileTheMonthCloses() {
        const QList<int>& d = church->departments;
        Workstation transfer(tdb.settings());
        QVERIFY(
            transfer.start({QStringLiteral("transfer"), QStringLiteral("--from"),
                            QString::number(d[0]), QStringLiteral("--to"), QString::number(d[2]),
                            QStringLiteral("--amount"), QStringLiteral("100,00"),
                            QStringLiteral("--pause-after-write"), QStringLiteral("DepartTrans")}));
        QVERIFY2(transfer.waitForLine(QStringLiteral("paused")),
                 qPrintable(transfer.output() + transfer.errors()));

        Workstation closer(tdb.settings());
        QVERIFY(closer.start({QStringLiteral("close")}));
        // SQLite lets the closing wait for the transfer's lock; give it time
        // to go through first where the engine would let it.
        closer.waitForLine(QStringLiteral("closed"), 1500);
        transfer.go();
        const int transferred = transfer.finish();
        const int closedIt = closer.finish();
        QVERIFY2(transferred == 0 || transferred == 3,
                 qPrintable(transfer.output() + transfer.errors()));
        QVERIFY2(closedIt == 0 || closedIt == 3, qPrintable(closer.output() + closer.errors()));

        VERIFY_BOOKS(db());
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM DepartTrans")),
                 transferred == 0 ? 1 : 0);
        QCOMPARE(money(db(), QStringLiteral("SELECT SUM(TransCred) FROM DepartSaldo")),
                 transferred == 0 ? Money::fromUnits(1000000) : Money());
    }
};

QTEST_GUILESS_MAIN(ConcurrencyTest)
#include "concurrency_test.moc"
