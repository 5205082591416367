#include "documents_fixture.h"

#include "records/commemoration_rules.h"
#include "records/minute_reports.h"
#include "records/minute_rules.h"
#include "records/record_reports.h"

#include "data/db_error.h"
#include "database/step4_documents.h"
#include "report/flowing_text_report.h"
#include "report/report.h"
#include "report/testing/pdf_text.h"

#include "data/testing/ini_file.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A minute typed as the screen types it: started with the number proposed
// for its year, then saved through the rules.
QVariant addMinute(Dataset& atas, const QDate& date, const QString& text = QString()) {
    // The proposed number goes both into Num and to save. While the two agree, the number counts
    // as offered by the program; when they differ, it counts as typed by the user, and a clash is
    // handled differently.
    atas.append();
    const int proposed = minutes::nextNumber(atas.database(), date.year());
    atas.setValue(QStringLiteral("Data"), date);
    atas.setValue(QStringLiteral("Num"), proposed);
    atas.setValue(QStringLiteral("Ata"), text);
    minutes::save(atas, proposed);
    // The saved row is still the current one, so its key can be read here without a search.
    return atas.value(QStringLiteral("Cod"));
}

// This test started again as another workstation that saves one minute of
// 2025: it opens the database the ini file names, starts the minute with the
// number then proposed, says "ready", saves when it reads a line and says
// the number the minute got.
constexpr char kSaverFlag[] = "--minute-saver";

int runMinuteSaver(const QString& ini) {
    QTextStream out(stdout);
    try {
        Database db;
        db.open(ConnectionSettings::fromIni(ini, QString()), false);
        db.setSchema(&doctest::schema());
        Dataset atas(db);
        atas.setTable(QStringLiteral("Atas"));
        atas.open();
        atas.append();
        const int proposed = minutes::nextNumber(db, 2025);
        atas.setValue(QStringLiteral("Data"), QDate(2025, 8, 3));
        atas.setValue(QStringLiteral("Num"), proposed);
        out << "ready\n";
        out.flush();
        QTextStream(stdin).readLine();
        minutes::save(atas, proposed);
        out << atas.value(QStringLiteral("Num")).toInt() << '\n';
        return 0;
    } catch (const DbError& e) {
        out << e.text() << '\n';
    } catch (const RuleError& e) {
        out << e.message() << '\n';
    }
    return 1;
}

// The accented name also makes the header checks cover letters outside ASCII.
ChurchIdentity church() {
    ChurchIdentity c;
    c.igreja = QStringLiteral("Igreja Batista Esperança");
    c.cidade = QStringLiteral("Anápolis");
    c.uf = QStringLiteral("GO");
    return c;
}

}  // namespace

// Rules and prints of the church records: minutes and votes.
class DocumentsRulesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function and each data row, even when
    // one fails, so no test sees rows left by another.
    void init() { fx_.open(); }
    void cleanup() { fx_.close(); }

    void minutesAreNumberedWithinTheirYear();
    void twoWorkstationsAddingAtOnceGetDifferentNumbers();
    void fiveWorkstationsSavingAtOnceAllGetANumber();
    void aTypedNumberOfAnotherMinuteIsRefused();
    void theTableKeepsOneMinutePerNumberAndYear();
    void upgradingRenumbersMinutesNumberedTwice();
    void minuteReportPrintsItsDataAndWholeText();
    void yearVotesSortByNumberAndPrint();
    void commemorationWindows_data();
    void commemorationWindows();
    void commemorativeDaysAreKeptInALeapYear();
    void recordPrintsReadBack();

private:
    // The test object is the parent and owns the dataset, so callers must not delete it.
    Dataset* minutesTable() {
        auto* atas = new Dataset(fx_.db(), this);
        atas->setTable(QStringLiteral("Atas"));
        atas->open();
        return atas;
    }
    DocumentsFixture fx_;
};

