#include "cashbook/testing/cash_church.h"

#include "cashbook/cash_posting.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/treasury_schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <atomic>
#include <thread>

using namespace treasurytest;

namespace {

// How a posting ended: the text of the refusal or error, empty when it went through.
struct Outcome {
    // True only for a RuleError, a refusal by the posting rules. A DbError leaves it false with
    // text filled in, so "not rule, text not empty" means that the database itself failed.
    bool rule = false;
    QString text;
    // Meaningful only when text is empty; after an exception it is still the default-made value.
    PostingResult result;
};

// Runs the call and keeps its result or the text of its exception. Only RuleError and DbError are
// caught; another exception type passes through to the test, so an unexpected failure is not
// mistaken for a refusal.
template <typename Call>
Outcome attempt(Call call) {
    Outcome outcome;
    try {
        outcome.result = call();
    } catch (const RuleError& e) {
        outcome.rule = true;
        outcome.text = e.message();
    } catch (const DbError& e) {
        outcome.text = e.text();
    }
    return outcome;
}

}  // namespace

class CashPostingTest : public QObject {
    Q_OBJECT
    Church church;

    // Adds an item dated 20 February, before the open month of March, so a debit dated by the item
    // instead of by its settling day would show up. Settled sets Baixa and DataBaixa together;
    // otherwise Baixa is false and DataBaixa NULL. Its congregation, department and expense item
    // are the second ones of the church, unlike the defaults of addDebit().
    int addPending(double valor, bool settled = false) {
        return church.insert(
            QStringLiteral("INSERT INTO Pend (CdCongreg, CdDepart, CdDesp1, CdDesp2, Doc, Data, "
                           "Historico, Obs, Valor, DataBaixa, Baixa) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {church.congregation2, church.deptB, church.expenseGroup1, church.expenseItem2,
             QStringLiteral("NF-77"), QDate(2024, 2, 20), QStringLiteral("Conserto do telhado"),
             QStringLiteral("urgente"), valor, settled ? QVariant(QDate(2024, 3, 4)) : QVariant(),
             settled});
    }

    // What the pending items screen posts for an item settled on `day`.
    CashEntry debitOfPending(int cod, const QDate& day) {
        // The record is copied out inside the lambda so that the query is finished before anything
        // is posted on the same connection. The item must still exist at this point, hence tests
        // that delete it build their debit first.
        const QSqlRecord r = [&] {
            QSqlQuery q =
                church.db().exec(QStringLiteral("SELECT * FROM Pend WHERE Cod = ?"), {cod});
            q.next();
            return q.record();
        }();
        return CashEntry::debit(
            day, Money::fromDouble(r.value(QStringLiteral("Valor")).toDouble()),
            {{QStringLiteral("Doc"), r.value(QStringLiteral("Doc"))},
             {QStringLiteral("Historico"), r.value(QStringLiteral("Historico"))},
             {QStringLiteral("CdCongreg"), r.value(QStringLiteral("CdCongreg"))},
             {QStringLiteral("CdDepart"), r.value(QStringLiteral("CdDepart"))},
             {QStringLiteral("CdDesp1"), r.value(QStringLiteral("CdDesp1"))},
             {QStringLiteral("CdDesp2"), r.value(QStringLiteral("CdDesp2"))},
             {QStringLiteral("Obs"), r.value(QStringLiteral("Obs"))}});
    }

    // The columns in set must make stillOpen false: Baixa goes from false to true, so a second
    // posting of the same item no longer meets the condition. The empty third field leaves the
    // refusal to the general alreadyPostedText().
    PostingSource pendingSource(int cod, const QDate& day) {
        PostingSource source;
        source.table = QStringLiteral("Pend");
        source.key = cod;
        source.set = {{QStringLiteral("Baixa"), true}, {QStringLiteral("DataBaixa"), day}};
        source.stillOpen = {QStringLiteral("Baixa = ?"), {false}, QString()};
        return source;
    }

    // Counts the whole table. The church is seeded without entries, so the number is exactly what
    // the test has posted.
    int debits() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Debitos")); }
    int credits() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos")); }

private slots:
    // QtTest calls this before each test function and before each data row, so no row of
    // refusalsWriteNothing() sees what another one changed.
    void init() { church.open(); }
    void cleanup() { church.close(); }

