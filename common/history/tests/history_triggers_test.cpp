// The engine's own history of a small table: what each insert, change and
// removal leaves, who is named, and the refusal to change the history.
#include "history/history_triggers.h"
#include "history/history_session.h"
#include "history/history_values.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"

#include <QSqlQuery>
#include <QTest>

namespace {

struct Row {
    QString user, workstation, table, operation, column, before, after;
    int key = 0;
};

QList<Row> history(Database& db) {
    QList<Row> rows;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT Usuario, Estacao, Tabela, Operacao, Campo, "
                               "Antes, Depois, Chave FROM HistAlteracao ORDER BY Cod"));
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                     q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                     q.value(6).toString(), q.value(7).toInt()});
    return rows;
}

TableDef entries() {
    using namespace zvcol;
    return table("Lanc",
                 {autoNumber("Cod"), date("Data"), dbl("Valor"), text("Obs", 30), yesNo("Baixa")});
}

}  // namespace

class HistoryTriggersTest : public QObject {
    Q_OBJECT

    TestDatabase tdb_;
    Schema schema_;

    Database& fresh(const QList<HistoryTriggers::Tracked>& tracked) {
        Database& db = tdb_.open();
        schema_ = Schema();
        schema_.add(entries());
        schema_.add(HistoryTriggers::historyTable());
        createTable(db, entries());
        HistoryTriggers::createHistory(db);
        HistoryTriggers::track(db, tracked, &schema_);
        return db;
    }
    static HistoryTriggers::Tracked lanc() {
        HistoryTriggers::Tracked t;
        t.table = QStringLiteral("Lanc");
        return t;
    }

private slots:
    void insertChangeAndRemovalAreRecordedWithTheSession() {
        Database& db = fresh({lanc()});
        HistorySession::start(db, QStringLiteral("tesoureiro"), QStringLiteral("Sala 2"));
        const int cod =
            db.insertReturning(QStringLiteral("INSERT INTO Lanc (Data, Valor, Obs, Baixa) "
                                              "VALUES (?, ?, ?, ?)"),
                               {QDate(2024, 3, 15), 10.5, QStringLiteral("a=b"), false},
                               QStringLiteral("Cod"))
                .toInt();
        // A change of two columns and one that changes nothing.
        db.exec(QStringLiteral("UPDATE Lanc SET Valor = ?, Baixa = ?, Obs = Obs WHERE Cod = ?"),
                {20.0, true, cod});
        db.exec(QStringLiteral("UPDATE Lanc SET Valor = Valor WHERE Cod = ?"), {cod});
        db.exec(QStringLiteral("DELETE FROM Lanc WHERE Cod = ?"), {cod});

        const QList<Row> rows = history(db);
        QCOMPARE(rows.size(), 4);
        for (const Row& r : rows) {
            QCOMPARE(r.user, QStringLiteral("tesoureiro"));
            QCOMPARE(r.workstation, QStringLiteral("Sala 2"));
            QCOMPARE(r.table, QStringLiteral("Lanc"));
            QCOMPARE(r.key, cod);
        }
        QCOMPARE(rows[0].operation, QStringLiteral("Inclusão"));
        QVERIFY(rows[0].column.isEmpty());
        QCOMPARE(HistoryValues::shownLines(&schema_, QStringLiteral("Lanc"), rows[0].after),
                 QStringLiteral("Data: 15/03/2024; Valor: 10,50; Obs: a=b; Baixa: Não"));
        QCOMPARE(rows[1].operation, QStringLiteral("Alteração"));
        QCOMPARE(rows[1].column, QStringLiteral("Valor"));
        QCOMPARE(
            HistoryValues::shown(&schema_, QStringLiteral("Lanc"), rows[1].column, rows[1].before),
            QStringLiteral("10,50"));
        QCOMPARE(
            HistoryValues::shown(&schema_, QStringLiteral("Lanc"), rows[1].column, rows[1].after),
            QStringLiteral("20,00"));
        QCOMPARE(rows[2].column, QStringLiteral("Baixa"));
        QCOMPARE(
            HistoryValues::shown(&schema_, QStringLiteral("Lanc"), rows[2].column, rows[2].after),
            QStringLiteral("Sim"));
        QCOMPARE(rows[3].operation, QStringLiteral("Remoção"));
        QVERIFY(rows[3].after.isEmpty());
        QCOMPARE(HistoryValues::shownLines(&schema_, QStringLiteral("Lanc"), rows[3].before),
                 QStringLiteral("Data: 15/03/2024; Valor: 20,00; Obs: a=b; Baixa: Sim"));
    }