void DocumentsRulesTest::minutesAreNumberedWithinTheirYear() {
    Dataset* atas = minutesTable();
    const QVariant old = addMinute(*atas, QDate(2024, 3, 1));
    addMinute(*atas, QDate(2025, 2, 1));
    const QVariant second = addMinute(*atas, QDate(2025, 4, 1));
    // A minute removed by hand leaves a gap: the next takes the highest + 1,
    // not the count + 1 (which would repeat number 2).
    fx_.db().exec(QStringLiteral("DELETE FROM Atas WHERE Ano = 2025 AND Num = 1"));
    const QVariant third = addMinute(*atas, QDate(2025, 5, 1));
    auto numberOf = [this](const QVariant& cod) {
        // Year and number are compared as one value: number 2 of 2025 reads 202502. Ano is not set
        // by these tests, so this also shows that saving takes it from Data.
        return fx_.scalar(QStringLiteral("SELECT Ano * 100 + Num FROM Atas WHERE Cod = ?"), {cod})
            .toInt();
    };
    QCOMPARE(numberOf(old), 202401);
    QCOMPARE(numberOf(second), 202502);
    QCOMPARE(numberOf(third), 202503);

    // Moved to 2024 by its date: Ano follows, and it takes 2024's next number.
    QVERIFY(atas->locate(QStringLiteral("Cod"), third));
    atas->setValue(QStringLiteral("Data"), QDate(2024, 12, 30));
    // An existing minute has no proposed number, hence the empty QVariant. 2024 already holds
    // number 1, so the moved minute becomes 202402.
    minutes::save(*atas, QVariant());
    QCOMPARE(numberOf(third), 202402);
    // Edited within its year, a minute keeps its number.
    QVERIFY(atas->locate(QStringLiteral("Cod"), second));
    atas->setValue(QStringLiteral("Data"), QDate(2025, 4, 2));
    minutes::save(*atas, QVariant());
    // The other minute has left 2025, so number 1 is free and 3 is no longer used, yet this one
    // must stay at 2.
    QCOMPARE(numberOf(second), 202502);
    QCOMPARE(minutes::nextNumber(fx_.db(), 2026), 1);
}

void DocumentsRulesTest::twoWorkstationsAddingAtOnceGetDifferentNumbers() {
    // A second connection to the same test database plays the other workstation. The fixture
    // prepares its own connection only, so this one needs its schema set here.
    Database other;
    other.open(fx_.testDb().settings(), false);
    other.setSchema(&doctest::schema());
    Dataset here(fx_.db());
    here.setTable(QStringLiteral("Atas"));
    here.open();
    Dataset there(other);
    there.setTable(QStringLiteral("Atas"));
    there.open();
    // Both start a minute of 2025 and are offered number 1.
    for (Dataset* atas : {&here, &there}) {
        atas->append();
        atas->setValue(QStringLiteral("Data"), QDate(2025, 8, 3));
        atas->setValue(QStringLiteral("Num"), 1);
    }
    // The first save takes number 1. The second still carries the 1 it was offered, so instead of
    // being refused it moves on to 2.
    minutes::save(here, 1);
    minutes::save(there, 1);
    QCOMPARE(fx_.column(QStringLiteral("SELECT Num FROM Atas WHERE Ano = 2025 ORDER BY Num")),
             QStringList({"1", "2"}));
    // The dataset must show the number finally given, not the one first offered.
    QCOMPARE(there.value(QStringLiteral("Num")).toInt(), 2);
}

void DocumentsRulesTest::fiveWorkstationsSavingAtOnceAllGetANumber() {
    QTemporaryDir dir;
    const QString ini = dir.filePath("saver.ini");
    writeIniFile(ini, databaseIniValues(fx_.testDb().settings()));
    std::vector<std::unique_ptr<QProcess>> savers;
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(), {kSaverFlag, ini});
        QVERIFY(p->waitForStarted());
        QVERIFY(p->waitForReadyRead(30000));
        QCOMPARE(QString::fromUtf8(p->readLine()).trimmed(), QStringLiteral("ready"));
        savers.push_back(std::move(p));
    }
    for (auto& p : savers)
        p->write("go\n");
    for (auto& p : savers)
        QVERIFY(p->waitForBytesWritten());
    QStringList numbers;
    for (auto& p : savers) {
        QVERIFY(p->waitForFinished(60000));
        const QString said = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        QVERIFY2(p->exitCode() == 0, qPrintable(said));
        numbers << said;
    }
    numbers.sort();
    QCOMPARE(numbers, QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(fx_.column(QStringLiteral("SELECT Num FROM Atas WHERE Ano = 2025 ORDER BY Num")),
             numbers);
}

