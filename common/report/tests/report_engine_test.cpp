#include "data/db_error.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "report/report_format.h"
#include "report/report_source.h"
#include "report/testing/pdf_text.h"
#include "report/text_width.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

// A fixed moment, so that the header's "Data: 15/03/2024 09:05" can be compared as text.
const QDateTime kPrintedAt(QDate(2024, 3, 15), QTime(9, 5));

// Has no logo path, so reports with this header carry text alone; logoPrintsOnlyWhenReadable()
// covers the picture.
ChurchIdentity sampleChurch() {
    ChurchIdentity church;
    church.igreja = QStringLiteral("Igreja Batista Esperança");
    church.endereco = QStringLiteral("Rua das Flores, 120");
    church.bairro = QStringLiteral("Centro");
    church.cidade = QStringLiteral("São José");
    church.uf = QStringLiteral("SC");
    church.fone = QStringLiteral("(48) 3333-4444");
    church.cnpj = QStringLiteral("12.345.678/0001-90");
    return church;
}

// The balances add up to 1000.5 + 200 + 34.06 = 1234.56, which the total line must show. The codes
// are short and not in ascending order, so that padding and row order can be seen.
std::shared_ptr<MemoryReportSource> departmentBalances() {
    return std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("CdDepart"), QStringLiteral("Departamento"),
                    QStringLiteral("Saldo")},
        QList<QVariantList>{{12, QStringLiteral("Congregação Central"), 1000.5},
                            {7, QStringLiteral("Missões de Março"), 200.0},
                            {3, QStringLiteral("Obras"), 34.06}});
}

// Returned by value and not yet built, so a test can still change the header or turn the page
// before calling build(). total() belongs to the column named just before it, here the balance.
ListReportBuilder balanceList() {
    ListReportBuilder builder(QStringLiteral("Saldo dos Departamentos"));
    builder.subtitle(QStringLiteral("Março : 01/03/2024  -  31/03/2024"))
        .treasuryHeader(sampleChurch())
        .column(QStringLiteral("Cod"), QStringLiteral("CdDepart"), 20, QStringLiteral("000000"))
        .column(QStringLiteral("Departamento"), QStringLiteral("Departamento"), 80)
        .column(QStringLiteral("Saldo Fim"), QStringLiteral("Saldo"), 30, QStringLiteral(",0.00"))
        .total()
        .totalCaption(QStringLiteral("TOTAIS"));
    return builder;
}

// One amount under "Valor" in a column `room` times as wide as the amount needs.
std::unique_ptr<Report> amountIn(double room, const QString& amount) {
    // Must be the font and size the list prints its rows in; otherwise `room` would measure
    // against the wrong width.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    // `room` scales the text's own width: 0.9 leaves the column about a tenth short, 1.0 would
    // just hold the amount.
    const double width = printedTextWidth(amount, font) * room + 1.2;
    auto rows = std::make_shared<MemoryReportSource>(QStringList{QStringLiteral("Valor")},
                                                     QList<QVariantList>{{amount}});
    // The column never gets narrower than 15, so for a short text or a small `room` the amount has
    // more space than the factor says.
    return ListReportBuilder(QStringLiteral("Valores"))
        .column(QStringLiteral("Valor"), QStringLiteral("Valor"), std::max(width, 15.0))
        .align(Qt::AlignRight)
        .build(rows);
}

// The lines of a page that hold text, without the layout's blank ones.
QStringList textLines(const QString& page) {
    // Runs of blanks inside a line are squeezed to one as well, so the result is good for
    // comparing content but no longer tells where a column stood.
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    return lines;
}

// Position in the text of each needle, which must come in this order.
bool appearInOrder(const QString& text, const QStringList& needles, QString* missing) {
    // The search goes on from the end of the last match, so a needle listed twice has to be in the
    // text twice.
    qsizetype from = 0;
    for (const QString& needle : needles) {
        const qsizetype at = text.indexOf(needle, from);
        // The needle reported may still occur earlier in the text; it is then out of order rather
        // than absent.
        if (at < 0) {
            *missing = needle;
            return false;
        }
        from = at + needle.size();
    }
    // Extra text between the needles, and repeats of them, go unnoticed; callers count occurrences
    // where that matters.
    return true;
}

}  // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void formatsValues_data();
    void formatsValues();
    void sourceMatchesFieldNamesWithoutCase();

    void treasuryHeaderShowsChurchTitleAndCounts();
    void logoPrintsOnlyWhenReadable_data();
    void logoPrintsOnlyWhenReadable();
    void longListRepeatsHeaderOnEveryPage();
    void emptyListPrintsHeaderAndZeroTotal();
    void groupsPrintHeadersFootersAndTotals_data();
    void groupsPrintHeadersFootersAndTotals();
    void subDetailsAndChildBandsFollowTheirRow();
    void richTextStretchesItsBand();
    void labelsFillColumnsRowByRow_data();
    void labelsFillColumnsRowByRow();
    void pageSetupReachesThePdf_data();
    void pageSetupReachesThePdf();
    void writePdfReportsWhyItFailed();
    void aNewPdfIsForTheUserAlone();
    void keptRowsStayWhenTheSourceChangesOrGoes();
    void aTotalBeyondTheBooksRangeIsRefused();
    void columnsWiderThanThePageKeepTheMargins_data();
    void columnsWiderThanThePageKeepTheMargins();
    void textALittleTooWideIsDrawnNarrower();
    void textFarTooWideIsCutOffAndReported();
    void captionFarWiderThanItsColumnTakesTwoLines();
    void textsPrintedOverOneAnotherAreReported();