    // A connection opened after the login (another one, or the same opened
    // again after a restore) names the same user and workstation.
    void aLaterConnectionNamesTheSameSession() {
        Database& db = fresh({lanc()});
        HistorySession::start(db, QStringLiteral("ana maria"), QStringLiteral("Sala\t2 -c x=y"));
        Database later;
        later.open(tdb_.settings(), false);
        later.exec(QStringLiteral("INSERT INTO Lanc (Valor) VALUES (?)"), {7.0});
        const QList<Row> rows = history(later);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].user, QStringLiteral("ana maria"));
        QCOMPARE(rows[0].workstation, QStringLiteral("Sala\t2 -c x=y"));
    }

    // A change rolled back leaves no history: it is written in the same
    // transaction.
    void aRolledBackChangeLeavesNoHistory() {
        Database& db = fresh({lanc()});
        {
            Transaction t(db);
            db.exec(QStringLiteral("INSERT INTO Lanc (Valor) VALUES (?)"), {5.0});
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM HistAlteracao")).toInt(), 0);
    }

    // Who and when only: the removal and the situation, never the text.
    void onlyTheChosenOperationsAndColumns() {
        HistoryTriggers::Tracked t = lanc();
        t.inserts = true;
        t.insertColumns = {};
        t.updateColumns = {QStringLiteral("Baixa")};
        t.deletes = false;
        Database& db = fresh({t});
        db.exec(QStringLiteral("INSERT INTO Lanc (Valor, Obs) VALUES (?, ?)"),
                {5.0, QStringLiteral("segredo")});
        db.exec(QStringLiteral("UPDATE Lanc SET Obs = ?"), {QStringLiteral("outro segredo")});
        db.exec(QStringLiteral("UPDATE Lanc SET Baixa = ?"), {true});
        db.exec(QStringLiteral("DELETE FROM Lanc"));
        const QList<Row> rows = history(db);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].operation, QStringLiteral("Inclusão"));
        QVERIFY(rows[0].after.isEmpty());
        QCOMPARE(rows[1].column, QStringLiteral("Baixa"));
        const QString all = db.scalar(QStringLiteral("SELECT count(*) FROM HistAlteracao WHERE "
                                                     "Antes LIKE ? OR Depois LIKE ?"),
                                      {QStringLiteral("%segredo%"), QStringLiteral("%segredo%")})
                                .toString();
        QCOMPARE(all, QStringLiteral("0"));
    }

    void theEngineRefusesToChangeOrRemoveTheHistory_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("change") << QStringLiteral("UPDATE HistAlteracao SET Depois = 'x'");
        QTest::newRow("removal") << QStringLiteral("DELETE FROM HistAlteracao");
        QTest::newRow("removal of one")
            << QStringLiteral("DELETE FROM HistAlteracao WHERE Cod = 1");
    }
    void theEngineRefusesToChangeOrRemoveTheHistory() {
        QFETCH(QString, sql);
        Database& db = fresh({lanc()});
        db.exec(QStringLiteral("INSERT INTO Lanc (Valor) VALUES (?)"), {5.0});
        try {
            db.exec(sql);
            QFAIL("the engine let the history change");
        } catch (const DbError& e) {
            QVERIFY2(e.detail().contains(QStringLiteral(
                         "O histórico de alterações não pode ser alterado nem removido.")) ||
                         e.text().contains(QStringLiteral(
                             "O histórico de alterações não pode ser alterado nem removido.")),
                     qPrintable(e.text() + QLatin1Char('\n') + e.detail()));
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM HistAlteracao WHERE Depois LIKE ?"),
                           {QStringLiteral("Valor=5%")})
                     .toInt(),
                 1);
    }
};

QTEST_GUILESS_MAIN(HistoryTriggersTest)
#include "history_triggers_test.moc"
