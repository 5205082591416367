/*
 * Checks formatted texts from the stored value to the screen and to paper. Stored plain text, HTML
 * and RTF are converted and compared as text, then a database row is shown and edited through
 * widgets bound to a dataset, and the posted HTML is read back. The printing tests write a PDF and
 * read its page texts again, using numbered words to prove that nothing is lost, repeated or moved
 * at a page end.
 */
#include "data/column_helpers.h"
#include "data/dataset.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"
#include "report/flowing_text_report.h"
#include "report/report_source.h"
#include "report/testing/pdf_text.h"
#include "ui/db_rich_edit.h"
#include "ui/rich_text_editor.h"
#include "ui/rich_text_value.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

namespace {

// Words numbered so that each one appears once in the whole text.
QString numberedWords(int first, int count) {
    QStringList words;
    for (int i = first; i < first + count; ++i)
        words << QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

// A one-table database of formatted texts.
Database& openTexts(TestDatabase& testDb, const QVariant& stored) {
    // Static because the database is given a pointer to the schema, which has to outlive this
    // function.
    static Schema schema = [] {
        Schema s;
        s.add(zvcol::table(QStringLiteral("Documento"), {zvcol::autoNumber(QStringLiteral("Cod")),
                                                         zvcol::memo(QStringLiteral("Texto"))}));
        return s;
    }();
    Database& db = testDb.open();
    createTable(db, *schema.table(QStringLiteral("Documento")));
    db.setSchema(&schema);
    db.exec(QStringLiteral("INSERT INTO Documento (Texto) VALUES (?)"), {stored});
    return db;
}

// The numbered words of a page's text, in reading order.
QList<int> wordsOf(const QString& page) {
    QList<int> out;
    // The word boundaries leave out a word cut in two, so a break inside a word shows up as a
    // missing number.
    static const QRegularExpression word(QStringLiteral("\\bw(\\d{4})\\b"));
    for (auto it = word.globalMatch(page); it.hasNext();)
        out << it.next().captured(1).toInt();
    return out;
}

}  // namespace

// Formatted texts: the editor of memo columns, the reading of stored values
// (HTML, plain text, the RTF of old rows), and long texts printed across pages.
class RichTextTest : public QObject {
    Q_OBJECT

private slots:
    void storedValuesReadAsText_data();
    void storedValuesReadAsText();
    void rtfRowShowsItsWordsInTheEditor();
    void editorCommandsFormatTheStoredText();
    void longTextBreaksBetweenLinesAcrossPages();
    void eachTextCountsOnceAndKeepsItsBands();
};

void RichTextTest::storedValuesReadAsText_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("plain");
    // The line break has to survive the trip through HTML as well, where a bare newline would
    // count as a space.
    QTest::newRow("plain text") << QStringLiteral("Reunião ordinária\nsegunda linha")
                                << QStringLiteral("Reunião ordinária\nsegunda linha");
    QTest::newRow("html") << QStringLiteral("<p><b>Ata</b> da reunião</p>")
                          << QStringLiteral("Ata da reunião");
    // Font and colour tables must add no text. The code \'e3 is ã in code page 1252, \par between
    // paragraphs becomes a newline, and the last \par leaves none behind. Of the two spaces after
    // \b0 the first ends the control word and the second belongs to the text.
    QTest::newRow("rtf with tables and accents")
        << QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
               "{\\colortbl ;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\qj\\lang1046\\f0"
               "\\fs20 Reuni\\'e3o da igreja\\par \\b Assembl\\'e9ia\\b0  geral\\par }")
        << QStringLiteral("Reunião da igreja\nAssembléia geral");
    QTest::newRow("rtf unicode and escapes")
        << QStringLiteral("{\\rtf1{\\*\\generator Msftedit;}A\\u8212?B \\{x\\}\\par}")
        << QStringLiteral("A\u2014B {x}");
    QTest::newRow("empty rtf") << QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\par}")
                               << QString();
}

// Both conversions must agree: the direct one to plain text, and the one to HTML once a text
// document has loaded it.
void RichTextTest::storedValuesReadAsText() {
    QFETCH(QString, stored);
    QFETCH(QString, plain);
    QCOMPARE(richtext::toPlainText(stored), plain);
    QTextDocument document;
    document.setHtml(richtext::toHtml(stored));
    QCOMPARE(document.toPlainText(), plain);
}