private:
    QString pdfPath(const QString& name) const { return dir_.filePath(name + ".pdf"); }
    // Holds the PDFs and the logo files, and is deleted with its contents when the test object
    // goes. Tests use different file names in it.
    QTemporaryDir dir_;
};

void ReportEngineTest::initTestCase() {
    // A failure in initTestCase() stops the run, so the tests can take the folder for granted.
    QVERIFY(dir_.isValid());
}

void ReportEngineTest::formatsValues_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // The format is written with a comma for grouping and a point for decimals, while the result
    // has them the Portuguese way round: 1.234,56.
    QTest::newRow("amount") << QVariant(1234.56) << ",0.00"
                            << "1.234,56";
    // Grouping repeats every three digits, and the third decimal is rounded away: .891 becomes
    // ,89.
    QTest::newRow("amount in millions") << QVariant(1234567.891) << ",0.00"
                                        << "1.234.567,89";
    QTest::newRow("negative amount") << QVariant(-45.5) << ",0.00"
                                     << "-45,50";
    // 0.125 is exact in binary and so a true tie; rounding half up would give 0,13.
    QTest::newRow("amount half to even") << QVariant(0.125) << ",0.00"
                                         << "0,12";
    // Text that reads as a number is formatted like one, its decimal point taken as a point and
    // not as a thousands mark.
    QTest::newRow("amount as text") << QVariant(QStringLiteral("30.5")) << ",0.00"
                                    << "30,50";
    QTest::newRow("amount with suffix") << QVariant(12.5) << ",0.00 %"
                                        << "12,50 %";
    // A missing value prints as nothing and not as 0,00, so an empty field can be told from a
    // zero.
    QTest::newRow("null amount") << QVariant() << ",0.00"
                                 << "";
    // Six zeros are a minimum width: 12 gains four zeros in front.
    QTest::newRow("code") << QVariant(12) << "000000"
                          << "000012";
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "dd/MM/yyyy"
                          << "05/03/2024";
    // The month comes out in Portuguese and in lower case.
    QTest::newRow("month name") << QVariant(QDate(2024, 3, 5)) << "MMMM/yyyy"
                                << "março/2024";
    QTest::newRow("date as iso text") << QVariant(QStringLiteral("2024-03-05")) << "dd/MM/yyyy"
                                      << "05/03/2024";
    // Without a format the value's type decides: a date gets day, month and year, and the number
    // below gets a decimal comma with no zeros added.
    QTest::newRow("date without format") << QVariant(QDate(2024, 12, 31)) << ""
                                         << "31/12/2024";
    QTest::newRow("number without format") << QVariant(2.5) << ""
                                           << "2,5";
    // Text that is no number passes through unchanged, even under a format for codes.
    QTest::newRow("text under number format") << QVariant(QStringLiteral("s/n")) << "000000"
                                              << "s/n";
}

void ReportEngineTest::formatsValues() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(formatReportValue(value, format), expected);
}

void ReportEngineTest::sourceMatchesFieldNamesWithoutCase() {
    const MemoryReportSource listed({QStringLiteral("Credito"), QStringLiteral("Nome")},
                                    {{10.5, QStringLiteral("Ana")}});
    QCOMPARE(listed.value(0, QStringLiteral("CREDITO")).toDouble(), 10.5);
    QCOMPARE(listed.value(0, QStringLiteral("nome")).toString(), QStringLiteral("Ana"));
    // An unknown field and a row past the end both give an invalid QVariant, not an error, so a
    // caller has to test isValid() to notice a misspelt name.
    QVERIFY(!listed.value(0, QStringLiteral("Debito")).isValid());
    QVERIFY(!listed.value(1, QStringLiteral("Nome")).isValid());

    // Rows as maps need not all carry the same keys.
    const MemoryReportSource mapped(QList<QVariantMap>{
        {{QStringLiteral("Nome"), QStringLiteral("Ana")}},
        {{QStringLiteral("NOME"), QStringLiteral("Bruno")}, {QStringLiteral("Fone"), 123}}});
    QCOMPARE(mapped.rowCount(), 2);
    // The two rows spell the key differently, and both must answer to any spelling.
    QCOMPARE(mapped.value(1, QStringLiteral("nome")).toString(), QStringLiteral("Bruno"));
    // The field exists in the second row, which must not lend its value to the first.
    QVERIFY(!mapped.value(0, QStringLiteral("Fone")).isValid());
    QCOMPARE(mapped.value(1, QStringLiteral("fone")).toInt(), 123);
}

