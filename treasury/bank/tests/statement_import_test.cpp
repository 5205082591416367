// Reading OFX and CSV statements and importing their lines.

#include "bank_fixture.h"
#include "statement_samples.h"

#include "bank/csv_statement.h"
#include "bank/ofx_reader.h"
#include "bank/statement_import.h"
#include "data/db_error.h"

#include <QtTest>

using banktest::Church;

// Checks the path of a bank statement from raw bytes to rows in BanMov. The OFX and CSV readers
// turn sample files into StatementLines, mark() compares those lines with an open period and the
// movements already stored, and import() writes them. The reader tests compare parsed fields and
// error messages; the import tests also query the database for what was or was not written. The
// tests share one Church, which init() reopens before each of them.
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
                                 << Ofx::notOfxText();
        // The transaction has a date and an id but no TRNAMT. The 1 in the expected text is the
        // position of the transaction in the file.
        QTest::newRow("no amount")
            << QByteArray(
                   "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>20240301<FITID>1</STMTTRN>"
                   "</BANKTRANLIST></OFX>")
            << Ofx::badLineText(1, QStringLiteral("valor"));
        // The amount is valid here, so only the four-digit date can cause the refusal.
        QTest::newRow("bad date")
            << QByteArray(
                   "<OFX><BANKTRANLIST><STMTTRN><DTPOSTED>2024<TRNAMT>5</STMTTRN>"
                   "</BANKTRANLIST></OFX>")
            << Ofx::badLineText(1, QStringLiteral("data"));
    }
    void refusesWhatIsNoStatement() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            Ofx::read(file);
            // Reached only if read() did not throw; without it, a file wrongly accepted would pass
            // the test.
            QFAIL("read");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
    }

    void readsCsvWithTheAccountsColumns() {
        CsvLayout layout;
        layout.headerLines = 1;
        const StatementLines lines = CsvStatement::read(banktest::csvStatement(), layout);
        // The heading is skipped through headerLines, and the blank line at the end yields no
        // entry.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).memo, QStringLiteral("Depósito; envelope"));
        QCOMPARE(lines.at(0).amount, Money::fromDouble(100));
        // The first two rows are identical and the CSV has no id column, so the reader must give
        // them different ids. With equal ids, the second offering would look like a repeat of the
        // first.
        QVERIFY(lines.at(0).fitId != lines.at(1).fitId);
        QCOMPARE(lines.at(2).amount, Money::fromDouble(-8.9));
        // Columns in another order, kept for the account.
        layout = CsvLayout{3, 1, 2, QLatin1Char(','), 0};
        CsvStatement::saveLayout(church.db(), church.mainAccount, layout);
        const CsvLayout kept = *CsvStatement::layoutOf(church.db(), church.mainAccount);
        QCOMPARE(kept.dateColumn, 3);
        QCOMPARE(kept.separator, QLatin1Char(','));
        // The amount is quoted because its decimal comma is also the separator of this layout.
        // Columns count from 1: memo, amount, then date in column 3.
        const StatementLines other =
            CsvStatement::read("\"Oferta\",\"1.500,00\",01/03/2024\n", kept);
        QCOMPARE(other.at(0).amount, Money::fromDouble(1500));
        QCOMPARE(other.at(0).date, QDate(2024, 3, 1));
        try {
            CsvStatement::read("Oferta,abc,01/03/2024\n", kept);
            QFAIL("read");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), CsvStatement::badLineText(1, QStringLiteral("valor")));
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
            // Two valid March lines come before the April one, so the final count also shows that
            // nothing from a partly good batch stays behind.
            StatementImport::import(church.db(), march, lines, church.creditHistory,
                                    church.debitHistory);
            QFAIL("imported a line of April into March");
        } catch (const RuleError&) {
        }
        try {
            // The line is a debit and the debit history is 0. The credit history is supplied, yet
            // it must not be used in its place.
            StatementImport::import(church.db(), march, {lines.at(1)}, church.creditHistory, 0);
            QFAIL("imported a debit without a history");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), StatementImport::missingHistoryText(false));
        }
        // Covers both refusals above.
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