void RichTextTest::rtfRowShowsItsWordsInTheEditor() {
    TestDatabase testDb;
    Database& db = openTexts(
        testDb,
        QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Estatuto da Igreja\\par}"));
    Dataset docs(db);
    docs.setTable(QStringLiteral("Documento"));
    docs.open();
    // Declared after the dataset, so it is destroyed before the dataset it is bound to.
    DbRichEdit edit;
    edit.bind(&docs, QStringLiteral("Texto"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("Estatuto da Igreja"));
    QVERIFY(!edit.toPlainText().contains(QStringLiteral("rtf")));
    // Shown is not changed: the row stays as stored until the user types.
    QCOMPARE(docs.state(), Dataset::State::Browse);
}

void RichTextTest::editorCommandsFormatTheStoredText() {
    TestDatabase testDb;
    Database& db = openTexts(testDb, QVariant());
    Dataset docs(db);
    docs.setTable(QStringLiteral("Documento"));
    docs.open();
    RichTextEditor editor;
    editor.bind(&docs, QStringLiteral("Texto"));
    // The typing helpers take no widget, so the editor must be in the active window and hold the
    // focus before any key is sent.
    QVERIFY(zvtest::showActive(&editor));
    editor.edit()->setFocus();
    using C = RichTextEditor::Command;
    QTest::mouseClick(editor.button(C::Bold), Qt::LeftButton);
    zvtest::typeText(QStringLiteral("Título"));
    // Bold is switched off before Enter, so that the new paragraph starts with normal weight, as
    // checked below.
    QTest::mouseClick(editor.button(C::Bold), Qt::LeftButton);
    QTest::mouseClick(editor.button(C::Center), Qt::LeftButton);
    // Enter is a new paragraph inside the editor.
    zvtest::press(Qt::Key_Return);
    // A new paragraph takes over the alignment of the one before, so this replaces the centring
    // for the second paragraph and leaves the title centred.
    QTest::mouseClick(editor.button(C::Justify), Qt::LeftButton);
    QTest::mouseClick(editor.button(C::Bullets), Qt::LeftButton);
    zvtest::typeText(QStringLiteral("item"));
    QVERIFY2(!editor.edit()->isReadOnly(), "read only");
    QCOMPARE(editor.edit()->toPlainText(), QStringLiteral("Título\nitem"));
    // The test never asks for editing; the changes made in the editor moved the dataset out of
    // Browse by themselves.
    QCOMPARE(docs.state(), Dataset::State::Edit);
    docs.post();

    QTextDocument stored;
    // Reads the column with a query of its own, so the check covers what post wrote to the
    // database and not what the editor still holds.
    stored.setHtml(db.scalar(QStringLiteral("SELECT Texto FROM Documento")).toString());
    QCOMPARE(stored.blockCount(), 2);
    const QTextBlock title = stored.begin();
    QCOMPARE(title.text(), QStringLiteral("Título"));
    QVERIFY(title.blockFormat().alignment() & Qt::AlignHCenter);
    QCOMPARE(title.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    const QTextBlock item = title.next();
    QCOMPARE(item.text(), QStringLiteral("item"));
    QVERIFY(item.textList() != nullptr);
    QVERIFY(item.blockFormat().alignment() & Qt::AlignJustify);
    QCOMPARE(item.begin().fragment().charFormat().fontWeight(), int(QFont::Normal));

    // Undo takes back the last change.
    editor.edit()->setFocus();
    editor.edit()->selectAll();
    QTest::mouseClick(editor.button(C::Underline), Qt::LeftButton);
    // With everything selected the cursor stands at the end, so the format read is that of the
    // last letter.
    QVERIFY(editor.edit()->textCursor().charFormat().fontUnderline());
    QTest::mouseClick(editor.button(C::Undo), Qt::LeftButton);
    editor.edit()->selectAll();
    QVERIFY(!editor.edit()->textCursor().charFormat().fontUnderline());
    QCOMPARE(editor.edit()->toPlainText(), QStringLiteral("Título\nitem"));
    // Drops whatever these commands left pending on the row after the post above.
    docs.cancel();
}

void RichTextTest::longTextBreaksBetweenLinesAcrossPages() {
    // Three paragraphs, the second long enough to run over a page end.
    const QString html =
        QStringLiteral("<p>%1</p><p align=\"justify\">%2</p><p>%3</p>")
            .arg(numberedWords(1, 40), numberedWords(41, 1900), numberedWords(1941, 30));
    FlowingTextReport doc(QStringLiteral("Ata da Igreja"));
    doc.report().pageHeader().add(
        ReportItem::text(QStringLiteral("CABECALHO"), QRectF(0, 0, 60, 8)));
    doc.report().pageFooter().add(
        ReportItem::system(SystemValue::PageNumber, QRectF(0, 0, 40, 6), QStringLiteral("Pag: ")));
    doc.beforeText().add(ReportItem::text(QStringLiteral("ANTES"), QRectF(0, 0, 40, 6)));
    doc.afterText().add(ReportItem::text(QStringLiteral("DEPOIS"), QRectF(0, 2, 40, 6)));
    doc.setText(0, doc.report().contentWidth(), QFont(QStringLiteral("Arial"), 11));
    // The second argument names the row field that holds the flowing text.
    doc.setRows({{{QStringLiteral("Ata"), html}}}, QStringLiteral("Ata"));

    QTemporaryDir dir;
    const QStringList pages = pdftest::writeAndRead(doc, dir.filePath(QStringLiteral("ata.pdf")));
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

    QList<int> all;
    for (int p = 0; p < pages.size(); ++p) {
        QVERIFY(pages[p].contains(QStringLiteral("CABECALHO")));
        QVERIFY(pages[p].contains(QStringLiteral("Pag: %1").arg(p + 1)));
        const QList<int> words = wordsOf(pages[p]);
        // Every page but the last is filled with text: no paragraph was pushed
        // whole to the next page leaving room behind it.
        if (p + 1 < pages.size())
            QVERIFY2(words.size() > 300, qPrintable(QString::number(words.size())));
        all << words;
    }
    // Every word once, in order: no line lost, doubled or cut between two pages.
    QCOMPARE(all.size(), 1970);
    // With the count already right, word i + 1 at position i rules out a swap as well as a gap
    // made up for by a repeat.
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], i + 1);
    // The band before the text belongs to its beginning and the one after it to its end, unlike
    // the page header and footer, which were found on every page above.
    QVERIFY(pages.first().contains(QStringLiteral("ANTES")));
    QVERIFY(pages.last().contains(QStringLiteral("DEPOIS")));
    QVERIFY(!pages.last().contains(QStringLiteral("ANTES")));
}

