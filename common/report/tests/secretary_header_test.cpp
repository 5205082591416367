/*
 * Prints small member lists under the secretary's page header and checks what comes out. Most
 * tests build a report with memberList or ListReportBuilder, write it to a PDF in one temporary
 * folder, then read the pages back as text, so the checks are on printed lines and their order
 * rather than on items in a band. Pictures leave no text and are counted in the PDF file itself.
 * The tests with a _data partner run once per row of its table.
 */
#include "report/list_report_builder.h"
#include "report/report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "report/testing/pdf_text.h"
#include "ui/testing/scripted_desktop.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed print time lets the tests compare the date line exactly, as "Data: 15/03/2024 09:05".
// The single-digit hour and minute also show that both are padded to two digits.
const QDateTime kPrintedAt(QDate(2024, 3, 15), QTime(9, 5));

// No logoPath is set here, so a test that wants a picture must add its own. Changing any of these
// values means changing the literal lines expected further down.
ChurchIdentity sampleChurch() {
    ChurchIdentity church;
    church.igreja = QStringLiteral("Igreja Evangélica Boas Novas");
    church.endereco = QStringLiteral("Av. Brasil, 1500");
    church.bairro = QStringLiteral("Jardim América");
    church.cidade = QStringLiteral("Goiânia");
    church.uf = QStringLiteral("GO");
    church.fone = QStringLiteral("(62) 3212-0000");
    church.cnpj = QStringLiteral("01.234.567/0001-89");
    return church;
}

// Rows are numbered from 1, so members(2) gives "Membro 1" and "Membro 2". With a count of 0 the
// loop does not run and the source stays empty, which is the case the print button has to refuse.
std::shared_ptr<MemoryReportSource> members(int count) {
    auto rows = std::make_shared<MemoryReportSource>();
    for (int i = 1; i <= count; ++i)
        rows->appendRow(QVariantMap{{QStringLiteral("Registro"), i},
                                    {QStringLiteral("Nome"), QStringLiteral("Membro %1").arg(i)}});
    return rows;
}

// A plain list under the header: one line per member.
std::unique_ptr<Report> memberList(const ChurchIdentity& church,
                                   std::shared_ptr<MemoryReportSource> rows,
                                   const SecretaryHeaderOptions& options = {}) {
    // Report's own name, "Lista de Membros", differs from the header's title, "Relação de
    // Membros", so a test can tell which of the two reached the page and which the preview window.
    auto report = std::make_unique<Report>(QStringLiteral("Lista de Membros"));
    report->setPrintedAt(kPrintedAt);
    setSecretaryReportHeader(*report, church, QStringLiteral("Relação de Membros"), options);
    // The "0000" pattern pads the number, so record 1 prints as 0001. The name starts at 22 mm,
    // past the 20 mm number field, and the two read back as one line: "0001 Membro 1".
    report->detail()
        .add(ReportItem::field(QStringLiteral("Registro"), QRectF(0, 0, 20, 5), "0000"))
        .add(ReportItem::field(QStringLiteral("Nome"), QRectF(22, 0, 100, 5)));
    report->setSource(std::move(rows));
    return report;
}

// Items on one row are read back with gaps of varying width between them. Collapsing the blanks
// lets a whole row be compared as one string, which also checks that nothing else stands on that
// row and that its parts come in order from left to right.
QString simplifiedLine(const QString& page, const QString& needle) {
    return pdftest::lineWith(page, needle).simplified();
}

}  // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data. The helpers below them are not slots and so are not run as tests.
class SecretaryHeaderTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots, and a failure here skips them, so no test goes on
    // to write into a folder that could not be made.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void printsChurchValuesAndTitleInTheirRows();
    void longChurchNameUsesItsWholeLine();
    void variantsPrintTheirValues_data();
    void variantsPrintTheirValues();
    void missingLogoOrEmptySettingsStillPrint_data();
    void missingLogoOrEmptySettingsStillPrint();
    void repeatsOnEveryPageWithWholeCount();
    void compactFormFitsAHalfPageSheet();
    void printButtonPreviewsOnlyAListWithRows_data();
    void printButtonPreviewsOnlyAListWithRows();
    void listBuilderPrintsItOverTheColumns_data();
    void listBuilderPrintsItOverTheColumns();