    void pendingItemBecomesAWaitingDebit() {
        const int item = addPending(250.75);
        const QDate day(2024, 3, 10);
        const PostingResult r = cashposting::post(
            church.db(), church.period(), debitOfPending(item, day), pendingSource(item, day));
        QSqlQuery q =
            church.db().exec(QStringLiteral("SELECT * FROM Debitos WHERE Cod = ?"), {r.entryCod});
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("Data")).toDate(), day);
        QCOMPARE(q.value(QStringLiteral("Debito")).toDouble(), 250.75);
        QCOMPARE(q.value(QStringLiteral("Baixa")).toBool(), false);
        // toBool() also gives false for NULL, so the line above cannot tell a waiting debit from a
        // free row. This check does.
        QVERIFY(!q.value(QStringLiteral("Baixa")).isNull());
        QCOMPARE(q.value(QStringLiteral("Doc")).toString(), QStringLiteral("NF-77"));
        QCOMPARE(q.value(QStringLiteral("Historico")).toString(),
                 QStringLiteral("Conserto do telhado"));
        QCOMPARE(q.value(QStringLiteral("Obs")).toString(), QStringLiteral("urgente"));
        QCOMPARE(q.value(QStringLiteral("CdCongreg")).toInt(), church.congregation2);
        QCOMPARE(q.value(QStringLiteral("CdDepart")).toInt(), church.deptB);
        QCOMPARE(q.value(QStringLiteral("CdDesp1")).toInt(), church.expenseGroup1);
        QCOMPARE(q.value(QStringLiteral("CdDesp2")).toInt(), church.expenseItem2);
        // A debit from a pending item has no reference month and no form of payment.
        QVERIFY(q.value(QStringLiteral("MesRef")).isNull());
        QVERIFY(q.value(QStringLiteral("CdForPagto")).isNull());

        QCOMPARE(church.baixa(QStringLiteral("Pend"), item).toBool(), true);
        QCOMPARE(church.value(QStringLiteral("SELECT DataBaixa FROM Pend WHERE Cod = ?"), {item})
                     .toDate(),
                 day);
        // The result carries the key of the source as well as the entry's code; for post() it is
        // the key that was passed in.
        QCOMPARE(r.sourceKey.toInt(), item);
        QCOMPARE(debits(), 1);
    }

    void paidDueBecomesAWaitingCredit() {
        const int due = church.insert(
            QStringLiteral("INSERT INTO Mensalidades (CdDoador, Parcela, DataVc, Valor, Total, "
                           "CdOferta, CdDepart, CdCongreg, LancadoCaixa, Status) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {church.donor2, QStringLiteral("3/12"), QDate(2024, 2, 29),
             church.db().dialect().currencyToDb(Money::fromUnits(500000)),
             church.db().dialect().currencyToDb(Money::fromUnits(500000)), church.offering,
             church.deptA, church.congregation2, false, 1});
        PostingSource source;
        source.table = QStringLiteral("Mensalidades");
        source.key = due;
        source.set = {
            {QStringLiteral("LancadoCaixa"), true},
            {QStringLiteral("Status"), 2},
            {QStringLiteral("Total"), church.db().dialect().currencyToDb(Money::fromUnits(475000))},
            {QStringLiteral("DataPg"), QDate(2024, 3, 5)}};
        source.stillOpen = {QStringLiteral("LancadoCaixa = ? AND Status = ?"),
                            {false, 1},
                            QStringLiteral("Este pagamento já foi confirmado e lançado no caixa, "
                                           "não pode ser alterado!")};
        const CashEntry credit =
            CashEntry::credit(QDate(2024, 3, 5), Money::fromDouble(47.5),
                              {{QStringLiteral("CdDoador"), church.donor2},
                               {QStringLiteral("CdOferta"), church.offering},
                               {QStringLiteral("CdDepart"), church.deptA},
                               {QStringLiteral("CdCongreg"), church.congregation2},
                               {QStringLiteral("CdMinisterio"), church.ministry2},
                               {QStringLiteral("MesRef"), QStringLiteral("02/2024")},
                               {QStringLiteral("CdForPagto"), church.formOfPayment},
                               {QStringLiteral("Doc"), QString::number(due)},
                               {QStringLiteral("CdMes"), 2}});
        const PostingResult r = cashposting::post(church.db(), church.period(), credit, source);

        QSqlQuery q =
            church.db().exec(QStringLiteral("SELECT * FROM Creditos WHERE Cod = ?"), {r.entryCod});
        QVERIFY(q.next());
        QCOMPARE(q.value(QStringLiteral("Credito")).toDouble(), 47.5);
        QCOMPARE(q.value(QStringLiteral("Baixa")).toBool(), false);
        QCOMPARE(q.value(QStringLiteral("MesRef")).toString(), QStringLiteral("02/2024"));
        QCOMPARE(q.value(QStringLiteral("CdMinisterio")).toInt(), church.ministry2);
        QCOMPARE(q.value(QStringLiteral("CdMes")).toInt(), 2);
        QCOMPARE(
            church.value(QStringLiteral("SELECT Status FROM Mensalidades WHERE Cod = ?"), {due})
                .toInt(),
            2);

        // The same due once more: refused with the screen's own text, nothing added.
        const Outcome again = attempt(
            [&] { return cashposting::post(church.db(), church.period(), credit, source); });
        QVERIFY(again.rule);
        QCOMPARE(again.text, source.stillOpen.refusal);
        QCOMPARE(credits(), 1);
    }

    // Refusals leave the source as it was and write no entry.
    void refusalsWriteNothing_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("message");
        const QString outside = QStringLiteral("Data Inválida - Fora do Período!");
        QTest::newRow("already settled") << "settled" << QDate(2024, 3, 10)
                                         << QStringLiteral(
                                                "Este registro já foi baixado e lançado no caixa, "
                                                "aqui ou em outra estação. Nada foi "
                                                "lançado novamente.");
        QTest::newRow("source gone") << "removed" << QDate(2024, 3, 10)
                                     << QStringLiteral(
                                            "Este registro já foi baixado e lançado no caixa, aqui "
                                            "ou em outra estação. Nada foi "
                                            "lançado novamente.");
        QTest::newRow("day before the period") << "" << QDate(2024, 2, 29) << outside;
        QTest::newRow("day after the period") << "" << QDate(2024, 4, 1) << outside;
        QTest::newRow("no day") << "" << QDate() << outside;
        QTest::newRow("month closed elsewhere")
            << "closed" << QDate(2024, 3, 10)
            << QStringLiteral(
                   "Este mês foi fechado em outra estação. Feche a tela e abra-a novamente para "
                   "lançar no "
                   "período aberto.");
    }
    void refusalsWriteNothing() {
        QFETCH(QString, situation);
        QFETCH(QDate, day);
        QFETCH(QString, message);
        const int item = addPending(80, situation == QLatin1String("settled"));
        const CashEntry debit = debitOfPending(item, day);
        if (situation == QLatin1String("removed"))
            church.db().exec(QStringLiteral("DELETE FROM Pend WHERE Cod = ?"), {item});
        if (situation == QLatin1String("closed"))
            church.db().exec(QStringLiteral("UPDATE CaixaFech SET Ok = ?"), {true});
        const QVariant before = church.baixa(QStringLiteral("Pend"), item);

        const Outcome o = attempt([&] {
            return cashposting::post(church.db(), church.period(), debit, pendingSource(item, day));
        });
        QVERIFY(o.rule);
        QCOMPARE(o.text, message);
        QCOMPARE(debits(), 0);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), item), before);
    }

    // The second write fails: neither row stays; once mended, one debit.
    void failedSecondWriteLeavesNeitherRow() {
        const int item = addPending(99.9);
        const QDate day(2024, 3, 12);
        PostingSource broken = pendingSource(item, day);
        // The unknown column makes the update of Pend fail while the debit itself is valid. An
        // atomic posting must then leave no debit behind, whichever write comes first.
        broken.set.insert(QStringLiteral("NoSuchColumn"), 1);
        const Outcome failed = attempt([&] {
            return cashposting::post(church.db(), church.period(), debitOfPending(item, day),
                                     broken);
        });
        QVERIFY(!failed.rule);
        QVERIFY(!failed.text.isEmpty());
        QCOMPARE(debits(), 0);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), item).toBool(), false);
        // The later postings of this test run on the same connection, so the failed one must not
        // leave its transaction open around them.
        QVERIFY(!church.db().inTransaction());

        // A source that the writes would leave open could be posted twice: refused too.
        PostingSource leftOpen = pendingSource(item, day);
        // Only Obs is changed, so Baixa = false would still hold after the update and the item
        // could be posted again. The test accepts either kind of error here, but wants no debit.
        leftOpen.set = {{QStringLiteral("Obs"), QStringLiteral("visto")}};
        QVERIFY(!attempt([&] {
                     return cashposting::post(church.db(), church.period(),
                                              debitOfPending(item, day), leftOpen);
                 }).text.isEmpty());
        QCOMPARE(debits(), 0);
        // Still "urgente" and not "visto": the update of the source was undone along with the
        // debit.
        QCOMPARE(
            church.value(QStringLiteral("SELECT Obs FROM Pend WHERE Cod = ?"), {item}).toString(),
            QStringLiteral("urgente"));

        // The retry posts once; a further retry is refused.
        QVERIFY(attempt([&] {
                    return cashposting::post(church.db(), church.period(),
                                             debitOfPending(item, day), pendingSource(item, day));
                }).text.isEmpty());
        QVERIFY(attempt([&] {
                    return cashposting::post(church.db(), church.period(),
                                             debitOfPending(item, day), pendingSource(item, day));
                }).rule);
        QCOMPARE(debits(), 1);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), item).toBool(), true);
    }

    // The pending item typed on its screen and settled in the same save.
    void rowBeingInsertedIsStoredWithItsDebit() {
        // Here the source is a row that has been typed but not stored, so it has no key yet.
        // postRow() has to save the dataset, take the new Cod and write the debit as one step.
        Dataset pend(church.db());
        pend.setTable(QStringLiteral("Pend"));
        pend.open();
        pend.append();
        pend.setValue(QStringLiteral("Historico"), QStringLiteral("Material de limpeza"));
        pend.setValue(QStringLiteral("Valor"), 35.2);
        pend.setValue(QStringLiteral("CdDepart"), church.deptA);
        pend.setValue(QStringLiteral("DataBaixa"), QDate(2024, 3, 2));
        pend.setValue(QStringLiteral("Baixa"), true);
        const CashEntry debit =
            CashEntry::debit(QDate(2024, 3, 2), Money::fromDouble(35.2),
                             {{QStringLiteral("Historico"), QStringLiteral("Material de limpeza")},
                              {QStringLiteral("CdDepart"), church.deptA}});
        // The typed Baixa is already true, yet the condition asks for false and the posting must
        // go through: the condition concerns the stored state, not the values being saved.
        const PostingResult r = cashposting::postRow(pend, QStringLiteral("Pend"),
                                                     QStringLiteral("Cod"), church.period(), debit,
                                                     {QStringLiteral("Baixa = ?"), {false}, {}});
        // After success the dataset is out of its insert state and stands on the new row, whose
        // Cod matches the returned sourceKey.
        QCOMPARE(pend.state(), Dataset::State::Browse);
        QCOMPARE(pend.value(QStringLiteral("Cod")), r.sourceKey);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), r.sourceKey.toInt()).toBool(), true);
        QCOMPARE(
            church.value(QStringLiteral("SELECT Debito FROM Debitos WHERE Cod = ?"), {r.entryCod})
                .toDouble(),
            35.2);
        QCOMPARE(debits(), 1);
    }

    // An archived item saved again with the box ticked; a failing debit.
    void rowBeingEditedKeepsWhatWasTypedWhenRefused() {
        const int archived = addPending(60, true);
        const int waiting = addPending(70);
        Dataset pend(church.db());
        pend.setTable(QStringLiteral("Pend"));
        pend.setOrder(QStringLiteral("Cod"));
        pend.open();
        const StillOpen stillOpen{QStringLiteral("Baixa = ?"), {false}, {}};

        QVERIFY(pend.locate(QStringLiteral("Cod"), archived));
        pend.setValue(QStringLiteral("Obs"), QStringLiteral("de novo"));
        Outcome o = attempt([&] {
            return cashposting::postRow(pend, QStringLiteral("Pend"), QStringLiteral("Cod"),
                                        church.period(), debitOfPending(archived, {2024, 3, 9}),
                                        stillOpen);
        });
        QVERIFY(o.rule);
        QCOMPARE(o.text, QStringLiteral("Este registro já foi baixado e lançado no caixa, aqui ou "
                                        "em outra estação. Nada foi "
                                        "lançado novamente."));
        QCOMPARE(pend.state(), Dataset::State::Edit);
        QCOMPARE(pend.text(QStringLiteral("Obs")), QStringLiteral("de novo"));
        pend.cancel();

        // The debit cannot be written: the item's save is undone with it.
        QVERIFY(pend.locate(QStringLiteral("Cod"), waiting));
        pend.setValue(QStringLiteral("Baixa"), true);
        pend.setValue(QStringLiteral("DataBaixa"), QDate(2024, 3, 9));
        CashEntry broken = debitOfPending(waiting, {2024, 3, 9});
        broken.columns.insert(QStringLiteral("NoSuchColumn"), 1);
        o = attempt([&] {
            return cashposting::postRow(pend, QStringLiteral("Pend"), QStringLiteral("Cod"),
                                        church.period(), broken, stillOpen);
        });
        QVERIFY(!o.rule);
        QVERIFY(!o.text.isEmpty());
        QCOMPARE(pend.state(), Dataset::State::Edit);
        QCOMPARE(pend.value(QStringLiteral("DataBaixa")).toDate(), QDate(2024, 3, 9));
        QCOMPARE(church.baixa(QStringLiteral("Pend"), waiting).toBool(), false);
        QCOMPARE(debits(), 0);

        // Saved again as it stands: one debit.
        cashposting::postRow(pend, QStringLiteral("Pend"), QStringLiteral("Cod"), church.period(),
                             debitOfPending(waiting, {2024, 3, 9}), stillOpen);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), waiting).toBool(), true);
        QCOMPARE(debits(), 1);
    }

    // Two workstations post the same items at the same moment: one debit each.
    void concurrentPostingsOfOneSourcePostOnce() {
        constexpr int kItems = 12;
        QList<int> items;
        for (int i = 0; i < kItems; ++i)
            items << addPending(10 + i);
        QList<CashEntry> entries;
        for (int item : items)
            entries << debitOfPending(item, QDate(2024, 3, 8));
        const ConnectionSettings settings = church.testDb().settings();
        const CashPeriod period = church.period();

        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        int posted[2] = {0, 0};
        int refused[2] = {0, 0};
        QString error[2];
        const auto workstation = [&](int w) {
            try {
                Database db;
                db.open(settings, false);
                db.setSchema(&treasurySchema());
                ++ready;
                while (!go)
                    std::this_thread::yield();
                for (int i = 0; i < kItems; ++i) {
                    try {
                        cashposting::post(db, period, entries[i],
                                          pendingSource(items[i], QDate(2024, 3, 8)));
                        ++posted[w];
                    } catch (const RuleError& e) {
                        if (e.message() !=
                            QStringLiteral("Este registro já foi baixado e lançado no caixa, aqui "
                                           "ou em outra estação. Nada foi "
                                           "lançado novamente."))
                            throw;
                        ++refused[w];
                    }
                }
            } catch (const std::exception& e) {
                error[w] = QString::fromUtf8(e.what());
            }
        };
        std::thread first(workstation, 0);
        std::thread second(workstation, 1);
        while (ready < 2)
            std::this_thread::yield();
        go = true;
        first.join();
        second.join();
        QVERIFY2(error[0].isEmpty(), qPrintable(error[0]));
        QVERIFY2(error[1].isEmpty(), qPrintable(error[1]));
        QCOMPARE(posted[0] + posted[1], kItems);
        QCOMPARE(refused[0] + refused[1], kItems);
        QCOMPARE(debits(), kItems);
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Pend WHERE Baixa = ?"), {true}),
                 kItems);
    }
};

// Runs the tests without a GUI application, since no widget is used here. The .moc include is
// needed because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(CashPostingTest)
#include "cash_posting_test.moc"