void RichTextTest::eachTextCountsOnceAndKeepsItsBands() {
    FlowingTextReport doc(QStringLiteral("Cartas"));
    doc.report().pageHeader().add(ReportItem::system(SystemValue::RecordCount, QRectF(0, 0, 60, 6),
                                                     QStringLiteral("Registros: ")));
    // Starts each text on a new page, so the two rows below make two pages.
    doc.perText().newPage = true;
    doc.beforeText().add(ReportItem::field(QStringLiteral("Nome"), QRectF(0, 0, 80, 6)));
    doc.afterText().add(ReportItem::text(QStringLiteral("assinatura"), QRectF(0, 0, 40, 6)));
    doc.setText(0, 150, QFont(QStringLiteral("Arial"), 10));
    doc.setRows(
        {{{QStringLiteral("Nome"), QStringLiteral("Ana")},
          {QStringLiteral("Texto"), QStringLiteral("<p>um</p><p>dois</p><p>três</p>")}},
         {{QStringLiteral("Nome"), QStringLiteral("Bruno")}, {QStringLiteral("Texto"), QString()}}},
        QStringLiteral("Texto"));
    QTemporaryDir dir;
    const QStringList pages = pdftest::writeAndRead(doc, dir.filePath(QStringLiteral("c.pdf")));
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Registros: 2")));
    QVERIFY(pages[0].contains(QStringLiteral("Ana")));
    QVERIFY(pages[0].contains(QStringLiteral("três")));
    // One signature for three paragraphs shows that the band follows the whole text and is not
    // repeated after each paragraph.
    QCOMPARE(pages[0].count(QStringLiteral("assinatura")), 1);
    QVERIFY(pages[1].contains(QStringLiteral("Bruno")));
    QCOMPARE(pages[1].count(QStringLiteral("assinatura")), 1);
}

QTEST_MAIN(RichTextTest)
#include "richtext_test.moc"