void ReportEngineTest::treasuryHeaderShowsChurchTitleAndCounts() {
    // Comes before the report is written, so that a header text cut off or printed over its
    // neighbour fails the test.
    pdftest::failOnCutOffText();
    auto report = balanceList().build(departmentBalances());
    report->setPrintedAt(kPrintedAt);
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("header"));
    QCOMPARE(pages.size(), 1);
    const QString& page = pages.first();

    const QStringList expected = {"Igreja Batista Esperança", "Rua das Flores, 120",
                                  "Centro - São José - SC",   "Fone: (48) 3333-4444",
                                  "CNPJ: 12.345.678/0001-90", "Registros: 3",
                                  "Data: 15/03/2024 09:05",   "Pag: 1",
                                  "Saldo dos Departamentos",  "Março : 01/03/2024 - 31/03/2024"};
    // Squeezing the blanks turns the two spaces around the subtitle's dash into one, which is why
    // the expected text has single spaces.
    const QString flat = textLines(page).join('\n');
    for (const QString& text : expected)
        QVERIFY2(flat.contains(text), qPrintable("missing: " + text + "\n" + page));

    // The church's lines stand one under the other beside the logo, the
    // report's values at the right of them.
    const QStringList block = {"Igreja Batista", "Rua das Flores", "Centro - São José", "Fone: "};
    // Read from the raw line, since pdftotext's layout mode renders the horizontal place of a text
    // as leading blanks.
    const qsizetype left = pdftest::lineWith(page, block.first()).indexOf(block.first());
    for (const QString& text : block)
        QVERIFY2(pdftest::lineWith(page, text).indexOf(text) == left, qPrintable(page));
    const QString addressLine = pdftest::lineWith(page, "Rua das Flores");
    // The count shares the address line and must start after it, which shows the values in a
    // column at the right.
    QVERIFY2(addressLine.indexOf("Registros: 3") > addressLine.indexOf("120"), qPrintable(page));

    // Settings left empty leave neither a separator nor an empty line behind.
    ChurchIdentity partial;
    // A long name has the whole first line.
    partial.igreja = QStringLiteral("Igreja Evangélica Assembleia de Deus - Ministério Madureira");
    // Address, neighbourhood, state and phone stay empty, so the city should move up to the second
    // line and the CNPJ to the third.
    partial.cidade = QStringLiteral("São José");
    partial.cnpj = QStringLiteral("12.345.678/0001-90");
    // Setting the header a second time replaces the sample church that balanceList() put in.
    auto partialReport = balanceList().treasuryHeader(partial).build(departmentBalances());
    const QStringList partialPages = pdftest::writeAndRead(*partialReport, pdfPath("partial"));
    QCOMPARE(partialPages.size(), 1);
    const QString& partialPage = partialPages.first();
    QVERIFY2(partialPage.contains(partial.igreja), qPrintable(partialPage));
    // "Registros: " belongs to the second line. The city directly before it shows that the empty
    // address left no gap and that no " - " was printed on either side.
    QVERIFY2(
        pdftest::lineWith(partialPage, "São José").simplified().startsWith("São José Registros: "),
        qPrintable(partialPage));
    // The first three words of the line: the caption, the number and the "Data:" of the header's
    // third line.
    QCOMPARE(pdftest::lineWith(partialPage, "CNPJ: ").simplified().section(' ', 0, 2),
             QStringLiteral("CNPJ: 12.345.678/0001-90 Data:"));

    const QString captions = pdftest::lineWith(page, "Saldo Fim").simplified();
    QCOMPARE(captions, QStringLiteral("Cod Departamento Saldo Fim"));
    // "Central" finds the department's row; the neighbourhood in the header is "Centro" and does
    // not match.
    QCOMPARE(pdftest::lineWith(page, "Central").simplified(),
             QStringLiteral("000012 Congregação Central 1.000,50"));
    QCOMPARE(pdftest::lineWith(page, "Missões").simplified(),
             QStringLiteral("000007 Missões de Março 200,00"));
    // 1000.5 + 200 + 34.06, formatted like the column it sums.
    QCOMPARE(pdftest::lineWith(page, "TOTAIS").simplified(), QStringLiteral("TOTAIS 1.234,56"));
}

void ReportEngineTest::logoPrintsOnlyWhenReadable_data() {
    QTest::addColumn<QString>("logo");
    QTest::addColumn<int>("pictures");

    // The files are made while the data rows are set up, before the test itself first runs.
    const QString picture = dir_.filePath("logo.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QVERIFY(image.save(picture));
    const QString notAPicture = dir_.filePath("broken.png");
    QFile broken(notAPicture);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The file exists and has a picture's extension, so a check of its name or presence would
    // accept it; loading it is what fails.
    broken.write("this is not a picture");
    broken.close();

    QTest::newRow("readable picture") << picture << 1;
    QTest::newRow("deleted file") << dir_.filePath("deleted.png") << 0;
    QTest::newRow("not a picture") << notAPicture << 0;
    QTest::newRow("no logo") << QString() << 0;
}

void ReportEngineTest::logoPrintsOnlyWhenReadable() {
    QFETCH(QString, logo);
    QFETCH(int, pictures);

    // Only the logo is set: the fixed captions print beside empty places.
    ChurchIdentity church;
    church.logoPath = logo;
    auto report =
        ListReportBuilder(QStringLiteral("Lista de Doadores"))
            .treasuryHeader(church)
            .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 60)
            .build(std::make_shared<MemoryReportSource>(
                QStringList{QStringLiteral("Nome")}, QList<QVariantList>{{QStringLiteral("Ana")}}));
    // The row's tag goes into the name, so the four cases write four files.
    const QString path = pdfPath(QStringLiteral("logo-%1").arg(QTest::currentDataTag()));
    const QStringList pages = pdftest::writeAndRead(*report, path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains("Registros: 1"));
    QVERIFY(pages.first().contains("Pag: 1"));
    QVERIFY(pages.first().contains("Data: "));
    QVERIFY(pages.first().contains("Ana"));
    // Checked after the texts, so a count of 0 is known to come from a page that printed the rest
    // as usual.
    QCOMPARE(pdftest::imageCount(path), pictures);
}