void DocumentsRulesTest::aTypedNumberOfAnotherMinuteIsRefused() {
    Dataset* atas = minutesTable();
    addMinute(*atas, QDate(2025, 1, 5));
    addMinute(*atas, QDate(2025, 2, 5));
    atas->append();
    atas->setValue(QStringLiteral("Data"), QDate(2025, 3, 5));
    atas->setValue(QStringLiteral("Num"), 2);
    try {
        minutes::save(*atas, 3);
        QFAIL("saved a repeated number");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QStringLiteral("A ata nº 2 de 2025 já existe."));
        QCOMPARE(e.field(), QStringLiteral("Num"));
    }
    QCOMPARE(atas->state(), Dataset::State::Insert);
    atas->setValue(QStringLiteral("Data"), QVariant());
    try {
        minutes::save(*atas, 3);
        QFAIL("saved without a date");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QStringLiteral("Defina a data da ata."));
    }
    atas->cancel();
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT COUNT(*) FROM Atas")).toInt(), 2);
}

void DocumentsRulesTest::theTableKeepsOneMinutePerNumberAndYear() {
    // Plain SQL goes around minutes::save, so the refusal below comes from the table itself.
    fx_.db().exec(QStringLiteral("INSERT INTO Atas (Ano, Num) VALUES (2025, 1)"));
    QVERIFY_THROWS_EXCEPTION(
        DbError, fx_.db().exec(QStringLiteral("INSERT INTO Atas (Ano, Num) VALUES (2025, 1)")));
    fx_.db().exec(QStringLiteral("INSERT INTO Atas (Ano, Num) VALUES (2024, 1)"));
}

void DocumentsRulesTest::upgradingRenumbersMinutesNumberedTwice() {
    // A database of the earlier version, before the step.
    TestDatabase older;
    Database& db = older.open();
    // Stopping below version 4 leaves a table that still accepts the same year and number twice,
    // which the rows below need.
    QList<Migration> before;
    for (const Migration& m : membershipMigrations())
        if (m.version < 4)
            before << m;
    migrate(db, before);
    for (const auto& [ano, num] :
         QList<QPair<int, int>>{{2010, 1}, {2010, 1}, {2010, 2}, {2011, 1}})
        db.exec(QStringLiteral("INSERT INTO Atas (Ano, Num) VALUES (?, ?)"), {ano, num});
    Transaction t(db);
    // The step is applied directly, inside a transaction that this test has to commit.
    step4::apply(db);
    t.commit();
    QStringList numbers;
    // Cod follows the order of insertion, so the results line up with the pairs above.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Ano, Num FROM Atas ORDER BY Cod"));
    while (q.next())
        numbers << q.value(0).toString() + "/" + q.value(1).toString();
    // The first 2010/1 keeps its number. The second takes 3, not 2, because 2 already belongs to
    // another minute of 2010; 2011 is left alone.
    QCOMPARE(numbers, QStringList({"2010/1", "2010/3", "2010/2", "2011/1"}));
    QVERIFY(db.tableExists(QStringLiteral("CartaConvite")));
}

void DocumentsRulesTest::minuteReportPrintsItsDataAndWholeText() {
    QStringList paragraphs;
    // Sixty paragraphs are enough to spill onto a second page. Their numbers have a fixed width,
    // 01 to 60, so each can be searched for on its own.
    for (int i = 1; i <= 60; ++i)
        paragraphs << QStringLiteral(
                          "<p align=\"justify\">Parágrafo %1 da assembleia: os membros "
                          "presentes aprovaram por unanimidade a proposta de reforma "
                          "do templo e a compra de cadeiras novas.</p>")
                          .arg(i, 2, 10, QLatin1Char('0'));
    MinutePrint minute{2025, QDate(2025, 3, 9), 4, paragraphs.join(QString())};
    auto doc = minuteReport(church(), minute);
    QTemporaryDir dir;
    const QStringList pages = pdftest::writeAndRead(*doc, dir.filePath(QStringLiteral("ata.pdf")));
    QVERIFY(pages.size() >= 2);
    const QString first = pages.first();
    QVERIFY(first.contains(QStringLiteral("Igreja Batista Esperança")));
    QVERIFY(first.contains(QStringLiteral("Ata da Igreja")));
    // simplified() reduces the gaps between the printed fields to single spaces, so the check does
    // not depend on their positions.
    QCOMPARE(pdftest::lineWith(first, QStringLiteral("Ano:")).simplified(),
             QStringLiteral("Ano: 2025 Data: 09/03/2025 Ata nº: 4"));
    QVERIFY(first.contains(QStringLiteral("Registros: 1")));
    QVERIFY(pages[1].contains(QStringLiteral("Pag: 2")));
    const QString all = pages.join(QString());
    // Exactly one match per paragraph catches text lost at a page break as well as text printed
    // twice.
    for (int i = 1; i <= 60; ++i)
        QCOMPARE(all.count(QStringLiteral("Parágrafo %1 ").arg(i, 2, 10, QLatin1Char('0'))), 1);
}

