/*
 * Builds the same three months of books for each data row, breaks them with one SQL statement and
 * checks what checkBooks reports. The books come from the real confirmation, transfer and closing
 * rules, so a row without damage also proves those rules leave nothing to report. Rows name
 * departments and periods by fixed codes, so they depend on the order in which the test body
 * creates them.
 */
#include "book_fixture.h"

#include "closing/month_closing.h"
#include "closing/transfer_rules.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QTest>
#include <memory>

// The books check must stay quiet on sound books and name each kind of
// damage; the other tests rely on it to see what they do not assert.
class BooksCheckTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;
    // Holds a reference to the database reached through `tab`, so it is declared after it and
    // destroyed first.
    std::unique_ptr<Book> book;

    Database& db() { return tab->db(); }

private slots:
    // Qt runs this before each data row, so damage done by one row never reaches the next. The old
    // book goes before the tab it refers to, and the new tab must exist before db() is called.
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

    void namesWhatIsBroken_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("named");
        // Periods: 1 = January 2000 (closed), 2 = February (closed), 3 = March (open).
        // Departments 1 and 2 have rows in every month; 3 only from March.
        QTest::newRow("sound books") << QString() << QString();
        QTest::newRow("a transfer not applied is not counted")
            << "INSERT INTO DepartTrans (CdPeriodo, CdMes, Data, CdDepDebi, CdDepCred, Valor, Blz) "
               "VALUES (3, 3, '2000-03-02', 1, 2, 7, FALSE)"
            << QString();
        // January closes at 100 + 25.50 - 10 = 115.50; this makes it 115.51.
        QTest::newRow("closing balance off by a cent")
            << "UPDATE CaixaFech SET SaldoFim = SaldoFim + 0.01 WHERE CdPeriodo = 1"
            << "Período 1: SaldoFim";
        // Both columns move together, 12 to 11 and 127.50 to 126.50, so the row still adds up by
        // itself and only the credit entries contradict it.
        QTest::newRow("credits total wrong")
            << "UPDATE CaixaFech SET Creditos = Creditos - 1, SaldoFim = SaldoFim - 1 "
               "WHERE CdPeriodo = 2"
            << "Período 2: Creditos";
        QTest::newRow("debits total wrong") << "UPDATE CaixaFech SET Debitos = Debitos + 5, "
                                               "SaldoFim = SaldoFim - 5 WHERE CdPeriodo = 1"
                                            << "Período 1: Debitos";
        QTest::newRow("next month opens with another balance")
            << "UPDATE CaixaFech SET SaldoIni = SaldoIni + 1 WHERE CdPeriodo = 3"
            << "Período 3 abre com";
        QTest::newRow("closed month without the next")
            << "DELETE FROM CaixaFech WHERE CdPeriodo = 3"
            << "Período 2 fechado sem";
        // January's Creditos stays at 25.50 while the credits dated in it now come to 28.50.
        QTest::newRow("a waiting credit dated in a closed month")
            << "INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, CdMinisterio, "
               "Credito, Baixa) VALUES ('2000-01-15', 1, 1, 1, 1, 1, 3, FALSE)"
            << "Período 1: Creditos";
        // B leaves January with 40 - 10 + 5 = 35 but would open February with 37.
        QTest::newRow("department balance not carried")
            << "UPDATE DepartSaldo SET SaldoIni = SaldoIni + 2 WHERE CdPeriodo = 2 AND CdDepart = 2"
            << "Departamento 2: período 2 abre com";
        QTest::newRow("department row of the next month missing")
            << "DELETE FROM DepartSaldo WHERE CdPeriodo = 3 AND CdDepart = 1"
            << "Departamento 1: saldo do período 2 não foi levado";
        QTest::newRow("money from nowhere in a department")
            << "UPDATE DepartSaldo SET SaldoIni = 9 WHERE CdPeriodo = 3 AND CdDepart = 3"
            << "Departamento 3: período 3 abre com 9,00 sem saldo";
        // Only the March credit of 1 is still waiting, so the statement needs no other condition;
        // B's Entradas stays without it.
        QTest::newRow("confirmed credit not in Entradas")
            << "UPDATE Creditos SET Baixa = TRUE WHERE Baixa = FALSE"
            << "Departamento 2, período 3: Entradas";
        QTest::newRow("Saidas without debits")
            << "UPDATE DepartSaldo SET Saidas = 4 WHERE CdPeriodo = 3 AND CdDepart = 3"
            << "Departamento 3, período 3: Saidas 4,00 sem";
        // Changes both transfers, 5 to 6 and 2 to 3, so the expected text names no department or
        // period.
        QTest::newRow("transfer amount changed") << "UPDATE DepartTrans SET Valor = Valor + 1"
                                                 << "TransCred";
        QTest::newRow("TransDebi without transfers")
            << "UPDATE DepartSaldo SET TransDebi = 1 WHERE CdPeriodo = 1 AND CdDepart = 2"
            << "Departamento 2, período 1: TransDebi";
    }
    void namesWhatIsBroken() {
        QFETCH(QString, damage);
        QFETCH(QString, named);
        const int a = book->department(QStringLiteral("A"));
        const int b = book->department(QStringLiteral("B"));
        const int c = book->department(QStringLiteral("C"));
        // The damage statements and expected messages have the codes 1, 2 and 3 written into them;
        // any other numbering would damage or name the wrong department.
        QCOMPARE(c, 3);
        book->start(1, 100, {{a, 60}, {b, 40}});
        book->credit(QDate(2000, 1, 4), a, 25.5);
        book->debit(QDate(2000, 1, 9), b, 10);
        book->confirm();
        Transfers::save(db(),
                        {QDate(2000, 1, 10), a, b, QStringLiteral("x"), Money::fromDouble(5)});
        // Entries must be confirmed before their month closes, and February's can be confirmed
        // only afterwards, since confirm() works on the earliest open period.
        MonthClosing::close(db(), 1, QDate(2000, 1, 31));
        book->credit(QDate(2000, 2, 4), b, 12);
        book->confirm();
        MonthClosing::close(db(), 2, QDate(2000, 2, 29));
        // C has no row in January or February, so it can only open at 0; the row that sets its
        // opening to 9 relies on this gap.
        db().exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni) "
                                 "VALUES (3, 3, ?, 0)"),
                  {c});
        book->credit(QDate(2000, 3, 2), b, 1);  // waiting
        Transfers::save(db(), {QDate(2000, 3, 3), b, c, QStringLiteral("y"), Money::fromDouble(2)});

        if (!damage.isEmpty()) {
            // Booleans are 0/1 on SQLite.
            if (db().engine() == Engine::SQLite)
                damage.replace(QLatin1String("TRUE"), QLatin1String("1"))
                    .replace(QLatin1String("FALSE"), QLatin1String("0"));
            db().exec(damage);
        }
        const QStringList problems = checkBooks(db());
        if (named.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
            return;
        }
        // One damage can raise several problems: lowering January's SaldoFim to 110.50 also breaks
        // the match with February's opening of 115.50. It is enough that one of them contains the
        // expected text.
        bool found = false;
        for (const QString& p : problems)
            found = found || p.contains(named);
        QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1\" among:\n%2")
                                       .arg(named, problems.join(QLatin1Char('\n')))));
    }
};

QTEST_GUILESS_MAIN(BooksCheckTest)
#include "books_check_test.moc"
