/*
 * Prints small label sheets to PDF and measures on the finished page where the words, pictures and
 * filled areas ended up. Most tests pick a stock geometry, put a name at the label's corner, feed
 * numbered rows E1, E2 and so on, write the PDF, then compare word positions in millimetres with
 * the declared measures. The positions come from wordsOf() and findWord(), and near() judges them.
 * The refusal tests look at the problem texts of the geometry and the sheet instead. Poppler's
 * pdftotext, pdfinfo, pdfimages and pdftoppm must be installed, because the checks read the file
 * back through them.
 */
#include "report/label_sheet.h"
#include "report/report_item.h"
#include "report/report_source.h"
#include "report/testing/pdf_text.h"

#include "data/app_settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A PDF point is 1/72 inch and an inch is 25.4 mm, so Letter's 612 points come to 215.9 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

// A printed name with a space in it becomes several of these, since pdftotext splits at blanks:
// "Com foto" arrives as "Com" and "foto".
struct Word {
    int page = 0;  // 1-based
    QString text;
    QPointF topLeft;  // millimetres from the paper's top-left corner
};

// Every word of a PDF with where it starts, as `pdftotext -bbox` reads it.
QList<Word> wordsOf(const QString& pdfPath) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // A tool that is missing, slow or failing gives an empty list, so the callers' findWord()
    // checks fail instead of reading half a result.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        qWarning("pdftotext -bbox failed on %s", qPrintable(pdfPath));
        return {};
    }
    static const QRegularExpression pageTag(QStringLiteral("<page "));
    // The pattern relies on xMin and yMin being the first two attributes, in that order, and on a
    // word element standing on one line. The text is kept as the XML has it, so an ampersand would
    // stay "&amp;".
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<Word> words;
    int page = 0;
    const QString xml = QString::fromUtf8(tool.readAllStandardOutput());
    for (const QString& line : xml.split(QLatin1Char('\n'))) {
        // Counted before the line is searched for a word, so the words after the first page tag
        // get page 1.
        if (line.contains(pageTag))
            ++page;
        const QRegularExpressionMatch m = wordTag.match(line);
        if (m.hasMatch())
            words.append({page, m.captured(3),
                          QPointF(m.captured(1).toDouble() * kMmPerPoint,
                                  m.captured(2).toDouble() * kMmPerPoint)});
    }
    return words;
}

// Compares the whole word, so "E1" does not find "E10". With duplicates the first in the file's
// order wins; a word not found gives nullopt, which callers must check before using the result.
std::optional<Word> findWord(const QList<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

// Rows "E1", "E2"... one per label.
std::shared_ptr<MemoryReportSource> numberedRows(int count) {
    auto rows = std::make_shared<MemoryReportSource>();
    for (int i = 1; i <= count; ++i)
        rows->appendRow(QVariantMap{{QStringLiteral("Nome"), QStringLiteral("E%1").arg(i)}});
    return rows;
}

// A label whose name is printed at its very corner, so that the word's
// position is the label's.
void cornerLabel(LabelSheet& sheet) {
    // Top alignment matters: 10 point text is about 3.5 mm high, so centred in the 6 mm box it
    // would start roughly a millimetre lower, beyond what near() accepts.
    sheet.label().add(ReportItem::field(QStringLiteral("Nome"), QRectF(0, 0, 20, 6))
                          .aligned(Qt::AlignLeft | Qt::AlignTop)
                          .fontSize(10));
}

}  // namespace

class LabelSheetTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString pdfPath(const QString& name) const {
        return dir_.filePath(name + QStringLiteral(".pdf"));
    }

    // Where a word printed at a label's corner must be found: within 0.5 mm.
    static bool near(const QPointF& found, const QPointF& expected, QString* why) {
        // The two axes are judged separately, so a word may lie up to 0.5 mm off in both at once.
        // `why` is written only on failure and must not be null.
        const double dx = found.x() - expected.x();
        const double dy = found.y() - expected.y();
        if (std::abs(dx) <= 0.5 && std::abs(dy) <= 0.5)
            return true;
        *why = QStringLiteral("found at (%1, %2) mm, declared (%3, %4) mm")
                   .arg(found.x(), 0, 'f', 2)
                   .arg(found.y(), 0, 'f', 2)
                   .arg(expected.x(), 0, 'f', 2)
                   .arg(expected.y(), 0, 'f', 2);
        return false;
    }