void ReportEngineTest::longListRepeatsHeaderOnEveryPage() {
    auto rows = std::make_shared<MemoryReportSource>();
    double sum = 0;
    for (int i = 1; i <= 90; ++i) {
        // Multiples of 0.25 are exact in binary, so the sum carries no rounding error: 10.25 x
        // 4095 = 41973.75.
        const double amount = i * 10.25;
        sum += amount;
        rows->appendRow(QVariantMap{{"CdDepart", i},
                                    {"Departamento", QStringLiteral("Departamento %1").arg(i)},
                                    {"Saldo", amount}});
    }
    auto report = balanceList().build(rows);
    report->setPrintedAt(kPrintedAt);
    // The text needs the number of pages on the first page already, so the count has to be known
    // before drawing starts.
    report->pageFooter().add(ReportItem::computed(
        [](const ReportContext& c) {
            return QStringLiteral("Folha %1 de %2").arg(c.pageNumber).arg(c.pageCount);
        },
        QRectF(0, 0, 0, 5)));

    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("long"));
    // Just a lower limit, since the exact number depends on how many rows fit. More than one page
    // is needed for the checks on the first and last page to differ.
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    QString all;
    for (int n = 0; n < pages.size(); ++n) {
        const QString& page = pages[n];
        const QString number = QString::number(n + 1);
        QVERIFY2(page.contains("Pag: " + number), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Folha %1 de %2").arg(number).arg(pages.size())));
        QVERIFY(page.contains("Igreja Batista Esperança"));
        QVERIFY(page.contains("Saldo dos Departamentos"));
        // The count is that of the whole list, not of the rows on this page.
        QVERIFY(page.contains("Registros: 90"));
        QCOMPARE(pdftest::lineWith(page, "Saldo Fim").simplified(),
                 QStringLiteral("Cod Departamento Saldo Fim"));
        // The pages are joined so that the order of rows is followed across the page breaks.
        all += page;
    }
    // Every row exactly once, in order, the total after the last.
    QStringList needles;
    // The blank at the end keeps "Departamento 1 " from matching department 10. The needle for row
    // 1 is "000001 Departamento 1 ".
    for (int i = 1; i <= 90; ++i)
        needles << QStringLiteral("%1 Departamento %2 ")
                       .arg(QString::number(i).rightJustified(6, '0'))
                       .arg(i);
    needles << "TOTAIS " + formatReportValue(sum, ",0.00");
    QString missing;
    const QString flat = textLines(all).join('\n');
    QVERIFY2(appearInOrder(flat, needles, &missing), qPrintable(missing));
    // appearInOrder() does not see repeats, so the first row is counted separately.
    QCOMPARE(flat.count("Departamento 1 "), 1);
    QVERIFY(pages.last().contains("TOTAIS"));
    QVERIFY(!pages.first().contains("TOTAIS"));
}

void ReportEngineTest::emptyListPrintsHeaderAndZeroTotal() {
    // The source has neither rows nor column names, and the report must still produce its one
    // page.
    auto report = balanceList().build(std::make_shared<MemoryReportSource>());
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("empty"));
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains("Registros: 0"));
    QVERIFY(pages.first().contains("Saldo dos Departamentos"));
    // The sum of no rows is a printed zero, unlike a missing value, which formatsValues() expects
    // to be blank.
    QCOMPARE(pdftest::lineWith(pages.first(), "TOTAIS").simplified(),
             QStringLiteral("TOTAIS 0,00"));
}

void ReportEngineTest::groupsPrintHeadersFootersAndTotals_data() {
    QTest::addColumn<bool>("newPage");
    QTest::newRow("groups run on") << false;
    QTest::newRow("each group on its own page") << true;
}

void ReportEngineTest::groupsPrintHeadersFootersAndTotals() {
    QFETCH(bool, newPage);
    // The rows come in the order of CdOferta, so each offering is one unbroken run. The groups sum
    // to 150 and 1084.56, together 1234.56.
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{"CdOferta", "Oferta", "Doador", "Credito"},
        QList<QVariantList>{{1, QStringLiteral("Dízimos"), QStringLiteral("Ana"), 100.0},
                            {1, QStringLiteral("Dízimos"), QStringLiteral("Bruno"), 50.0},
                            {2, QStringLiteral("Missões"), QStringLiteral("Célia"), 1000.0},
                            {2, QStringLiteral("Missões"), QStringLiteral("Davi"), 84.56}});
    // The groups are told apart by the code, while their heading shows the name from another
    // field.
    auto report = ListReportBuilder(QStringLiteral("Resumo de Créditos por Oferta"))
                      .column(QStringLiteral("Doador"), QStringLiteral("Doador"), 60)
                      .column(QStringLiteral("Valor"), QStringLiteral("Credito"), 30, ",0.00")
                      .total()
                      .groupBy(QStringLiteral("CdOferta"), QStringLiteral("Oferta: "),
                               QStringLiteral("Oferta"))
                      .newPagePerGroup(newPage)
                      .totalCaption(QStringLiteral("TOTAL GERAL"))
                      .build(rows);

    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("groups"));
    // The data has two groups, so starting a page for each gives two pages; the general total
    // follows the last group without a page of its own.
    QCOMPARE(pages.size(), newPage ? 2 : 1);
    QString missing;
    // The pages are joined so that the same sequence holds for both cases; the page break must not
    // change what is printed or its order.
    const QString flat = textLines(pages.join('\n')).join('\n');
    QVERIFY2(appearInOrder(
                 flat,
                 {"Oferta: Dízimos", "Ana 100,00", "Bruno 50,00", "Total 150,00", "Oferta: Missões",
                  "Célia 1.000,00", "Davi 84,56", "Total 1.084,56", "TOTAL GERAL 1.234,56"},
                 &missing),
             qPrintable(missing + "\n" + flat));
    if (newPage) {
        QVERIFY(!pages[0].contains("Missões"));
        QVERIFY(pages[1].contains("Oferta: Missões"));
        QVERIFY(pages[1].contains("Doador"));  // column captions again
    }
}