void DocumentsRulesTest::yearVotesSortByNumberAndPrint() {
    Dataset* atas = minutesTable();
    const QVariant a = addMinute(*atas, QDate(2025, 1, 5));
    const QVariant other = addMinute(*atas, QDate(2024, 1, 5));
    for (const QString voto : {"9", "10", "2"})
        fx_.add(QStringLiteral("AtasVoto"),
                {{"CdAta", a}, {"Voto", voto}, {"Descricao", "Voto " + voto}});
    fx_.add(QStringLiteral("AtasVoto"),
            {{"CdAta", other}, {"Voto", "1"}, {"Descricao", "Outro ano"}});

    Dataset votes(fx_.db());
    // Voto is text, and sorting by it alone would give 10, 2, 9. Sorting by length first puts the
    // one-digit votes ahead: 2, 9, 10. The year is reached through the minute each vote belongs
    // to.
    votes.sql().setLines({"Select Cod, CdAta, Voto, Descricao", "From AtasVoto",
                          "Where CdAta in (Select Cod From Atas Where Ano = ?)",
                          "Order by LENGTH(Voto), Voto, CdAta"});
    votes.setParams({2025});
    votes.open();
    QStringList order;
    QList<QVariantMap> rows;
    for (int r = 0; r < votes.recordCount(); ++r) {
        order << votes.valueAt(r, votes.fieldIndex("Voto")).toString();
        rows.append({{"Voto", order.last()},
                     {"CdAta", votes.valueAt(r, votes.fieldIndex("CdAta"))},
                     {"Descricao", votes.valueAt(r, votes.fieldIndex("Descricao"))}});
    }
    QCOMPARE(order, QStringList({"2", "9", "10"}));

    auto report = yearVotesReport(church(), 2025, rows);
    QTemporaryDir dir;
    const QStringList pages = pdftest::writeAndRead(*report, dir.filePath("v.pdf"));
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].contains(QStringLiteral("Votos das Atas de 2025")));
    QCOMPARE(pdftest::lineWith(pages[0], "Descrição").simplified(),
             QStringLiteral("Voto Ata Descrição"));
    // indexOf gives -1 for missing text, so the rising chain below proves that all three votes are
    // printed, and in order.
    const int two = pages[0].indexOf("Voto 2"), nine = pages[0].indexOf("Voto 9"),
              ten = pages[0].indexOf("Voto 10");
    QVERIFY(two > 0 && two < nine && nine < ten);
    QVERIFY(!pages[0].contains(QStringLiteral("Outro ano")));
    // A year without minutes prints its empty list.
    auto empty = yearVotesReport(church(), 2030, {});
    const QStringList none = pdftest::writeAndRead(*empty, dir.filePath("e.pdf"));
    QCOMPARE(none.size(), 1);
    QVERIFY(none[0].contains(QStringLiteral("Votos das Atas de 2030")));
}

void DocumentsRulesTest::commemorationWindows_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("windows");
    // Fifteen days either side of 5 January run from 21 December to 20 January. Days are kept
    // within a single year, so such a span is split in two, the December part first.
    QTest::newRow("5 January crosses the year's end")
        << QDate(2025, 1, 5) << QStringList{"21/12-31/12", "01/01-20/01"};
    QTest::newRow("20 December") << QDate(2024, 12, 20)
                                 << QStringList{"05/12-31/12", "01/01-04/01"};
    QTest::newRow("mid-year") << QDate(2025, 6, 20) << QStringList{"05/06-05/07"};
    // Ten days back from 10 March 2024 is 29 February, and five more give the 24th; in a common
    // year the window would start on the 23rd.
    QTest::newRow("around the leap day") << QDate(2024, 3, 10) << QStringList{"24/02-25/03"};
}

void DocumentsRulesTest::commemorationWindows() {
    QFETCH(QDate, today);
    QFETCH(QStringList, windows);
    QStringList shown;
    for (const auto& w : commemorations::around(today, 15))
        shown << w.first.toString("dd/MM") + "-" + w.last.toString("dd/MM");
    QCOMPARE(shown, windows);
}