private:
    QString pdfPath(const QString& name) { return dir_.filePath(name + ".pdf"); }
    // Writes a 40 x 30 picture, the 4 x 3 shape, and gives back its path. If saving fails the path
    // is empty, and the picture count expected by the calling test then shows it.
    QString picture(const QString& name) {
        const QString path = dir_.filePath(name + ".png");
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image.save(path) ? path : QString();
    }

    // One folder serves the whole class and is removed with it. Tests therefore give their PDFs
    // different names, adding the variant or the data tag where a test runs several times.
    QTemporaryDir dir_;
};

// With a single member the page number and the record count are both 1, so each is compared
// together with its caption and its neighbours on the row.
void SecretaryHeaderTest::printsChurchValuesAndTitleInTheirRows() {
    auto report = memberList(sampleChurch(), members(1));
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("one-record"));
    QCOMPARE(pages.size(), 1);
    const QString& page = pages.first();

    // Name alone on its row; the address beside "Pag: "; neighbourhood, phone
    // and the count on one row; city, state, CNPJ and the date on the last.
    QCOMPARE(simplifiedLine(page, "Boas Novas"), QStringLiteral("Igreja Evangélica Boas Novas"));
    QCOMPARE(simplifiedLine(page, "Brasil"), QStringLiteral("Av. Brasil, 1500 Pag: 1"));
    QCOMPARE(simplifiedLine(page, "América"),
             QStringLiteral("Jardim América (62) 3212-0000 Registros: 1"));
    QCOMPARE(simplifiedLine(page, "Goiânia"),
             QStringLiteral("Goiânia GO 01.234.567/0001-89 Data: 15/03/2024 09:05"));
    QCOMPARE(simplifiedLine(page, "Relação"), QStringLiteral("Relação de Membros"));
    QCOMPARE(simplifiedLine(page, "Membro 1"), QStringLiteral("0001 Membro 1"));
    // The title comes under the church block and above the rows.
    QVERIFY(page.indexOf("Goiânia") < page.indexOf("Relação de Membros"));
    // Positions in the page's text stand for the order down the page: church block, then title,
    // then rows.
    QVERIFY(page.indexOf("Relação de Membros") < page.indexOf("Membro 1"));
}

// The columns are the header variant, texts that must print, texts that must not, and the number
// of pictures. Only the letter expects two pictures, and it is also the one that drops page, count
// and date together.
void SecretaryHeaderTest::variantsPrintTheirValues_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<int>("pictures");

    QTest::newRow("lists") << int(SecretaryHeaderVariant::Standard)
                           << QStringList{"Pag: 1", "Registros: 2", "Data: 15/03/2024 09:05"}
                           << QStringList{} << 1;
    QTest::newRow("cell and class sheets")
        << int(SecretaryHeaderVariant::NoRecordCount)
        << QStringList{"Pag: 1", "Data: 15/03/2024 09:05"} << QStringList{"Registros:"} << 1;
    QTest::newRow("documents") << int(SecretaryHeaderVariant::DateOnly)
                               << QStringList{"Data: 15/03/2024 09:05"}
                               << QStringList{"Pag:", "Registros:"} << 1;
    QTest::newRow("letters") << int(SecretaryHeaderVariant::Letter) << QStringList{}
                             << QStringList{"Pag:", "Registros:", "Data:"} << 2;
}

void SecretaryHeaderTest::variantsPrintTheirValues() {
    QFETCH(int, variant);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(int, pictures);

    // Both logos are given to every variant, so a count of 1 shows that the variant left the
    // second one out, not that it had none to print.
    ChurchIdentity church = sampleChurch();
    church.logoPath = picture("logo1");
    SecretaryHeaderOptions options;
    options.variant = static_cast<SecretaryHeaderVariant>(variant);
    options.secondLogoPath = picture("logo2");  // only letters print it

    auto report = memberList(church, members(2), options);
    const QString path = pdfPath(QStringLiteral("variant-%1").arg(variant));
    const QStringList pages = pdftest::writeAndRead(*report, path);
    QCOMPARE(pages.size(), 1);
    const QString& page = pages.first();
    // The failure message carries the whole page text, since a missing caption is hard to explain
    // without seeing what was printed instead.
    for (const QString& text : present)
        QVERIFY2(page.contains(text), qPrintable("missing " + text + "\n" + page));
    for (const QString& text : absent)
        QVERIFY2(!page.contains(text), qPrintable("unexpected " + text + "\n" + page));
    // The church block is the same in every variant.
    for (const char* text : {"Igreja Evangélica Boas Novas", "Av. Brasil, 1500", "(62) 3212-0000",
                             "01.234.567/0001-89", "Relação de Membros"})
        QVERIFY2(page.contains(QString::fromUtf8(text)), text);
    QCOMPARE(pdftest::imageCount(path), pictures);
}