void ReportEngineTest::subDetailsAndChildBandsFollowTheirRow() {
    // Families and the relatives who are not members.
    MemoryReportSource families({"CdFamilia", "Lider"}, {{1, QStringLiteral("João Silva")},
                                                         {2, QStringLiteral("Maria Souza")},
                                                         {3, QStringLiteral("Pedro Lima")}});
    // Family 1 has two relatives, family 2 none and family 3 one, which covers a sum, an empty
    // sub-list and a single row.
    const QList<QVariantList> relatives = {{1, QStringLiteral("Ana Silva"), 10.0},
                                           {1, QStringLiteral("Caio Silva"), 5.5},
                                           {3, QStringLiteral("Rita Lima"), 2.0}};

    Report report(QStringLiteral("Famílias"));
    // The report gets a plain pointer here. `families` is declared before it and is therefore
    // destroyed after it.
    report.setSource(&families);
    report.detail().add(ReportItem::field("Lider", QRectF(0, 0, 80, 5)).withPrefix("Líder: "));
    // The child band prints after the family's line and reads the same row. Its condition is asked
    // row by row and drops it for family 2 without touching the line above.
    report.detail()
        .addChild()
        .add(ReportItem::computed(
            [](const ReportContext& c) { return "Família nº " + c.value("CdFamilia").toString(); },
            QRectF(5, 0, 80, 5)))
        .setPrintWhen([](const ReportContext& c) { return c.value("CdFamilia").toInt() != 2; });

    // Called with the family's row and returns that family's relatives, possibly none. The lambda
    // holds its own copy of the list, so it does not depend on the local variable.
    SubDetail& others = report.addSubDetail([relatives](const ReportContext& master) {
        auto rows = std::make_shared<MemoryReportSource>(QStringList{"CdFamilia", "Nome", "Valor"},
                                                         QList<QVariantList>{});
        for (const QVariantList& row : relatives)
            if (row[0] == master.value("CdFamilia"))
                rows->appendRow(row);
        return rows;
    });
    others.header.add(ReportItem::text("Outros Familiares:", QRectF(10, 0, 60, 5)));
    others.detail.add(ReportItem::field("Nome", QRectF(15, 0, 60, 5)));
    // Inside the sub-list value() reads the relative's row, and masterValue() reaches back to the
    // family it belongs to.
    others.detail.add(ReportItem::computed(
        [](const ReportContext& c) { return "de " + c.masterValue("Lider").toString(); },
        QRectF(80, 0, 60, 5)));
    // The sum covers one family's relatives and starts afresh for the next: 10 + 5.5 = 15,50, then
    // 2,00.
    others.footer.add(ReportItem::total(TotalKind::Sum, "Valor", QRectF(15, 0, 40, 5))
                          .withPrefix("Soma: ")
                          .aligned(Qt::AlignLeft));

    const QStringList pages = pdftest::writeAndRead(report, pdfPath("subdetail"));
    QCOMPARE(pages.size(), 1);
    const QString flat = textLines(pages.first()).join('\n');
    QString missing;
    // Maria Souza is followed directly by Pedro Lima's line in this list, as her family has
    // nothing below it; the counts after this make sure of it.
    QVERIFY2(appearInOrder(flat,
                           {"Líder: João Silva", "Família nº 1", "Outros Familiares:",
                            "Ana Silva de João Silva", "Caio Silva de João Silva", "Soma: 15,50",
                            "Líder: Maria Souza", "Líder: Pedro Lima", "Família nº 3",
                            "Outros Familiares:", "Rita Lima de Pedro Lima", "Soma: 2,00"},
                           &missing),
             qPrintable(missing + "\n" + flat));
    // The family without relatives prints neither the heading nor a sum, and
    // its child band was left out by its condition.
    QCOMPARE(flat.count("Outros Familiares:"), 2);
    QVERIFY(!flat.contains("Família nº 2"));
}