void DocumentsRulesTest::commemorativeDaysAreKeptInALeapYear() {
    // Days are stored under one fixed year, which must be a leap year for 29/02 to exist as a
    // date.
    const int year = commemorations::referenceYear();
    QCOMPARE(commemorations::fromTyped("29/02"), QDate(year, 2, 29));
    QCOMPARE(commemorations::fromTyped("25/12"), QDate(year, 12, 25));
    QVERIFY(!commemorations::fromTyped("31/04").isValid());
    QVERIFY(!commemorations::fromTyped("  /  ").isValid());
    QCOMPARE(commemorations::invalidDayMessage("31/04"),
             QStringLiteral("31/04 NÃO é data válida."));
    QCOMPARE(commemorations::month(2).last, QDate(year, 2, 29));
    QCOMPARE(commemorations::month(10).last, QDate(year, 10, 31));
    // Month 0 is accepted and starts at 1 January.
    QCOMPARE(commemorations::month(0).first, QDate(year, 1, 1));

    // Stored and found by a window that crosses the year's end.
    for (const auto& [what, day] : QList<QPair<QString, QString>>{
             {"Natal", "25/12"}, {"Reis", "06/01"}, {"Bissexto", "29/02"}, {"Junina", "24/06"}})
        fx_.add("Comemoracao", {{"Comemoracao", what}, {"Data", commemorations::fromTyped(day)}});
    // The window covers 21/12 to 31/12 and 01/01 to 20/01, so Natal and Reis match while Bissexto
    // and Junina do not. The text and its params must be used together.
    const SqlCondition c = commemorations::condition(commemorations::around(QDate(2025, 1, 5), 15));
    // Both days are stored in the same year, so Reis (06/01) sorts before Natal (25/12) although
    // the window meets Natal first.
    QCOMPARE(fx_.column("SELECT Comemoracao FROM Comemoracao WHERE " + c.text + " ORDER BY Data",
                        c.params),
             QStringList({"Reis", "Natal"}));
}

void DocumentsRulesTest::recordPrintsReadBack() {
    QTemporaryDir dir;
    // One event holds HTML and the other plain text; both must print as readable words.
    auto events = eventsReport(church(), {{{"Reg", 3},
                                           {"Data", QDate(2011, 12, 31)},
                                           {"Titulo", QStringLiteral("Culto de vigília")},
                                           {"Evento", QStringLiteral("<p>Passagem do ano.</p>")}},
                                          {{"Reg", 4},
                                           {"Data", QDate(2012, 1, 8)},
                                           {"Titulo", QStringLiteral("Batismo")},
                                           {"Evento", QStringLiteral("Batismo de 12 irmãos.")}}});
    const QStringList pages = pdftest::writeAndRead(*events, dir.filePath("e.pdf"));
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Eventos da Igreja")));
    QCOMPARE(pdftest::lineWith(pages[0], "Registro:").simplified(),
             QStringLiteral("Registro: 3 Data: 31/12/2011 Título: Culto de vigília"));
    QVERIFY(pages[0].contains(QStringLiteral("Passagem do ano.")));
    QVERIFY(pages[1].contains(QStringLiteral("Batismo de 12 irmãos.")));
    // The first page already shows the total for the whole report, not the count up to that page.
    QVERIFY(pages[0].contains(QStringLiteral("Registros: 2")));

    // The text is RTF. Finding its words but not "rtf1" shows that it was interpreted rather than
    // printed as source.
    auto document = documentReport(
        church(), {{"Nome", QStringLiteral("Estatuto")},
                   {"Texto", QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Artigo "
                                            "primeiro\\par}")}});
    const QString text = pdftest::writeAndRead(*document, dir.filePath("d.pdf")).join(QString());
    QVERIFY(text.contains(QStringLiteral("Estatuto")));
    QVERIFY(text.contains(QStringLiteral("Artigo primeiro")));
    QVERIFY(!text.contains(QStringLiteral("rtf1")));
    QVERIFY(text.contains(QStringLiteral("Data: ")));
    // Unlike the minute and event reports, a document carries no page number and no record count.
    QVERIFY(!text.contains(QStringLiteral("Pag: ")));
    QVERIFY(!text.contains(QStringLiteral("Registros: ")));

    auto dates = commemorationsReport(
        church(),
        {{{"Data", QDate(2000, 2, 29)}, {"Comemoracao", QStringLiteral("Dia bissexto")}}});
    const QString list = pdftest::writeAndRead(*dates, dir.filePath("c.pdf")).join(QString());
    QVERIFY(list.contains(QStringLiteral("Datas Comemorativas")));
    // The day prints without its year, since the stored year is just a carrier for day and month.
    QCOMPARE(pdftest::lineWith(list, "bissexto").simplified(),
             QStringLiteral("29/02 Dia bissexto"));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String(kSaverFlag))
        return runMinuteSaver(args.at(2));
    DocumentsRulesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "documents_rules_test.moc"