void SecretaryHeaderTest::missingLogoOrEmptySettingsStillPrint_data() {
    QTest::addColumn<QString>("logo");
    QTest::addColumn<int>("pictures");

    // This file has a picture's name but plain text inside, so it exists and opens yet cannot be
    // decoded. It is closed before the test runs so that its content is on disk by then.
    QFile broken(dir_.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    QTest::newRow("deleted logo file") << dir_.filePath("gone.png") << 0;
    QTest::newRow("unreadable logo") << broken.fileName() << 0;
    QTest::newRow("no logo") << QString() << 0;
    // The row with a good logo is the control: without it, the zeros above would also pass if
    // pictures were never printed or never counted.
    QTest::newRow("readable logo") << picture("logo") << 1;
}

// With the church's fields empty, the captions at the right have no neighbours, so each line must
// be exactly "Pag: 1", "Registros: 1" or the date. A logo that cannot be loaded may cost the
// picture but not the rest of the page.
void SecretaryHeaderTest::missingLogoOrEmptySettingsStillPrint() {
    QFETCH(QString, logo);
    QFETCH(int, pictures);

    // A settings row with nothing filled but the logo.
    ChurchIdentity church;
    church.logoPath = logo;
    auto report = memberList(church, members(1));
    const QString path = pdfPath(QStringLiteral("logo-%1").arg(QTest::currentDataTag()));
    const QStringList pages = pdftest::writeAndRead(*report, path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(simplifiedLine(pages.first(), "Pag:"), QStringLiteral("Pag: 1"));
    QCOMPARE(simplifiedLine(pages.first(), "Registros:"), QStringLiteral("Registros: 1"));
    QCOMPARE(simplifiedLine(pages.first(), "Data:"), QStringLiteral("Data: 15/03/2024 09:05"));
    QCOMPARE(simplifiedLine(pages.first(), "Membro 1"), QStringLiteral("0001 Membro 1"));
    QCOMPARE(pdftest::imageCount(path), pictures);
}

void SecretaryHeaderTest::repeatsOnEveryPageWithWholeCount() {
    // The fields are 5 mm high, so 120 members need about 600 mm, far more than one A4 page holds.
    auto report = memberList(sampleChurch(), members(120));
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("long"));
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    // The page number must follow the page, i + 1, while the count must be the full 120 already on
    // the first page, before the later rows have been printed.
    for (int i = 0; i < pages.size(); ++i) {
        const QString& page = pages.at(i);
        QVERIFY(page.contains("Igreja Evangélica Boas Novas"));
        QVERIFY(page.contains("Relação de Membros"));
        QVERIFY(page.contains(QStringLiteral("Pag: %1").arg(i + 1)));
        QVERIFY(page.contains("Registros: 120"));
    }
    // Finding the last member on the last page shows that the list ran to its end.
    QCOMPARE(simplifiedLine(pages.last(), "Membro 120"), QStringLiteral("0120 Membro 120"));
}

void SecretaryHeaderTest::compactFormFitsAHalfPageSheet() {
    // Two sheets to a page: each carries the header in its own band.
    Band standard;
    Band compact;
    SecretaryHeaderOptions small;
    small.compact = true;
    // addSecretaryHeader fills a band of the given width, here 190 mm, and returns the height it
    // took. The same title and church go to both calls, so only the compact option can make the
    // difference.
    const double full = addSecretaryHeader(standard, 190, sampleChurch(), "Ficha de Membro:");
    const double half = addSecretaryHeader(compact, 190, sampleChurch(), "Ficha de Membro:", small);
    QVERIFY2(half < full, qPrintable(QStringLiteral("%1 / %2").arg(half).arg(full)));
    // The returned height must match the band's own, because the member's name is placed at that
    // height just below.
    QCOMPARE(compact.height(), half);

    Report report(QStringLiteral("Fichas"));
    report.setPrintedAt(kPrintedAt);
    // Here the header belongs to the detail band, not to the page header, so it prints once per
    // member. The band is moved from, so compact must not be read after this line; half keeps its
    // height.
    report.detail() = std::move(compact);
    report.detail().add(ReportItem::field(QStringLiteral("Nome"), QRectF(0, half, 100, 6)));
    // Two bands take 260 mm and a third would need 390, so two members fill exactly one page.
    report.detail().setHeight(130);  // two fit on the 277 mm of an A4 page
    report.setSource(members(2));
    const QStringList pages = pdftest::writeAndRead(report, pdfPath("half"));
    QCOMPARE(pages.size(), 1);
    const QString& page = pages.first();
    // One name per sheet makes two on the page. The count on each sheet is the report's total, 2,
    // not the sheet's own number.
    QCOMPARE(page.count("Igreja Evangélica Boas Novas"), 2);
    QCOMPARE(page.count("Registros: 2"), 2);
    // The first member must come before the second header, which proves the sheets alternate as
    // header, member, header, member.
    QVERIFY(page.indexOf("Membro 1") < page.lastIndexOf("Igreja Evangélica Boas Novas"));
    QVERIFY(page.contains("Membro 2"));
}

// An empty message stands for a call that passes none, so the first row tests the usual text and
// the second a text given by the caller.
void SecretaryHeaderTest::printButtonPreviewsOnlyAListWithRows_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no rows, the usual text")
        << 0 << QString() << QStringList{"Não há registros para gerar o relatório!"};
    QTest::newRow("no rows, the screen's own text")
        << 0 << "Não há registros para este relatório!"
        << QStringList{"Não há registros para este relatório!"};
    QTest::newRow("one row") << 1 << QString() << QStringList{};
}