void ReportEngineTest::richTextStretchesItsBand() {
    QString minutes = QStringLiteral("<p><b>Ata</b> da reunião de <i>Março</i>.</p><p>");
    // Forty sentences in a box 120 wide wrap into many lines, far more than the declared height of
    // 5 can hold.
    for (int i = 1; i <= 40; ++i)
        minutes += QStringLiteral("Decisão %1 aprovada pela assembleia. ").arg(i);
    minutes += QStringLiteral("</p><p>Encerramento da ata.</p>");
    MemoryReportSource rows({"Texto", "Rodape"}, {{minutes, QStringLiteral("Fim da ata")}});

    Report report(QStringLiteral("Ata"));
    report.setSource(&rows);
    // The height of 5 is a starting size: stretching() lets the text, and the band with it, grow
    // to what the memo needs.
    report.detail().add(ReportItem::richTextField("Texto", QRectF(0, 0, 120, 5)).stretching());
    report.detail().addChild().add(ReportItem::field("Rodape", QRectF(0, 1, 120, 5)));

    const QStringList pages = pdftest::writeAndRead(report, pdfPath("rich"));
    QCOMPARE(pages.size(), 1);
    const QStringList lines = textLines(pages.first());
    // The bold and italic parts must join into one plain line, with none of the tags printed.
    QCOMPARE(lines.first(), QStringLiteral("Ata da reunião de Março."));
    // All of the memo shows, and the band after it starts below its last line.
    QVERIFY(lines.join(' ').contains("Decisão 40 aprovada"));
    QCOMPARE(lines.last(), QStringLiteral("Fim da ata"));
    // The memo's end stands right before the child band's text, so neither was lost and they did
    // not print over each other.
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("Encerramento da ata."));
    QVERIFY(lines.size() > 5);
}

void ReportEngineTest::labelsFillColumnsRowByRow_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("expectedPages");
    QTest::addColumn<int>("labelsOnLastPage");

    // Three columns of two rows hold six labels, so the seventh opens a second page.
    QTest::newRow("3 columns, 2 rows a page") << 3 << 2 << 7 << 2 << 1;
    // Letter sheet with 12.5 mm margins holds ten rows of 25.4 mm.
    QTest::newRow("2 columns, rows that fit the sheet") << 2 << 0 << 21 << 2 << 1;
    // Exactly 3 x 10 = 30 labels: a full sheet must not be followed by an empty page.
    QTest::newRow("3 columns, full sheet") << 3 << 0 << 30 << 1 << 30;
}

void ReportEngineTest::labelsFillColumnsRowByRow() {
    QFETCH(int, columns);
    QFETCH(int, rowsPerPage);
    QFETCH(int, labels);
    QFETCH(int, expectedPages);
    QFETCH(int, labelsOnLastPage);

    MemoryReportSource members;
    for (int i = 1; i <= labels; ++i)
        members.appendRow(QVariantMap{{"Nome", QStringLiteral("Membro %1").arg(i)},
                                      {"Cidade", QStringLiteral("Maringá")}});
    Report report(QStringLiteral("Etiquetas"));
    report.setPageSize(QPageSize::Letter);
    // Letter is 279.4 mm high, which leaves 254.4 between the margins; ten labels take 254, so a
    // slightly larger margin would cost a row.
    report.setMargins(QMarginsF(4, 12.5, 4, 12.5));
    report.setSource(&members);
    LabelLayout layout;
    layout.columns = columns;
    // 0 means as many rows as fit the height, which is what the last two data rows rely on.
    layout.rows = rowsPerPage;
    // Both widths fill the 207.9 mm between the side margins: 2 x 101.34 + 5 = 207.68 and 3 x
    // 65.88 + 2 x 5 = 207.64.
    layout.labelWidth = columns == 2 ? 101.34 : 65.88;
    layout.labelHeight = 25.4;
    layout.columnGap = 5;
    report.setLabelLayout(layout);
    report.detail().add(ReportItem::field("Nome", QRectF(2, 2, 0, 5)));
    report.detail().add(ReportItem::field("Cidade", QRectF(2, 8, 0, 5)));

    const QStringList pages = pdftest::writeAndRead(report, pdfPath("labels"));
    QCOMPARE(pages.size(), expectedPages);
    // Across first: the first line holds one label of each column.
    QStringList firstRow;
    for (int i = 1; i <= columns; ++i)
        firstRow << QStringLiteral("Membro %1").arg(i);
    // Filling down the columns first would put other members beside the first one.
    QCOMPARE(textLines(pages.first()).first(), firstRow.join(' '));
    // The city is printed once on each label, so counting it counts the labels.
    QCOMPARE(pages.last().count("Maringá"), labelsOnLastPage);
    QVERIFY(pages.last().contains(QStringLiteral("Membro %1").arg(labels)));
}

void ReportEngineTest::pageSetupReachesThePdf_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4 portrait") << false << QSizeF(595.28, 841.89);
    // Same paper with width and height exchanged, in the file itself and not just in the drawing.
    QTest::newRow("A4 landscape") << true << QSizeF(841.89, 595.28);
}

void ReportEngineTest::columnsWiderThanThePageKeepTheMargins_data() {
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("widthMm");  // of the last column
    QTest::newRow("portrait, 12 mm too wide") << false << 102.0;
    QTest::newRow("landscape, 11 mm too wide") << true << 188.0;
    QTest::newRow("landscape, fits") << true << 100.0;
}

