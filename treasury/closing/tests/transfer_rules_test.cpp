#include "book_fixture.h"

#include "closing/transfer_rules.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QTest>
#include <memory>

namespace {
Money reais(double value) {
    return Money::fromDouble(value);
}
}  // namespace

class TransferRulesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;
    // Built from the Database reached through tab, so it is released before tab, here by
    // declaration order and in init() and cleanup() by hand.
    std::unique_ptr<Book> book;
    const int mar = Book::period(2024, 3);
    int louvor = 0, jovens = 0, obras = 0;

    Database& db() { return tab->db(); }
    QDate day(int d) const { return QDate(2024, 3, d); }
    Money balanceOf(int dept) { return Transfers::balance(db(), mar, dept); }

private slots:
    // March 2024: Louvor has 100,00, Jovens 200,00 less 150,00 of confirmed
    // debits; Obras has no balance row yet.
    void init() {
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        book = std::make_unique<Book>(db());
        louvor = book->department(QStringLiteral("Louvor"));
        jovens = book->department(QStringLiteral("Jovens"));
        obras = book->department(QStringLiteral("Obras"));
        // Obras is left out of the opening balances, which is what leaves it without a row. The
        // two amounts add up to the cash balance of 300.
        book->start(mar, 300, {{louvor, 100}, {jovens, 200}});
        book->debit(day(4), jovens, 150);
        // Without this the debit would still be waiting and Jovens would have 200 to give instead
        // of 50.
        book->confirm();
    }
    void cleanup() {
        book.reset();
        tab.reset();
    }

    void balancesShownBesideEachDepartment() {
        QCOMPARE(balanceOf(jovens).format(), QStringLiteral("50,00"));
        // A waiting debit is not in the balance yet.
        book->debit(day(5), jovens, 20);
        QCOMPARE(balanceOf(jovens).format(), QStringLiteral("50,00"));
        // A department without a balance row counts as zero and is not an error.
        QCOMPARE(balanceOf(obras), Money());
        // The forecasts are plain arithmetic on the shown balance: 50 - 30 = 20 for the giver and
        // 50 + 30 = 80 for the receiver. With no amount typed the balance stays at 50.
        QCOMPARE(Transfers::givingForecast(reais(50), reais(30)).format(), QStringLiteral("20,00"));
        QCOMPARE(Transfers::receivingForecast(reais(50), reais(30)).format(),
                 QStringLiteral("80,00"));
        QCOMPARE(Transfers::givingForecast(reais(50), std::nullopt).format(),
                 QStringLiteral("50,00"));
    }

    void refusesInOrderAndWritesNothing_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        const QDate ok(2024, 3, 10);
        // Department numbers 1 (Louvor), 2 (Jovens), 3 (Obras) of a fresh database.
        QTest::newRow("no date") << QDate() << 0 << 0 << QString() << 0.0
                                 << QStringLiteral("Qual é a Data?") << Transfers::FieldData;
        QTest::newRow("before the period")
            << QDate(2024, 2, 29) << 1 << 2 << QStringLiteral("x") << 10.0
            << QStringLiteral("Data fora do período! Coloque uma data válida!")
            << Transfers::FieldData;
        QTest::newRow("after the period")
            << QDate(2024, 4, 1) << 1 << 2 << QStringLiteral("x") << 10.0
            << QStringLiteral("Data fora do período! Coloque uma data válida!")
            << Transfers::FieldData;
        QTest::newRow("no amount")
            << ok << 0 << 0 << QString() << 0.0
            << QStringLiteral("O Valor de Movimento deve ser maior que ZERO!")
            << Transfers::FieldValor;
        QTest::newRow("no giving department")
            << ok << -1 << 2 << QString() << 10.0
            << QStringLiteral("Qual o Departemto para Débito?") << Transfers::FieldDebi;
        QTest::newRow("no receiving department")
            << ok << 1 << 0 << QString() << 10.0
            << QStringLiteral("Qual o Departemto para Crédito?") << Transfers::FieldCred;
        QTest::newRow("same department")
            << ok << 1 << 1 << QString() << 10.0
            << QStringLiteral("O Departamento de Débito não pode ser o mesmo de Crédito!")
            << Transfers::FieldCred;
        QTest::newRow("no reason")
            << ok << 1 << 2 << QStringLiteral("  ") << 10.0
            << QStringLiteral("Qual o motivo da transferência?") << Transfers::FieldMotivo;
        QTest::newRow("a cent more than the balance")
            << ok << 1 << 2 << QStringLiteral("Ajuda") << 100.01
            << QStringLiteral("Saldo Insuficiente para concluir transferência?")
            << Transfers::FieldValor;
        QTest::newRow("confirmed debits leave too little")
            << ok << 2 << 1 << QStringLiteral("Ajuda") << 50.01
            << QStringLiteral("Saldo Insuficiente para concluir transferência?")
            << Transfers::FieldValor;
        QTest::newRow("giving department without a row")
            << ok << 3 << 1 << QStringLiteral("Ajuda") << 1.0
            << QStringLiteral("Saldo Insuficiente para concluir transferência?")
            << Transfers::FieldValor;
    }
    void refusesInOrderAndWritesNothing() {
        QFETCH(QDate, date);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, motivo);
        QFETCH(double, valor);
        QFETCH(QString, message);
        QFETCH(QString, field);
        QCOMPARE(obras, 3);
        const QString before = book->dump();
        TransferInput t{date, from < 0 ? std::nullopt : std::optional(from), to, motivo,
                        valor > 0 ? std::optional(reais(valor)) : std::nullopt};
        try {
            Transfers::save(db(), t);
            QFAIL("the transfer was saved");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.field(), field);
        }
        QCOMPARE(book->dump(), before);
    }

    void theWholeBalanceCanBeGiven() {
        // Uses both limits at once: the last day of the period and an amount equal to the balance,
        // leaving Louvor at zero.
        const int cod = Transfers::save(
            db(), {day(31), louvor, obras, QStringLiteral("Reforma do templo"), reais(100)});
        QCOMPARE(balanceOf(louvor), Money());
        QCOMPARE(balanceOf(obras).format(), QStringLiteral("100,00"));
        QSqlQuery q = db().exec(QStringLiteral("SELECT CdPeriodo, CdMes, CdDepDebi, CdDepCred, "
                                               "Motivo, Valor, Blz FROM DepartTrans WHERE Cod = ?"),
                                {cod});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), mar);
        // The month is stored by its number within the year, next to the period it belongs to.
        QCOMPARE(q.value(1).toInt(), 3);
        QCOMPARE(q.value(2).toInt(), louvor);
        QCOMPARE(q.value(3).toInt(), obras);
        QCOMPARE(q.value(4).toString(), QStringLiteral("Reforma do templo"));
        QCOMPARE(q.value(5).toDouble(), 100.0);
        QVERIFY(q.value(6).toBool());
        // Obras had no balance row: it got one, with the transfer in it.
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND CdDepart = ? AND SaldoIni = 0"),
                             {mar, obras}),
                 1);
        // A second transfer adds to the first.
        Transfers::save(db(), {day(31), obras, jovens, QStringLiteral("Volta"), reais(0.1)});
        QCOMPARE(book->money(QStringLiteral("SELECT TransCred FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND CdDepart = ?"),
                             {mar, jovens})
                     .format(),
                 QStringLiteral("0,10"));
        // 100,00 received less the 0,10 given back leaves 99,90, so a department that started
        // without a row can give in turn.
        QCOMPARE(balanceOf(obras).format(), QStringLiteral("99,90"));
        VERIFY_BOOKS(db());
    }

    void aFailureMidwayChangesNothing() {
        // Refuses the transfer's own row whenever its amount is above zero, which 10 is. Changes
        // to the balances must not remain when that row cannot be written.
        book->failOn(QStringLiteral("DepartTrans"), QStringLiteral("INSERT"),
                     QStringLiteral("NEW.Valor > 0"));
        const QString before = book->dump();
        QVERIFY_THROWS_EXCEPTION(DbError, Transfers::save(db(), {day(8), louvor, jovens,
                                                                 QStringLiteral("x"), reais(10)}));
        QCOMPARE(book->dump(), before);
    }

    void twoWorkstationsCannotOverdrawTogether() {
        const QDate d = day(12);
        // Held in locals so that the work run for both stations does not read the fixture's
        // members.
        const int from = louvor, to = jovens;
        // Each station tries to give 60 of the 100. Either transfer fits alone, but both would
        // take Louvor to -20, so the balance check and the write must not interleave.
        const QStringList outcome = atTheSameTime(tdb.settings(), [&](Database& station) {
            Transfers::save(station, {d, from, to, QStringLiteral("Ajuda"), reais(60)});
        });
        // An empty text stands for a station that succeeded, the others carry the error message.
        // Which station wins is left open.
        QCOMPARE(outcome.count(QString()), 1);
        QVERIFY2(
            outcome.contains(QStringLiteral("Saldo Insuficiente para concluir transferência?")),
            qPrintable(outcome.join('|')));
        QCOMPARE(balanceOf(louvor).format(), QStringLiteral("40,00"));
        VERIFY_BOOKS(db());
    }
};

// The rules use no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TransferRulesTest)
#include "transfer_rules_test.moc"