void SecretaryHeaderTest::printButtonPreviewsOnlyAListWithRows() {
    QFETCH(int, rows);
    QFETCH(QString, message);
    QFETCH(QStringList, shown);

    // The desktop is set up before the preview is asked for, since the messages and documents
    // checked below are the ones it collected during that call.
    ScriptedDesktop desk;
    desk.setPdfFolder(dir_.path());
    auto report = memberList(sampleChurch(), members(rows));
    // The empty message must not be passed on: that would test an empty text instead of the
    // function's own default.
    const bool previewed = message.isEmpty() ? previewSecretaryReport(*report)
                                             : previewSecretaryReport(*report, message);
    QCOMPARE(previewed, rows > 0);
    QCOMPARE(desk.messageTexts(), shown);
    QCOMPARE(desk.documents().size(), rows > 0 ? 1 : 0);
    if (rows > 0) {
        // The document is titled with the report's name, not with the title printed in the header,
        // and it is only shown, not yet printed.
        QCOMPARE(desk.documents().first().title, QStringLiteral("Lista de Membros"));
        QCOMPARE(desk.documents().first().printed, false);
        const QStringList pages = pdftest::pageTexts(desk.documents().first().pdfPath);
        QCOMPARE(pages.size(), 1);
        // The count shares its row with neighbourhood and phone, so only the last two words are
        // compared: "Jardim América (62) 3212-0000 Registros: 1" gives "Registros: 1".
        QCOMPARE(simplifiedLine(pages.first(), "Registros:").section(QLatin1Char(' '), -2),
                 QStringLiteral("Registros: 1"));
    }
}

// A subtitle can come from the builder or from the header's options. The second row sets both and
// expects only the header's; the third sets neither and leaves the count out.
void SecretaryHeaderTest::listBuilderPrintsItOverTheColumns_data() {
    QTest::addColumn<QString>("builderSubtitle");
    QTest::addColumn<QString>("headerSubtitle");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("subtitleShown");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("the builder's subtitle")
        << "Situação: Ativos" << QString() << int(SecretaryHeaderVariant::Standard)
        << "Situação: Ativos" << QStringList{};
    QTest::newRow("the header's own subtitle wins")
        << "Situação: Ativos"
        << "Congregação: Central" << int(SecretaryHeaderVariant::Standard) << "Congregação: Central"
        << QStringList{"Situação: Ativos"};
    QTest::newRow("a sheet without the count")
        << QString() << QString() << int(SecretaryHeaderVariant::NoRecordCount) << QString()
        << QStringList{"Registros:"};
}

