// Reading OFX and CSV statements and importing their lines.

#include "bank_fixture.h"
#include "statement_samples.h"

#include "bank/csv_statement.h"
#include "bank/ofx_reader.h"
#include "bank/statement_amount.h"
#include "bank/statement_file.h"
#include "bank/statement_import.h"
#include "data/db_error.h"
#include "data/testing/fifo_guard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using banktest::Church;

namespace {

bool sameLines(const StatementLines& a, const StatementLines& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).date != b.at(i).date || a.at(i).amount != b.at(i).amount ||
            a.at(i).fitId != b.at(i).fitId || a.at(i).memo != b.at(i).memo ||
            a.at(i).checkNumber != b.at(i).checkNumber)
            return false;
    return true;
}

QString readError(const std::function<void()>& read) {
    try {
        read();
    } catch (const RuleError& e) {
        return e.message();
    }
    return QString();
}

}  // namespace

class StatementImportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. The tests that count all
    // of BanMov rely on starting without movements left by an earlier one.
    void init() { church.open(); }

    void readsBothFormsOfOfx() {
        const StatementLines sgml = Ofx::read(banktest::sgmlOfx());
        QCOMPARE(sgml.size(), 3);
        // The file says 20240305120000[-3:BRT]; only the calendar day is kept.
        QCOMPARE(sgml.at(0).date, QDate(2024, 3, 5));
        QCOMPARE(sgml.at(0).amount, Money::fromDouble(1500));
        QCOMPARE(sgml.at(0).fitId, QStringLiteral("2024030501"));
        QCOMPARE(sgml.at(0).checkNumber, QStringLiteral("000101"));
        // Covers two decodings at once: the Windows-1252 bytes 0xD3 and 0xCD become Ó and Í, and
        // the entity &amp; becomes a plain ampersand.
        QCOMPARE(sgml.at(0).memo, QStringLiteral("DEPÓSITO DÍZIMO & OFERTAS"));
        QCOMPARE(sgml.at(1).amount, Money::fromDouble(-12.5));
        QCOMPARE(sgml.at(1).memo, QStringLiteral("TARIFA PACOTE SERVIÇOS"));

        const StatementLines xml = Ofx::read(banktest::xmlOfx());
        QCOMPARE(xml.size(), 2);
        // This sample writes 250,75 and -1.234,56, with a decimal comma and a dot for thousands,
        // while the SGML one writes 1500.00. The reader has to accept both forms.
        QCOMPARE(xml.at(0).amount, Money::fromDouble(250.75));
        // This transaction has no MEMO element, so the memo comes from NAME.
        QCOMPARE(xml.at(0).memo, QStringLiteral("Oferta missionária"));
        QCOMPARE(xml.at(1).amount, Money::fromDouble(-1234.56));
        QCOMPARE(xml.at(1).memo, QStringLiteral("Conta de água é luz"));
    }

    void refusesWhatIsNoStatement_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("not ofx") << QByteArray("Data;Valor\n01/03/2024;5,00\n")
                                 << QStringLiteral("O arquivo escolhido não é um extrato OFX!");
        QTest::newRow("no amount")
            << QByteArray(
                   "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>20240301<FITID>1</STMTTRN>"
                   "</BANKTRANLIST></OFX>")
            << QStringLiteral("Lançamento 1 do extrato sem valor válido(a). Nada foi importado.");
        QTest::newRow("bad date")
            << QByteArray(
                   "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>2024<TRNAMT>5</STMTTRN>"
                   "</BANKTRANLIST></OFX>")
            << QStringLiteral("Lançamento 1 do extrato sem data válido(a). Nada foi importado.");
    }
    void refusesWhatIsNoStatement() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            Ofx::read(file);
            QFAIL("read");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
    }

    // A statement cut at any byte is refused, or (when all that was cut is
    // the blank after its closing tag) read exactly as the whole file.
    void aStatementCutAnywhereIsRefusedOrReadWhole_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("ofx 1, three transactions") << banktest::sgmlOfx();
        QTest::newRow("ofx 2") << banktest::xmlOfx();
    }
    void aStatementCutAnywhereIsRefusedOrReadWhole() {
        QFETCH(QByteArray, file);
        const StatementLines whole = Ofx::read(file);
        const qsizetype closed = file.toUpper().lastIndexOf("</OFX>") + 6;
        int refused = 0;
        for (qsizetype cut = 0; cut < file.size(); ++cut) {
            const QByteArray part = file.left(cut);
            StatementLines lines;
            const QString error = readError([&] { lines = Ofx::read(part); });
            if (error.isEmpty()) {
                QVERIFY2(cut >= closed, qPrintable(QStringLiteral("cut at %1 was read").arg(cut)));
                QVERIFY2(sameLines(lines, whole), qPrintable(QString::number(cut)));
            } else {
                QVERIFY2(cut < closed, qPrintable(error));
                ++refused;
            }
        }
        QCOMPARE(refused, int(closed));
        // Cut inside the last amount ("<TRNAMT>99.9" of 99.90): the reason is given.
        const qsizetype lastAmount = file.lastIndexOf("<TRNAMT>") + 10;
        QVERIFY(readError([&] {
                    Ofx::read(file.left(lastAmount));
                }).startsWith(QStringLiteral("O extrato está incompleto: ")));
    }

    void amountsAreReadWholeOrRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("units");  // -1: unreadable, -2: beyond the books
        QTest::newRow("ofx") << "-35.50" << qint64(-355000);
        QTest::newRow("plus") << "+1500.5" << qint64(15005000);
        QTest::newRow("comma") << "250,75" << qint64(2507500);
        QTest::newRow("thousands") << "-1.234,56" << qint64(-12345600);
        QTest::newRow("thousands with dot decimals") << "1,234.56" << qint64(12345600);
        QTest::newRow("whole") << "1234" << qint64(12340000);
        QTest::newRow("largest") << "999999999999.99" << qint64(9999999999999900);
        QTest::newRow("above the largest by a fraction of a cent")
            << "999999999999.9999" << qint64(-2);
        QTest::newRow("largest written") << "999.999.999.999,99" << qint64(9999999999999900);
        QTest::newRow("cut after the comma") << "100," << qint64(-1);
        QTest::newRow("only a sign") << "-" << qint64(-1);
        QTest::newRow("letters") << "12a" << qint64(-1);
        QTest::newRow("exponent") << "1e5" << qint64(-1);
        QTest::newRow("two decimal points") << "1.2.3" << qint64(-1);
        QTest::newRow("bad grouping") << "1,234,56" << qint64(-1);
        QTest::newRow("13 digits") << "1000000000000.00" << qint64(-2);
        QTest::newRow("the wrapping amount") << "99.999.999.999.999,99" << qint64(-2);
    }
    void amountsAreReadWholeOrRefused() {
        QFETCH(QString, text);
        QFETCH(qint64, units);
        Money m;
        const StatementAmount::Reading r = StatementAmount::read(text, &m);
        if (units == -1)
            QCOMPARE(r, StatementAmount::Reading::Unreadable);
        else if (units == -2)
            QCOMPARE(r, StatementAmount::Reading::TooLarge);
        else {
            QCOMPARE(r, StatementAmount::Reading::Ok);
            QCOMPARE(m.units(), units);
        }
    }

    void anAmountBeyondTheBooksNamesItsLine() {
        QCOMPARE(
            readError([] {
                Ofx::read(
                    "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>20240301<TRNAMT>5"
                    "</STMTTRN><STMTTRN><DTPOSTED>20240302<TRNAMT>1000000000000.00"
                    "</STMTTRN></BANKTRANLIST></OFX>");
            }),
            QStringLiteral(
                "Lançamento 2 do extrato: valor acima de 999.999.999.999,99. Nada foi importado."));
        QCOMPARE(readError([] {
                     CsvStatement::read("01/03/2024;a;5,00\n02/03/2024;b;9.999.999.999.999,00\n",
                                        CsvLayout{});
                 }),
                 QStringLiteral(
                     "Linha 2 do extrato: valor acima de 999.999.999.999,99. Nada foi importado."));
    }

    // A CSV has no closing tag: a last line left without its line end is
    // taken only when it plainly ends whole; no cut imports a wrong amount.
    void aCsvCutAnywhereNeverGivesAWrongAmount() {
        QByteArray file = banktest::csvStatement();
        file.replace("\n\n", "\n");
        CsvLayout layout;
        layout.headerLines = 1;
        const StatementLines whole = CsvStatement::read(file, layout);
        for (qsizetype cut = 0; cut <= file.size(); ++cut) {
            StatementLines lines;
            const QString error =
                readError([&] { lines = CsvStatement::read(file.left(cut), layout); });
            if (!error.isEmpty())
                continue;
            QVERIFY2(lines.size() <= whole.size(), qPrintable(QString::number(cut)));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QCOMPARE(lines.at(i).date, whole.at(i).date);
                QCOMPARE(lines.at(i).amount, whole.at(i).amount);
            }
        }
        // "-8,90" cut to "-8,9" or "-8": refused, naming the line.
        QCOMPARE(
            readError([&] { CsvStatement::read(file.left(file.size() - 2), layout); }),
            QStringLiteral(
                "O extrato está incompleto: a linha 4, a última, termina no meio de um campo. "
                "O arquivo parece ter sido cortado ao ser baixado ou copiado; baixe-o novamente "
                "do banco. Nada foi importado."));
        QCOMPARE(
            readError([&] { CsvStatement::read(file.left(file.size() - 4), layout); }),
            QStringLiteral(
                "O extrato está incompleto: a linha 4, a última, termina no meio de um campo. "
                "O arquivo parece ter sido cortado ao ser baixado ou copiado; baixe-o novamente "
                "do banco. Nada foi importado."));
        // The same line whole without its line end is read.
        QCOMPARE(CsvStatement::read(file.left(file.size() - 1), layout).size(), 3);
    }

    // Only regular files are read, and none beyond the limit.
    void onlyRegularStatementFilesAreRead() {
        QTemporaryDir dir;
        FifoGuard fifo(dir.filePath(QStringLiteral("extrato.ofx")));
        QVERIFY(fifo.made());
        const QString fifoError = readError([&] { StatementFile::read(fifo.path()); });
        QVERIFY(!fifo.readerWaited());
        QCOMPARE(fifoError,
                 QStringLiteral(
                     "\"%1\" não é um arquivo de extrato: escolha o arquivo baixado do banco.")
                     .arg(fifo.path()));
        QCOMPARE(
            readError([] { StatementFile::read(QStringLiteral("/dev/zero")); }),
            QStringLiteral(
                "\"/dev/zero\" não é um arquivo de extrato: escolha o arquivo baixado do banco."));
        QCOMPARE(readError([&] { StatementFile::read(dir.path()); }),
                 QStringLiteral(
                     "\"%1\" não é um arquivo de extrato: escolha o arquivo baixado do banco.")
                     .arg(dir.path()));
        const QString missing = dir.filePath(QStringLiteral("nada.ofx"));
        QCOMPARE(readError([&] { StatementFile::read(missing); }),
                 QStringLiteral("Não foi possível ler o arquivo \"%1\"!").arg(missing));

        const QString huge = dir.filePath(QStringLiteral("enorme.csv"));
        {
            QFile f(huge);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(StatementFile::kLargestBytes + 1));  // sparse: nothing written
        }
        QCOMPARE(
            readError([&] { StatementFile::read(huge); }),
            QStringLiteral(
                "O arquivo \"%1\" é grande demais para um extrato (mais de 20 MB). Baixe do banco "
                "o extrato de um mês só.")
                .arg(huge));
        const QString fine = dir.filePath(QStringLiteral("certo.ofx"));
        {
            QFile f(fine);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(banktest::sgmlOfx());
        }
        QCOMPARE(StatementFile::read(fine), banktest::sgmlOfx());
    }

    // "Cancelar" during the read or the import: nothing is added.
    void aCancelledReadOrImportAddsNothing() {
        QByteArray csv;
        for (int i = 0; i < 5000; ++i)
            csv += "05/03/2024;Oferta " + QByteArray::number(i) + ";1,00\n";
        int calls = 0;
        QCOMPARE(readError([&] {
                     CsvStatement::read(csv, CsvLayout{},
                                        [&](qint64, qint64) { return ++calls < 2; });
                 }),
                 ImportCancelled::text());
        QCOMPARE(calls, 2);
        const StatementLines lines = CsvStatement::read(csv, CsvLayout{});
        QCOMPARE(lines.size(), 5000);
        const BankPeriod march = church.openPeriod(church.mainAccount);
        qint64 lastDone = 0;
        QCOMPARE(readError([&] {
                     StatementImport::import(church.db(), march, lines, church.creditHistory,
                                             church.debitHistory, [&](qint64 d, qint64 total) {
                                                 lastDone = d;
                                                 return total == 5000 && d < 1000;
                                             });
                 }),
                 ImportCancelled::text());
        QCOMPARE(lastDone, 1000);
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanMov")), 0);
        QCOMPARE(StatementImport::import(church.db(), march, lines, church.creditHistory,
                                         church.debitHistory, [](qint64, qint64) { return true; })
                     .added,
                 5000);
    }

    void readsCsvWithTheAccountsColumns() {
        CsvLayout layout;
        layout.headerLines = 1;
        const StatementLines lines = CsvStatement::read(banktest::csvStatement(), layout);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).memo, QStringLiteral("Depósito; envelope"));
        QCOMPARE(lines.at(0).amount, Money::fromDouble(100));
        QVERIFY(lines.at(0).fitId != lines.at(1).fitId);
        QCOMPARE(lines.at(2).amount, Money::fromDouble(-8.9));
        // Columns in another order, kept for the account.
        layout = CsvLayout{3, 1, 2, QLatin1Char(','), 0};
        CsvStatement::saveLayout(church.db(), church.mainAccount, layout);
        const CsvLayout kept = *CsvStatement::layoutOf(church.db(), church.mainAccount);
        QCOMPARE(kept.dateColumn, 3);
        QCOMPARE(kept.separator, QLatin1Char(','));
        const StatementLines other =
            CsvStatement::read("\"Oferta\",\"1.500,00\",01/03/2024\n", kept);
        QCOMPARE(other.at(0).amount, Money::fromDouble(1500));
        QCOMPARE(other.at(0).date, QDate(2024, 3, 1));
        try {
            CsvStatement::read("Oferta,abc,01/03/2024\n", kept);
            QFAIL("read");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Linha 1 do extrato: valor inválido(a). Nada foi importado."));
        }
    }

    void importingTheSameFileTwiceAddsNothingTheSecondTime() {
        const BankPeriod march = church.openPeriod(church.mainAccount);
        const StatementLines lines = Ofx::read(banktest::sgmlOfx());
        // The period is March, so the line dated 2 April is marked OutsidePeriod while the other
        // two are New.
        QList<StatementImport::MarkedLine> marked =
            StatementImport::mark(church.db(), march, lines);
        QCOMPARE(marked.at(0).state, StatementImport::LineState::New);
        QCOMPARE(marked.at(1).state, StatementImport::LineState::New);
        QCOMPARE(marked.at(2).state, StatementImport::LineState::OutsidePeriod);

        // The April line is left out because import() refuses a whole batch that contains a line
        // outside the period.
        const StatementLines chosen{lines.at(0), lines.at(1)};
        StatementImport::Result r = StatementImport::import(
            church.db(), march, chosen, church.creditHistory, church.debitHistory);
        QCOMPARE(r.added, 2);
        QCOMPARE(church
                     .value(QStringLiteral("SELECT Obs FROM BanMov WHERE FitId = ?"),
                            {QStringLiteral("2024030501")})
                     .toString(),
                 QStringLiteral("DEPÓSITO DÍZIMO & OFERTAS"));
        // The sign of the amount selects the column: -12.50 in the file is stored as a positive
        // 12.5 in Debito.
        QCOMPARE(church
                     .value(QStringLiteral("SELECT Debito FROM BanMov WHERE FitId = ?"),
                            {QStringLiteral("2024031002")})
                     .toDouble(),
                 12.5);
        const BankTotals totals = BankPeriods::openTotals(church.db(), march);
        QCOMPARE(totals.credits, Money::fromDouble(1500));
        QCOMPARE(totals.debits, Money::fromDouble(12.5));

        marked = StatementImport::mark(church.db(), march, lines);
        QCOMPARE(marked.at(0).state, StatementImport::LineState::AlreadyPresent);
        QCOMPARE(marked.at(1).state, StatementImport::LineState::AlreadyPresent);
        r = StatementImport::import(church.db(), march, chosen, church.creditHistory,
                                    church.debitHistory);
        // Lines already stored are counted as skipped and raise no error, so the table still holds
        // two rows.
        QCOMPARE(r.added, 0);
        QCOMPARE(r.skipped, 2);
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanMov")), 2);
        VERIFY_BANK(church.db());
    }

    void aCsvImportedTwiceKeepsItsRepeatedLinesOnce() {
        const BankPeriod march = church.openPeriod(church.mainAccount);
        CsvLayout layout;
        layout.headerLines = 1;
        const StatementLines lines = CsvStatement::read(banktest::csvStatement(), layout);
        // All three are added, including both identical offerings, because repeats within one file
        // are separate movements.
        QCOMPARE(StatementImport::import(church.db(), march, lines, church.creditHistory,
                                         church.debitHistory)
                     .added,
                 3);
        QCOMPARE(StatementImport::import(church.db(), march, lines, church.creditHistory,
                                         church.debitHistory)
                     .added,
                 0);
        // Two offerings of 100 make 200. Had the second import added them again, the credits would
        // be 400.
        QCOMPARE(BankPeriods::openTotals(church.db(), march).credits, Money::fromDouble(200));
    }

    void aHandEnteredMovementIsMarkedPresent() {
        // Same day and amount as the fee in the sample, entered without a bank id, so the match
        // cannot depend on FitId alone.
        church.addMovement(church.mainAccount, QDate(2024, 3, 10), 0, 12.5);
        const BankPeriod march = church.openPeriod(church.mainAccount);
        const auto marked =
            StatementImport::mark(church.db(), march, Ofx::read(banktest::sgmlOfx()));
        QCOMPARE(marked.at(0).state, StatementImport::LineState::New);
        QCOMPARE(marked.at(1).state, StatementImport::LineState::AlreadyPresent);
    }

    void aRefusedImportWritesNothing() {
        const BankPeriod march = church.openPeriod(church.mainAccount);
        const StatementLines lines = Ofx::read(banktest::sgmlOfx());
        try {
            StatementImport::import(church.db(), march, lines, church.creditHistory,
                                    church.debitHistory);
            QFAIL("imported a line of April into March");
        } catch (const RuleError&) {
        }
        try {
            StatementImport::import(church.db(), march, {lines.at(1)}, church.creditHistory, 0);
            QFAIL("imported a debit without a history");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Escolha o histórico dos débitos importados!"));
        }
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanMov")), 0);
    }

private:
    Church church;
};

// Runs the class from a caller's own main; qExec returns the number of failed tests, so 0 means
// success.
int runStatementImportTests(int argc, char** argv) {
    StatementImportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statement_import_test.moc"