private slots:
    void firstAndLastLabelLieWhereDeclared_data() {
        QTest::addColumn<int>("stock");
        QTest::addColumn<QSizeF>("paperPoints");
        // The last label's corner is worked out here from margins, sizes and gaps, not asked of
        // the geometry, so that a wrong measure there shows. For two columns on Letter it is x = 4
        // + 101.34 + 5 = 110.34 and y = 12.5 + 9 x 25.4 = 241.1.
        QTest::addColumn<QPointF>("lastOrigin");
        // Letter is 612 x 792 points, A4 595.28 x 841.89.
        QTest::newRow("Letter, 2 columns of 101.34 x 25.4")
            << 0 << QSizeF(612, 792) << QPointF(4 + 101.34 + 5, 12.5 + 9 * 25.4);
        // Third column, tenth row: x = 4 + 2 x 70.88 = 145.76.
        QTest::newRow("Letter, 3 columns of 65.88 x 25.4")
            << 1 << QSizeF(612, 792) << QPointF(4 + 2 * (65.88 + 5), 12.5 + 9 * 25.4);
        // Second column, ninth row: x = 107.3 and y = 10 + 8 x 30.2 = 251.6.
        QTest::newRow("A4, 2 columns of 92.3 x 30.2")
            << 2 << QSizeF(595.28, 841.89) << QPointF(10 + 92.3 + 5, 10 + 8 * 30.2);
    }
    void firstAndLastLabelLieWhereDeclared() {
        QFETCH(int, stock);
        QFETCH(QSizeF, paperPoints);
        QFETCH(QPointF, lastOrigin);
        const LabelSheetGeometry geometry = stock == 0   ? LabelSheetGeometry::letterTwoColumns()
                                            : stock == 1 ? LabelSheetGeometry::letterThreeColumns()
                                                         : LabelSheetGeometry::a4TwoColumns();
        QVERIFY(geometry.problem().isEmpty());
        const int perSheet = geometry.labelsPerSheet();
        LabelSheet sheet(QStringLiteral("Etiquetas"), geometry);
        cornerLabel(sheet);
        // One label more than a sheet holds: it starts the second sheet.
        sheet.setSource(numberedRows(perSheet + 1));
        const QString path = pdfPath(QStringLiteral("stock%1").arg(stock));
        QString error;
        QVERIFY2(sheet.writePdf(path, &error), qPrintable(error));

        const QSizeF size = pdftest::pageSize(path);
        // One point is about 0.35 mm, enough for rounding in the page size but far less than the
        // difference between A4 and Letter.
        QVERIFY(std::abs(size.width() - paperPoints.width()) < 1);
        QVERIFY(std::abs(size.height() - paperPoints.height()) < 1);
        const QList<Word> words = wordsOf(path);
        const auto first = findWord(words, QStringLiteral("E1"));
        const auto last = findWord(words, QStringLiteral("E%1").arg(perSheet));
        const auto next = findWord(words, QStringLiteral("E%1").arg(perSheet + 1));
        // Must come before the words are dereferenced; a failing QVERIFY leaves the function here.
        QVERIFY(first && last && next);
        QString why;
        QCOMPARE(first->page, 1);
        QVERIFY2(near(first->topLeft, QPointF(geometry.leftMargin, geometry.topMargin), &why),
                 qPrintable(why));
        QCOMPARE(last->page, 1);
        QVERIFY2(near(last->topLeft, lastOrigin, &why), qPrintable(why));
        QCOMPARE(next->page, 2);
        // Compared with where label 1 was found, not with the declared corner, so the two sheets
        // must agree with each other.
        QVERIFY2(near(next->topLeft, first->topLeft, &why), qPrintable(why));
        // Across the columns first: label 2 sits right of label 1.
        const auto second = findWord(words, QStringLiteral("E2"));
        QVERIFY(second);
        QVERIFY2(near(second->topLeft,
                      first->topLeft + QPointF(geometry.labelWidth + geometry.columnGap, 0), &why),
                 qPrintable(why));
    }

    // A sheet whose first four labels were used already.
    void printingStartsAtAnyLabelOfTheFirstSheet() {
        const LabelSheetGeometry geometry = LabelSheetGeometry::letterTwoColumns();
        LabelSheet sheet(QStringLiteral("Etiquetas"), geometry);
        cornerLabel(sheet);
        // Four used labels and 18 rows need 22 places; a sheet has 20, so two labels go to a
        // second sheet.
        sheet.setSource(numberedRows(18));
        sheet.setFirstLabel(5);
        QVERIFY(sheet.firstLabelProblem().isEmpty());
        QCOMPARE(sheet.sheetCount(), 2);
        const QString path = pdfPath(QStringLiteral("start5"));
        QVERIFY(sheet.writePdf(path));
        const QList<Word> words = wordsOf(path);

        // Labels 1 to 4 fill the two upper rows, so the third begins at 12.5 + 2 x 25.4 = 63.3 mm.
        const double thirdRowTop = geometry.topMargin + 2 * geometry.labelHeight;
        QString why;
        // Nothing in the first four labels (the two upper rows) of sheet one.
        for (const Word& w : words)
            QVERIFY2(w.page != 1 || w.topLeft.y() > thirdRowTop - 0.5,
                     qPrintable(w.text + QStringLiteral(" printed on a used label")));
        // Finding the first row's word also shows that there were words to look at: the loop above
        // passes on an empty list.
        const auto first = findWord(words, QStringLiteral("E1"));
        QVERIFY(first);
        QCOMPARE(first->page, 1);
        // setFirstLabel() counts from 1 and labelOrigin() from 0, so label 5 is index 4.
        QVERIFY2(near(first->topLeft, geometry.labelOrigin(4), &why), qPrintable(why));
        // The first sheet takes 16 labels; the second starts at its first label.
        const auto sixteenth = findWord(words, QStringLiteral("E16"));
        const auto seventeenth = findWord(words, QStringLiteral("E17"));
        QVERIFY(sixteenth && seventeenth);
        QCOMPARE(sixteenth->page, 1);
        // Row 16 lands on index 4 + 15 = 19, the last place of the sheet.
        QVERIFY2(near(sixteenth->topLeft, geometry.labelOrigin(19), &why), qPrintable(why));
        QCOMPARE(seventeenth->page, 2);
        QVERIFY2(near(seventeenth->topLeft, geometry.labelOrigin(0), &why), qPrintable(why));
        QCOMPARE(pdftest::pageTexts(path).size(), 2);
    }

    void firstLabelOutsideTheSheetIsRefused_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("number");  // the label it stands for; 0: refused
        QTest::newRow("row 1, column 1") << 1 << 1 << 1;
        // Labels are numbered across the columns: (3 - 1) x 2 + 2 = 6.
        QTest::newRow("row 3, column 2") << 3 << 2 << 6;
        QTest::newRow("last label") << 10 << 2 << 20;
        // The numbering alone would make this label 3, which is on the sheet, so the column has to
        // be checked against the stock's own count. Row 11 would give 21 and row 0 would give -1.
        QTest::newRow("column 3 of 2") << 1 << 3 << 0;
        QTest::newRow("row 11 of 10") << 11 << 1 << 0;
        QTest::newRow("row 0") << 0 << 1 << 0;
    }
    void firstLabelOutsideTheSheetIsRefused() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, number);
        LabelSheet sheet(QStringLiteral("Etiquetas"), LabelSheetGeometry::letterTwoColumns());
        cornerLabel(sheet);
        sheet.setSource(numberedRows(3));
        sheet.setFirstLabel(row, column);
        // An accepted start ends the test here; nothing is printed for it.
        if (number > 0) {
            QCOMPARE(sheet.firstLabel(), number);
            QVERIFY(sheet.firstLabelProblem().isEmpty());
            return;
        }
        QCOMPARE(sheet.firstLabelProblem(),
                 QStringLiteral("A etiqueta inicial deve estar entre 1 e 20."));
        QString error;
        // Asking firstLabelProblem() beforehand is not required for the refusal: writing fails on
        // its own.
        QVERIFY(!sheet.writePdf(pdfPath(QStringLiteral("refused")), &error));
    }

    void stockThatDoesNotFitThePaperIsRefused() {
        LabelSheetGeometry geometry = LabelSheetGeometry::letterThreeColumns();
        geometry.labelWidth = 70;  // 4 + 3 x 70 + 10 > 215.9
        QCOMPARE(geometry.problem(), QStringLiteral("As etiquetas não cabem na folha."));
        // Starts again from an unchanged stock, so the width set above plays no part in the height
        // check.
        geometry = LabelSheetGeometry::a4TwoColumns();
        geometry.rows = 10;  // 10 + 10 x 30.2 > 297
        QCOMPARE(geometry.problem(), QStringLiteral("As etiquetas não cabem na folha."));
        // With no rows the labels would need just the 10 mm margin and would fit the paper, hence
        // a separate check with its own message.
        geometry.rows = 0;
        QCOMPARE(geometry.problem(), QStringLiteral("As medidas das etiquetas são inválidas."));
    }

    // What a label draws stays on it: a box drawn too wide does not reach its neighbour.
    void drawingStaysInsideItsLabel() {
        LabelSheet sheet(QStringLiteral("Etiquetas"), LabelSheetGeometry::letterTwoColumns());
        // The label starts at 4 mm, so an unclipped box would run to 184 mm, across the gap and
        // well into the second label, which starts at 110.34 mm.
        sheet.label().add(ReportItem::box(QRectF(0, 0, 180, 25.4)).filled(Qt::black));
        sheet.setSource(numberedRows(1));
        const QString path = pdfPath(QStringLiteral("clip"));
        QVERIFY(sheet.writePdf(path));
        QProcess raster;
        const QString prefix = dir_.filePath(QStringLiteral("clip"));
        // With -singlefile the picture is named after the prefix alone, without a page number,
        // which is the name loaded below.
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("25.4"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), path, prefix});
        QVERIFY(raster.waitForFinished(30000));
        QCOMPARE(raster.exitCode(), 0);
        // At 25.4 dots an inch a pixel is a millimetre.
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The first label covers 4 to 105.34 mm across and 12.5 to 37.9 mm down. Pixel 120 is
        // where the box would be black if it were not clipped.
        QCOMPARE(qGray(page.pixel(50, 25)), 0);     // inside the first label
        QCOMPARE(qGray(page.pixel(120, 25)), 255);  // on the second one
    }

    // Photos named by a field: a path relative to the program's folder is
    // found there; a missing one leaves its label without a picture.
    void photosAreReadByPathAndMissingOnesLeftBlank() {
        // The file goes into the program's own folder, not the temporary one, so the process
        // number keeps two runs at once from sharing it.
        const QString name =
            QStringLiteral("label-sheet-test-photo-%1.png").arg(QCoreApplication::applicationPid());
        const QString file = QDir(AppSettings::programFolder()).filePath(name);
        QImage photo(40, 60, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(file));
        // Runs however the function is left, also when a failing QVERIFY returns early, so no
        // photo stays behind in the program's folder.
        const auto removePhoto = qScopeGuard([&] { QFile::remove(file); });

        auto rows = std::make_shared<MemoryReportSource>();
        rows->appendRow(QVariantMap{{"Nome", "Com foto"}, {"Foto", name}, {"Cidade", "Maringá"}});
        rows->appendRow(QVariantMap{{"Nome", "Sem arquivo"}, {"Foto", "nao-existe.jpg"}});
        rows->appendRow(QVariantMap{{"Nome", "Sem foto"}, {"Foto", QString()}});
        // A path that exists but is a folder must be treated like a missing photo.
        rows->appendRow(QVariantMap{{"Nome", "Pasta"}, {"Foto", dir_.path()}});
        LabelSheet sheet(QStringLiteral("Etiquetas"), LabelSheetGeometry::letterTwoColumns());
        sheet.addFieldLines({QStringLiteral("Nome"), QStringLiteral("Cidade")}, QPointF(2, 2), 6);
        sheet.addPictureField(QStringLiteral("Foto"), QRectF(80, 1, 18, 23));
        sheet.setSource(rows);
        const QString path = pdfPath(QStringLiteral("photos"));
        QVERIFY(sheet.writePdf(path));
        // Four rows, of which one names a readable picture.
        QCOMPARE(pdftest::imageCount(path), 1);
        const QString text = pdftest::pdfText(path);
        for (const char* label : {"Com foto", "Sem arquivo", "Sem foto", "Pasta"})
            QVERIFY2(text.contains(QString::fromUtf8(label)), label);
        // The address lines stand one under the other.
        const QList<Word> words = wordsOf(path);
        // "Com" begins the first row's name and no other label's, so both words belong to the same
        // label.
        const auto nameLine = findWord(words, QStringLiteral("Com"));
        const auto cityLine = findWord(words, QStringLiteral("Maringá"));
        QVERIFY(nameLine && cityLine);
        QVERIFY(std::abs(cityLine->topLeft.x() - nameLine->topLeft.x()) < 0.5);
        // The step of 6 is the line distance given to addFieldLines().
        QVERIFY(std::abs(cityLine->topLeft.y() - nameLine->topLeft.y() - 6) < 0.5);
    }
};

// Supplies main() with the application object that fonts and painting need. The class is declared
// in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(LabelSheetTest)
#include "label_sheet_test.moc"