void SecretaryHeaderTest::listBuilderPrintsItOverTheColumns() {
    QFETCH(QString, builderSubtitle);
    QFETCH(QString, headerSubtitle);
    QFETCH(int, variant);
    QFETCH(QString, subtitleShown);
    QFETCH(QStringList, absent);

    SecretaryHeaderOptions options;
    options.subtitle = headerSubtitle;
    options.variant = static_cast<SecretaryHeaderVariant>(variant);
    auto report = ListReportBuilder(QStringLiteral("Relação de Membros"))
                      .subtitle(builderSubtitle)
                      .secretaryHeader(sampleChurch(), options)
                      .column(QStringLiteral("Registro"), QStringLiteral("Registro"), 20, "0000")
                      .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 100)
                      .build(members(2));
    report->setPrintedAt(kPrintedAt);
    const QStringList pages = pdftest::writeAndRead(
        *report, pdfPath(QStringLiteral("builder-%1").arg(QTest::currentDataTag())));
    QCOMPARE(pages.size(), 1);
    const QString& page = pages.first();

    // The secretary's block, not the treasury's: phone beside the neighbourhood.
    QCOMPARE(simplifiedLine(page, "Boas Novas"), QStringLiteral("Igreja Evangélica Boas Novas"));
    QVERIFY(simplifiedLine(page, "América").startsWith("Jardim América (62) 3212-0000"));
    QCOMPARE(simplifiedLine(page, "Brasil"), QStringLiteral("Av. Brasil, 1500 Pag: 1"));
    // A count of one shows that the builder does not print its title again beside the one in the
    // header.
    QCOMPARE(page.count("Relação de Membros"), 1);
    // The caption line is kept as read, because it is searched for in the page below; with its
    // blanks collapsed it might not be found there.
    const QString captions = pdftest::lineWith(page, "Nome");
    QCOMPARE(captions.simplified(), QStringLiteral("Registro Nome"));
    if (!subtitleShown.isEmpty()) {
        QCOMPARE(simplifiedLine(page, subtitleShown), subtitleShown);
        QVERIFY(page.indexOf("Relação de Membros") < page.indexOf(subtitleShown));
        QVERIFY(page.indexOf(subtitleShown) < page.indexOf(captions));
    }
    // For the row with two subtitles this is what proves the builder's one was dropped and not
    // printed as well.
    for (const QString& text : absent)
        QVERIFY2(!page.contains(text), qPrintable("unexpected " + text + "\n" + page));
    QVERIFY(page.indexOf(captions) < page.indexOf("Membro 1"));
    QCOMPARE(simplifiedLine(page, "Membro 2"), QStringLiteral("0002 Membro 2"));
}

void SecretaryHeaderTest::longChurchNameUsesItsWholeLine() {
    // Nothing stands at the right of the name's line, so a long name prints whole.
    pdftest::failOnCutOffText();
    ChurchIdentity church = sampleChurch();
    church.igreja = QStringLiteral(
        "Igreja Evangélica Assembleia de Deus - Ministério Madureira - Campo de Goiânia");
    auto report = memberList(church, members(1));
    const QStringList pages = pdftest::writeAndRead(*report, pdfPath("long-name"));
    QCOMPARE(pages.size(), 1);
    // The needle is only the first word, so the comparison fails if the name is cut or broken over
    // two lines.
    QCOMPARE(simplifiedLine(pages.first(), "Igreja"), church.igreja);
    QCOMPARE(simplifiedLine(pages.first(), "Av. Brasil"),
             QStringLiteral("Av. Brasil, 1500 Pag: 1"));
}

// The test class is declared in this .cpp, so the moc output has to be included at the end;
// without it the class's meta-object would be missing at link time.
QTEST_MAIN(SecretaryHeaderTest)
#include "secretary_header_test.moc"
