// A workstation that dies (SIGKILL, as a power cut) in the middle of a batch
// confirmation or of a month closing leaves the books as they were before
// it started: after a restart the books add up, and doing the same again
// applies the whole batch once.

#include "concurrency_fixture.h"

#include "cashbook/confirmation.h"
#include "cashbook/open_period.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace crashtest;

class CrashTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<Church> church;

    Database& db() { return tdb.db(); }

    // Six credits and two debits waiting in January, in the three departments.
    void waitingEntries() {
        const QList<int>& d = church->departments;
        church->credit(d[0], 50);
        church->credit(d[0], 25);
        church->credit(d[1], 120.5);
        church->credit(d[2], 10.25);
        church->credit(d[2], 300);
        church->credit(d[1], 0.0001);
        church->debit(d[0], 80);
        church->debit(d[2], 15.75);
    }

    void confirmHere() {
        const std::optional<CashPeriod> p = earliestOpenPeriod(db());
        QVERIFY(p);
        QCOMPARE(confirmation::confirm(db(), creditBook(), *p).confirmed, 6);
        QCOMPARE(confirmation::confirm(db(), debitBook(), *p).confirmed, 2);
    }

private slots:
    void init() {
        church.reset();
        { TTab tab(tdb.open()); }
        church = std::make_unique<Church>(db());
        church->seed();
        waitingEntries();
    }
    void cleanup() { church.reset(); }

    void killedInTheMiddle_data() {
        QTest::addColumn<QStringList>("action");
        QTest::addColumn<QStringList>("pause");
        const QStringList confirm = {QStringLiteral("confirm")};
        const QStringList close = {QStringLiteral("close")};
        QTest::newRow("confirmation, entries counted")
            << confirm << QStringList{QStringLiteral("--pause-at-entry"), QStringLiteral("3")};
        QTest::newRow("confirmation, first balance added")
            << confirm
            << QStringList{QStringLiteral("--pause-after-write"), QStringLiteral("DepartSaldo")};
        QTest::newRow("closing, month marked closed")
            << close
            << QStringList{QStringLiteral("--pause-after-write"), QStringLiteral("CaixaFech")};
        QTest::newRow("closing, balances being carried")
            << close
            << QStringList{QStringLiteral("--pause-after-write"), QStringLiteral("DepartSaldo")};
    }
    void killedInTheMiddle() {
        QFETCH(QStringList, action);
        QFETCH(QStringList, pause);
        const bool closing = action.first() == QLatin1String("close");
        if (closing)
            confirmHere();
        const QString before = dumpAll(db());
        const QSet<int> known = serverSessions(db());

        Workstation dying(tdb.settings());
        QVERIFY(dying.start(action + pause));
        QVERIFY2(dying.waitForLine(QStringLiteral("paused")),
                 qPrintable(dying.output() + dying.errors()));
        dying.killNow();
        QVERIFY2(serverLetGo(db(), known), "the server kept the killed workstation's session");

        // The restart: a new connection finds the books as they were.
        Database after;
        after.open(tdb.settings(), false);
        QCOMPARE(dumpAll(after), before);
        VERIFY_BOOKS(after);

        // The same action again goes through, whole and once.
        Workstation again(tdb.settings());
        QVERIFY(again.start(action));
        QCOMPARE(again.finish(), 0);
        VERIFY_BOOKS(after);
        const QVariantList january = {Church::kJanuary};
        QCOMPARE(
            count(after, QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {false}),
            0);
        QCOMPARE(
            count(after, QStringLiteral("SELECT COUNT(*) FROM Debitos WHERE Baixa = ?"), {false}),
            0);
        QCOMPARE(money(after,
                       QStringLiteral("SELECT SUM(Entradas) FROM DepartSaldo "
                                      "WHERE CdPeriodo = ?"),
                       january),
                 Money::fromUnits(5057501));
        QCOMPARE(money(after,
                       QStringLiteral("SELECT SUM(Saidas) FROM DepartSaldo "
                                      "WHERE CdPeriodo = ?"),
                       january),
                 Money::fromUnits(957500));
        if (closing) {
            QCOMPARE(count(after, QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE Ok = ?"),
                           {false}),
                     1);
            QCOMPARE(money(after,
                           QStringLiteral("SELECT SaldoIni FROM CaixaFech "
                                          "WHERE CdPeriodo = ? AND Ok = ?"),
                           {Church::kJanuary + 1, false}),
                     Money::fromUnits(34100001));
            QCOMPARE(
                count(after, QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ?"),
                      {Church::kJanuary + 1}),
                3);
        }
    }

    // Killed at whatever moment the clock says, again and again, while it
    // saves, confirms, transfers and closes months: each time the books add
    // up, and a workstation started afterwards carries on from there.
    void killedAtAnyMoment() {
        QRandomGenerator random(2024);
        for (int i = 1; i <= 6; ++i) {
            const QSet<int> known = serverSessions(db());
            Workstation dying(tdb.settings());
            QVERIFY(
                dying.start({QStringLiteral("work"), QStringLiteral("--rounds"),
                             QStringLiteral("0"), QStringLiteral("--seed"), QString::number(i)}));
            QVERIFY2(dying.waitForLine(QStringLiteral("round 1")),
                     qPrintable(dying.output() + dying.errors()));
            QThread::msleep(random.bounded(0, 400));
            dying.killNow();
            QVERIFY(serverLetGo(db(), known));
            Database after;
            after.open(tdb.settings(), false);
            const QStringList problems = checkBooks(after);
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("after kill %1:\n%2")
                                                        .arg(i)
                                                        .arg(problems.join(QLatin1Char('\n')))));
        }

        Workstation next(tdb.settings());
        QVERIFY(next.start({QStringLiteral("work"), QStringLiteral("--rounds"), QStringLiteral("3"),
                            QStringLiteral("--seed"), QStringLiteral("99")}));
        QCOMPARE(next.finish(), 0);
        QVERIFY2(next.tally(QStringLiteral("errors")).first == 0, qPrintable(next.errors()));
        VERIFY_BOOKS(db());
        // Whatever a killed workstation had saved and not yet confirmed was
        // confirmed by the next one: nothing is left behind.
        QCOMPARE(
            count(db(), QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {false}),
            0);
        QCOMPARE(
            count(db(), QStringLiteral("SELECT COUNT(*) FROM Debitos WHERE Baixa = ?"), {false}),
            0);
    }
};

QTEST_GUILESS_MAIN(CrashTest)
#include "crash_test.moc"