// Columns declared wider than the printable width (the reference-month
// listing ended "Valor" at the paper's edge) are drawn narrower instead.
void ReportEngineTest::columnsWiderThanThePageKeepTheMargins() {
    QFETCH(bool, landscape);
    QFETCH(double, widthMm);
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Data"), QStringLiteral("Doador"), QStringLiteral("Valor")},
        QList<QVariantList>{{QDate(2024, 3, 3), QStringLiteral("Maria das Dores"), 1250.5}});
    auto report = ListReportBuilder(QStringLiteral("Dízimos / Ofertas por Mês/Ano de Referência"))
                      .landscape(landscape)
                      .treasuryHeader(sampleChurch())
                      .column(QStringLiteral("Data"), QStringLiteral("Data"), 25, "dd/MM/yyyy")
                      .column(QStringLiteral("Doador"), QStringLiteral("Doador"), 75)
                      .column(QStringLiteral("Valor"), QStringLiteral("Valor"), widthMm,
                              QStringLiteral(",0.00"))
                      .total()
                      .build(rows);
    const QString path = pdfPath(QStringLiteral("wide-%1-%2").arg(landscape).arg(widthMm));
    QString error;
    QVERIFY2(report->writePdf(path, &error), qPrintable(error));
    QCOMPARE(pdftest::textInMargins(path, QMarginsF(10, 10, 10, 10)), QStringList());
    const QStringList pages = pdftest::pageTexts(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains(QStringLiteral("1.250,50")));
    QVERIFY(pages.first().contains(QStringLiteral("Valor")));
    // The check itself sees text inside a margin: with a left margin 4 mm
    // wider than the report's, the words at the left lie inside it.
    QVERIFY(!pdftest::textInMargins(path, QMarginsF(14, 10, 10, 10)).isEmpty());
}

void ReportEngineTest::pageSetupReachesThePdf() {
    QFETCH(bool, landscape);
    QFETCH(QSizeF, points);
    auto report = balanceList().landscape(landscape).build(departmentBalances());
    // The flag is part of the name, so the two cases do not write to the same file.
    const QString path = pdfPath(QStringLiteral("page-%1").arg(landscape));
    const QStringList pages = pdftest::writeAndRead(*report, path);
    QCOMPARE(pages.size(), 1);
    const QSizeF size = pdftest::pageSize(path);
    QVERIFY2(qAbs(size.width() - points.width()) < 1 && qAbs(size.height() - points.height()) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    // The right-hand column follows the page's width.
    QVERIFY(pdftest::lineWith(pages.first(), "Registros: 3").contains("Rua das Flores"));
}

void ReportEngineTest::writePdfReportsWhyItFailed() {
    auto report = balanceList().build(departmentBalances());
    QString error;
    const QString inMissingFolder = dir_.filePath("nao-existe/relatorio.pdf");
    // A missing folder is not created; the message has to say so and name it, since it is what the
    // user gets to see.
    QVERIFY(!report->writePdf(inMissingFolder, &error));
    QVERIFY2(error.contains("não existe") && error.contains("nao-existe"), qPrintable(error));
    QVERIFY(!QFile::exists(inMissingFolder));

    // The path exists but is a folder, which needs a message of its own.
    QVERIFY(!report->writePdf(dir_.path(), &error));
    QVERIFY2(error.contains("pasta"), qPrintable(error));

    // An earlier file is replaced whole on success.
    const QString path = pdfPath("replaced");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    // `error` still holds the text of the failure before, so success is judged by the return value
    // alone.
    QVERIFY(report->writePdf(path, &error));
    QVERIFY(pdftest::pageTexts(path).first().contains("Saldo dos Departamentos"));
}

void ReportEngineTest::aNewPdfIsForTheUserAlone() {
#ifdef Q_OS_UNIX
    const mode_t previous = ::umask(022);  // the usual one: files readable by all
    auto report = balanceList().build(departmentBalances());
    const QString path = pdfPath("owner-only");
    const bool written = report->writePdf(path);
    ::umask(previous);
    QVERIFY(written);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
    // A file the user opened to others keeps its mode when written again.
    QVERIFY(QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(report->writePdf(path));
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0644));
#else
    QSKIP("file modes are POSIX");
#endif
}

void ReportEngineTest::keptRowsStayWhenTheSourceChangesOrGoes() {
    auto live = departmentBalances();
    auto report = balanceList().build(nullptr);
    report->setSource(live.get());
    report->keepOwnRows();
    // The screen searches again and then closes its list.
    live->appendRow(QVariantList{99, QStringLiteral("Depois da Prévia"), 5000.0});
    live.reset();
    const QString text = pdftest::writeAndRead(*report, pdfPath("kept")).join('\n');
    QVERIFY(text.contains(QStringLiteral("Missões de Março")));
    QVERIFY(!text.contains(QStringLiteral("Depois da Prévia")));
    QVERIFY2(pdftest::lineWith(text, QStringLiteral("TOTAIS")).contains(QStringLiteral("1.234,56")),
             qPrintable(text));
}

void ReportEngineTest::aTotalBeyondTheBooksRangeIsRefused() {
    // Each amount fits the books; their total (1.200.000.000.000,00) does not.
    const auto balances = [](const QList<double>& amounts) {
        auto rows = std::make_shared<MemoryReportSource>();
        for (double amount : amounts)
            rows->appendRow(QVariantMap{{QStringLiteral("Saldo"), amount}});
        return ListReportBuilder(QStringLiteral("Saldos"))
            .column(QStringLiteral("Saldo"), QStringLiteral("Saldo"), 60, QStringLiteral(",0.00"))
            .total()
            .totalCaption(QStringLiteral("TOTAIS"))
            .build(rows);
    };
    auto fits = balances({600e9, 399999999999.99});
    const QString text = pdftest::writeAndRead(*fits, pdfPath("fits")).join('\n');
    QVERIFY2(text.contains(QStringLiteral("999.999.999.999,99")), qPrintable(text));

    auto beyond = balances({600e9, 600e9});
    const QString path = pdfPath("beyond");
    try {
        beyond->writePdf(path);
        QFAIL("the total was printed");
    } catch (const RuleError& refused) {
        QVERIFY2(refused.message().contains(QStringLiteral("passa de 999.999.999.999,99")),
                 qPrintable(refused.message()));
    }
    QVERIFY(!QFile::exists(path));
}

void ReportEngineTest::textALittleTooWideIsDrawnNarrower() {
    pdftest::failOnCutOffText();
    const QString amount = QStringLiteral("1.234.567,89");
    // At nine tenths of the needed width the engine squeezes the text instead of cutting it, so no
    // warning may come.
    auto report = amountIn(0.9, amount);
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("squeezed"));
    QCOMPARE(pages.size(), 1);
    // Looks for the middle digits and compares the whole amount, so a figure lost at either end
    // would show.
    QCOMPARE(pdftest::lineWith(pages.first(), "567").simplified(), amount);
}

void ReportEngineTest::textFarTooWideIsCutOffAndReported() {
    // The category is off by default, and without it the expected warning would not be issued.
    // failOnCutOffText() is no use here, as the cut is what the test wants.
    QLoggingCategory::setFilterRules(QStringLiteral("zv.report.fit.warning=true"));
    // Has to be set before the report is written. Qt Test also fails the function if the announced
    // message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^cut off: \"1.234.567,89\""));
    auto report = amountIn(0.6, QStringLiteral("1.234.567,89"));
    // A cut-off text is reported but does not stop the report: the page is still written.
    QCOMPARE(pdftest::writeAndRead(*report, pdfPath("cut")).size(), 1);
}

void ReportEngineTest::captionFarWiderThanItsColumnTakesTwoLines() {
    pdftest::failOnCutOffText();
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Nome"), QStringLiteral("DataAdmissao")},
        QList<QVariantList>{{QStringLiteral("Ana Souza"), QDate(2020, 5, 17)}});
    // The dates fit a column of 18, but the caption "Data Admissão" does not, so it has to break
    // at its blank.
    auto report = ListReportBuilder(QStringLiteral("Datas"))
                      .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 40)
                      .column(QStringLiteral("Data Admissão"), QStringLiteral("DataAdmissao"), 18,
                              QStringLiteral("dd/MM/yyyy"))
                      .build(rows);
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("captions"));
    QCOMPARE(pages.size(), 1);
    // "Data" over "Admissão", the other captions on the lower line.
    const QStringList lines = textLines(pages.first());
    const qsizetype at = lines.indexOf(QStringLiteral("Nome Admissão"));
    // Above 0 and not just found, because the line before it is read next.
    QVERIFY2(at > 0, qPrintable(pages.first()));
    QCOMPARE(lines.at(at - 1), QStringLiteral("Data"));
    QString upper;
    // lineWith() would stop at the title "Datas", so the line is sought that holds nothing but the
    // word. It is kept unsqueezed for its position.
    for (const QString& line : pages.first().split('\n'))
        if (line.trimmed() == QLatin1String("Data"))
            upper = line;
    const QString lower = pdftest::lineWith(pages.first(), "Admissão");
    // Both halves of the caption begin at the same place, so they read as one heading over the
    // column.
    QCOMPARE(upper.indexOf("Data"), lower.indexOf("Admissão"));
    QCOMPARE(pdftest::lineWith(pages.first(), "Ana").simplified(),
             QStringLiteral("Ana Souza 17/05/2020"));
}

void ReportEngineTest::textsPrintedOverOneAnotherAreReported() {
    // Switches the category on without making its warnings fail the test, since one is expected.
    QLoggingCategory::setFilterRules(QStringLiteral("zv.report.fit.warning=true"));
    Report report(QStringLiteral("Sobrepostos"));
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Data"), QStringLiteral("Valor")},
        QList<QVariantList>{{QDate(2024, 3, 5), 1234.56}});
    report.setSource(rows);
    // The amount's place reaches back over the date's.
    report.detail().add(ReportItem::field(QStringLiteral("Data"), QRectF(0, 0, 25, 5),
                                          QStringLiteral("dd/MM/yyyy")));
    // Aligned left, the amount starts where the date does; aligned right, the two texts might miss
    // each other although their boxes overlap.
    report.detail().add(
        ReportItem::field(QStringLiteral("Valor"), QRectF(0, 0, 30, 5), QStringLiteral(",0.00"))
            .aligned(Qt::AlignLeft | Qt::AlignVCenter));
    report.detail().setHeight(5);
    // The warning names both texts as they are printed, in the order they were added to the band.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^overlap: \"05/03/2024\" and \"1.234,56\""));
    QCOMPARE(pdftest::writeAndRead(report, pdfPath("overlap")).size(), 1);
}

// Supplies main() with the application object that fonts and printing need; the moc output below
// belongs to the class declared in this file.
QTEST_MAIN(ReportEngineTest)
#include "report_engine_test.moc"
