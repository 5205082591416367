#include "export/spreadsheet.h"
#include "export/cell_address.h"
#include "export/export_file_name.h"
#include "export/sheet_table.h"
#include "export/testing/xlsx_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

// One moment for all exports, so that a second export with the same list name must collide with
// the first. Month, day, minute and second have one digit, which shows the padding in "2024-03-05
// 14.07.09".
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9));

// A failed open is only logged here; it is left to the comparisons of the calling test to fail.
XlsxReader readBack(const QString& path) {
    XlsxReader reader;
    QString error;
    if (!reader.open(path, &error))
        qWarning("%s", qPrintable(error));
    return reader;
}

// Hidden entries are included because the temporary file of a save is hidden; without that flag a
// leftover would go unnoticed.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The save in a folder we cannot create as an ordinary test: run in a
// private mount namespace over a small tmpfs (read-only, or nearly full).
// The child prints whether the save succeeded, its reason and what the
// folder holds afterwards.
int runChildSave() {
    const QString folder = qEnvironmentVariable("ZV_EXPORT_CHILD_DIR");
    Spreadsheet book;
    Sheet& sheet = book.firstSheet();
    // Each text carries 64 random bits, so 4000 of them hold 32000 bytes that no compression can
    // remove, about twice the 16k of the small mount.
    auto* random = QRandomGenerator::global();
    // Random texts do not compress: far more than the tmpfs holds.
    for (int r = 1; r <= 4000; ++r)
        sheet.setText(r, 1, QString::number(random->generate64(), 36));
    QString error;
    const bool saved = book.save(folder + QStringLiteral("/Lista.xlsx"), &error);
    QTextStream out(stdout);
    // The parent test reads these lines by position: outcome, reason, folder content. The entries
    // are joined into one line so that a leftover file cannot shift the others.
    out << (saved ? "saved" : "failed") << '\n'
        << error << '\n'
        << entries(folder).join(u'|') << '\n';
    // Zero even when the save failed, as failing is the expected result; another exit code tells
    // the parent that the child could not do its work.
    return 0;
}

}  // namespace

class SpreadsheetTest : public QObject {
    Q_OBJECT

private slots:
    // Points the standard locations at test folders, away from the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Row and column 0 mark names that must be refused. Letters count in base 26 with A as 1: AA
    // is 26 + 1 = 27, and XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column, so XFE is the
    // first one past the sheet.
    void cellNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("first cell") << "A1" << 1 << 1;
        QTest::newRow("B3") << "B3" << 3 << 2;
        QTest::newRow("two letters") << "AA10" << 10 << 27;
        QTest::newRow("last of one letter") << "Z1" << 1 << 26;
        QTest::newRow("lower case") << "b3" << 3 << 2;
        QTest::newRow("absolute") << "$B$3" << 3 << 2;
        QTest::newRow("last cell of a sheet") << "XFD1048576" << 1048576 << 16384;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("row zero") << "A0" << 0 << 0;
        QTest::newRow("digits first") << "1A" << 0 << 0;
        QTest::newRow("column past the sheet") << "XFE1" << 0 << 0;
        QTest::newRow("row past the sheet") << "A1048577" << 0 << 0;
        QTest::newRow("trailing junk") << "A1 " << 0 << 0;
        QTest::newRow("accented letter") << "Ç1" << 0 << 0;
    }
    void cellNames() {
        QFETCH(QString, name);
        QFETCH(int, row);
        QFETCH(int, column);
        const CellAddress a = CellAddress::fromName(name);
        QCOMPARE(a.row, row);
        QCOMPARE(a.column, column);
        QCOMPARE(a.isValid(), row > 0);
        // name() gives the plain form back: "b3" and "$B$3" both return as "B3".
        if (a.isValid())
            QCOMPARE(a.name(), name.toUpper().remove(u'$'));
    }

    // The numbers are first row, first column, last row, last column. Corners may come in any
    // order: "E3:B1" becomes rows 1 to 3, columns 2 to 5. A single cell is a range of its own, and
    // one bad half makes the whole range invalid.
    void rangeNames() {
        QCOMPARE(CellRange::fromName(u"A1:E1"), CellRange(1, 1, 1, 5));
        QCOMPARE(CellRange::fromName(u"E3:B1"), CellRange(1, 2, 3, 5));
        QCOMPARE(CellRange::fromName(u"C7"), CellRange(7, 3, 7, 3));
        QVERIFY(!CellRange::fromName(u"A1:").isValid());
        QVERIFY(!CellRange::fromName(u"A1:E0").isValid());
    }

    // Uses both ways of addressing a cell, by row and column and by name, and goes through a real
    // file so that writing and formatting are checked together.
    void writesCellsAndReadsThemBack() {
        QTemporaryDir dir;
        Spreadsheet book;
        Sheet& sheet = book.sheet(QStringLiteral("Lançamentos"));
        QVERIFY(sheet.setText(1, 1, QStringLiteral("Conceição")));
        QVERIFY(sheet.setText(u"B1", QStringLiteral("Março")));
        QVERIFY(sheet.setNumber(1, 3, 42.5));
        QVERIFY(sheet.setAmount(u"D1", 1234.56));
        QVERIFY(sheet.setDate(1, 5, QDate(2024, 3, 5)));
        // Digits given as text must stay text, or the leading zeros would be lost; the lower-case
        // name must reach the same cell as "B2".
        QVERIFY(sheet.setText(u"b2", QStringLiteral("00123")));
        QVERIFY(sheet.setText(2, 3, QStringLiteral("linha 1\nlinha 2")));
        QVERIFY(sheet.setText(u"Z10", QStringLiteral("São João")));
        // A text that looks like a formula has to come back as the same characters and not as a
        // calculated value.
        QVERIFY(sheet.setText(u"A3", QStringLiteral("=1+1")));
        // Refused, leaving the file sound.
        QVERIFY(!sheet.setText(0, 1, QStringLiteral("x")));
        QVERIFY(!sheet.setText(u"A0", QStringLiteral("x")));
        // A cell has no number form for these two; the refused calls must leave A4 and B4 empty,
        // which is checked after reading.
        QVERIFY(!sheet.setNumber(4, 1, std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(!sheet.setNumber(4, 2, std::numeric_limits<double>::infinity()));
        // A cell holds at most 32767 characters. The longer text is accepted and cut to that
        // length, counted in characters although each é takes two bytes in UTF-8.
        QVERIFY(sheet.setText(5, 1, QString(40000, u'é')));

        // The slash is not allowed in a sheet name and is expected to come back as a dash.
        book.sheet(QStringLiteral("Relatório 03/2024")).setText(1, 1, QStringLiteral("segunda"));
        // Comparing addresses shows two things: the lookup ignores case, also for Ç, and the
        // reference taken earlier still holds after another sheet was added.
        QCOMPARE(&book.sheet(QStringLiteral("LANÇAMENTOS")), &sheet);

        const QString path = dir.filePath(QStringLiteral("planilha.xlsx"));
        QString error;
        QVERIFY2(book.save(path, &error), qPrintable(error));

        const XlsxReader r = readBack(path);
        QCOMPARE(r.sheetNames(),
                 QStringList({QStringLiteral("Lançamentos"), QStringLiteral("Relatório 03-2024")}));
        QCOMPARE(r.text(QStringLiteral("A1")), QStringLiteral("Conceição"));
        QCOMPARE(r.text(QStringLiteral("B1")), QStringLiteral("Março"));
        QCOMPARE(r.cell(QStringLiteral("C1")).type, XlsxCell::Type::Number);
        QCOMPARE(r.cell(QStringLiteral("C1")).number, 42.5);
        QCOMPARE(r.cell(QStringLiteral("D1")).number, 1234.56);
        QCOMPARE(r.cell(QStringLiteral("D1")).numberFormat, QStringLiteral("#,##0.00"));
        QCOMPARE(r.cell(QStringLiteral("E1")).type, XlsxCell::Type::Number);
        // Dates are stored as day numbers; only the number format makes them show as dates, so
        // both are compared.
        QCOMPARE(r.cell(QStringLiteral("E1")).date(), QDate(2024, 3, 5));
        QCOMPARE(r.cell(QStringLiteral("E1")).numberFormat, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(r.cell(QStringLiteral("B2")).type, XlsxCell::Type::Text);
        QCOMPARE(r.text(QStringLiteral("B2")), QStringLiteral("00123"));
        QCOMPARE(r.text(QStringLiteral("C2")), QStringLiteral("linha 1\nlinha 2"));
        QCOMPARE(r.cell(10, 26).text, QStringLiteral("São João"));
        QCOMPARE(r.cell(QStringLiteral("A3")).type, XlsxCell::Type::Text);
        QCOMPARE(r.text(QStringLiteral("A3")), QStringLiteral("=1+1"));
        QVERIFY(r.cell(QStringLiteral("A4")).isEmpty());
        QVERIFY(r.cell(QStringLiteral("B4")).isEmpty());
        QCOMPARE(r.text(QStringLiteral("A5")), QString(32767, u'é'));
        // Z10 is the furthest cell with a value: row 10, column 26.
        QCOMPARE(r.rowCount(), 10);
        QCOMPARE(r.columnCount(), 26);
        QCOMPARE(r.text(QStringLiteral("A1"), 1), QStringLiteral("segunda"));
    }

    void datesOutsideTheSpreadsheetCalendarStayReadable() {
        QTemporaryDir dir;
        Spreadsheet book;
        Sheet& sheet = book.firstSheet();
        // The first day from which counting from 30/12/1899 agrees with spreadsheet programs,
        // because they count a 29/02/1900 that never existed. Here it has to be number 61.
        sheet.setDate(1, 1, QDate(1900, 3, 1));
        // Lies before the calendar of the format begins, so it must arrive as the text
        // "20/05/1899"; the invalid date after it must leave its cell empty.
        sheet.setDate(1, 2, QDate(1899, 5, 20));
        sheet.setDate(1, 3, QDate());
        sheet.setDateTime(1, 4, QDateTime(QDate(2024, 12, 31), QTime(18, 30)));
        const QString path = dir.filePath(QStringLiteral("datas.xlsx"));
        QVERIFY(book.save(path));

        const XlsxReader r = readBack(path);
        QCOMPARE(r.sheetNames(), QStringList{QStringLiteral("Planilha1")});
        QCOMPARE(r.cell(QStringLiteral("A1")).date(), QDate(1900, 3, 1));
        QCOMPARE(r.cell(QStringLiteral("B1")).type, XlsxCell::Type::Text);
        QCOMPARE(r.text(QStringLiteral("B1")), QStringLiteral("20/05/1899"));
        QVERIFY(r.cell(QStringLiteral("C1")).isEmpty());
        QCOMPARE(r.cell(QStringLiteral("D1")).date(), QDate(2024, 12, 31));
        // The fraction of the day is the time: 18:30 is about 0.7708, and times 24 * 60 that gives
        // 1110 minutes. Rounding takes away the floating-point remainder.
        QCOMPARE(std::round(std::fmod(r.cell(QStringLiteral("D1")).number, 1.0) * 24 * 60),
                 18.0 * 60 + 30);
    }

    // Look and content may be set in either order, and neither may wipe out the other; the first
    // row gets its colours before the texts, the second row after them.
    void coloursAndBoldOfARange() {
        QTemporaryDir dir;
        Spreadsheet book;
        Sheet& sheet = book.firstSheet();
        // Colours given before the texts, as the ministries export does.
        QVERIFY(sheet.setFontColor(u"A1:E1", Qt::white));
        QVERIFY(sheet.setFillColor(u"A1:E1", Qt::black));
        QVERIFY(sheet.setBold(CellRange(1, 1, 1, 5)));
        const QStringList header{"Nome", "Função Ecles.", "SubFunção", "Data Consag.",
                                 "Data Inicio"};
        for (int c = 0; c < header.size(); ++c)
            sheet.setText(1, c + 1, header[c]);
        sheet.setText(2, 2, QStringLiteral("Presbítero"));
        sheet.setAmount(2, 3, 10);
        // And after them.
        QVERIFY(sheet.setFillColor(u"B2:C2", QColor(255, 255, 0)));
        // C2 now has an amount format, a fill and a font colour from three separate calls; all
        // three have to be there after reading.
        QVERIFY(sheet.setFontColor(u"C2", QColor(200, 0, 0)));
        // A malformed range is refused as a whole, without colouring A1.
        QVERIFY(!sheet.setFillColor(u"A1:", Qt::red));

        const QString path = dir.filePath(QStringLiteral("cores.xlsx"));
        QVERIFY(book.save(path));
        const XlsxReader r = readBack(path);
        // The two ends of the range, where a limit that is off by one would show.
        for (const QString name : {"A1", "E1"}) {
            const XlsxCell c = r.cell(name);
            QCOMPARE(c.fillColor, QColor(Qt::black));
            QCOMPARE(c.fontColor, QColor(Qt::white));
            QVERIFY(c.bold);
        }
        QCOMPARE(r.rowTexts(1), header);
        const XlsxCell b2 = r.cell(QStringLiteral("B2"));
        QCOMPARE(b2.fillColor, QColor(255, 255, 0));
        QVERIFY(!b2.fontColor.isValid());
        QVERIFY(!b2.bold);
        const XlsxCell c2 = r.cell(QStringLiteral("C2"));
        QCOMPARE(c2.fillColor, QColor(255, 255, 0));
        QCOMPARE(c2.fontColor, QColor(200, 0, 0));
        QCOMPARE(c2.numberFormat, QStringLiteral("#,##0.00"));
        // A2 and F1 lie right next to the coloured ranges and must have stayed without fill.
        QVERIFY(!r.cell(QStringLiteral("A2")).fillColor.isValid());
        QVERIFY(!r.cell(QStringLiteral("F1")).fillColor.isValid());
    }

    // Widths are checked against bounds and not exact values, which leaves room for some padding:
    // the 39 characters of the long name must give at least 39 and less than 45.
    void columnsFitTheirLongestText() {
        QTemporaryDir dir;
        Spreadsheet book;
        Sheet& sheet = book.firstSheet();
        const QString longName = QStringLiteral("Maria da Conceição Aparecida dos Santos");
        sheet.setText(1, 1, QStringLiteral("Nome"));
        sheet.setText(2, 1, longName);
        sheet.setText(1, 2, QStringLiteral("Dia"));
        sheet.setText(2, 2, QStringLiteral("1"));
        sheet.setAmount(2, 3, 1234567.89);
        sheet.setText(1, 4, QStringLiteral("curto\numa linha bem mais comprida"));
        sheet.fitColumns();
        sheet.setText(3, 5, longName);  // written after the fit: keeps its width

        const QString path = dir.filePath(QStringLiteral("larguras.xlsx"));
        QVERIFY(book.save(path));
        const XlsxReader r = readBack(path);
        QVERIFY2(r.columnWidth(1) >= longName.size(),
                 qPrintable(QString::number(r.columnWidth(1))));
        QVERIFY(r.columnWidth(1) < longName.size() + 6);
        QVERIFY(r.columnWidth(2) > 0);
        QVERIFY(r.columnWidth(2) < 8);
        // The width has to suit the number as displayed, 12 characters with its separators, and
        // not the 10 of the stored "1234567.89".
        QVERIFY(r.columnWidth(3) >= QStringLiteral("1.234.567,89").size());
        const double longestLine = QStringLiteral("uma linha bem mais comprida").size();
        // Only the longest line counts. It has 27 characters, while the whole text with its line
        // break has 33, which the upper bound of 27 + 6 already excludes.
        QVERIFY(r.columnWidth(4) >= longestLine);
        QVERIFY(r.columnWidth(4) < longestLine + 6);
        // Zero means the file holds no width for this column, so the default applies.
        QCOMPARE(r.columnWidth(5), 0.0);
    }

    // Runs a table through the whole export, with values that do not match the type of their
    // column: dates and amounts as text, a number in a text column, nulls and a boolean.
    void tableExport() {
        SheetTable table;
        table.sheetName = QStringLiteral("Créditos");
        using K = SheetColumn::Kind;
        table.columns = {{QStringLiteral("Data"), K::Date},
                         {QStringLiteral("Doc"), K::Text},
                         {QStringLiteral("Doador"), K::Auto},
                         {QStringLiteral("Credito"), K::Amount},
                         {QStringLiteral("Qtd"), K::Auto}};
        table.rows = {
            {QDate(2024, 3, 5), QStringLiteral("0012"), QStringLiteral("Conceição"), 10.5, 3},
            {QStringLiteral("2024-03-06"), 15, QVariant(), QStringLiteral("1.234,56"), QVariant()},
            {QStringLiteral("07/03/2024"), QStringLiteral("A-1"), QStringLiteral("José"),
             QStringLiteral("sem valor"), true},
        };
        QTemporaryDir dir;
        QList<int> progress;
        QString path, error;
        QVERIFY2(exportSheetTable(table, dir.path(), QStringLiteral("Lista de Creditos"), kWhen,
                                  &path, &error, [&](int done) { progress.append(done); }),
                 qPrintable(error));
        QCOMPARE(QFileInfo(path).fileName(),
                 QStringLiteral("Lista de Creditos 2024-03-05 14.07.09.xlsx"));
        // The callback gets the number of finished rows, once after each data row; the header is
        // not counted.
        QCOMPARE(progress, QList<int>({1, 2, 3}));

        const XlsxReader r = readBack(path);
        QCOMPARE(r.sheetNames(), QStringList{QStringLiteral("Créditos")});
        // The header and three data rows.
        QCOMPARE(r.rowCount(), 4);
        QCOMPARE(r.rowTexts(1), QStringList({"Data", "Doc", "Doador", "Credito", "Qtd"}));
        for (int c = 1; c <= 5; ++c) {
            const XlsxCell h = r.cell(1, c);
            QVERIFY(h.bold);
            QCOMPARE(h.fontColor, QColor(Qt::white));
            QCOMPARE(h.fillColor, QColor(Qt::black));
            QVERIFY(r.columnWidth(c) > 0);
        }
        QCOMPARE(r.frozenRows(), 1);

        QCOMPARE(r.cell(QStringLiteral("A2")).date(), QDate(2024, 3, 5));
        QCOMPARE(r.cell(QStringLiteral("A3")).date(), QDate(2024, 3, 6));
        // The text "07/03/2024" is read with the day first, so it is 7 March and not 3 July; the
        // row above has the ISO form, and both must become real dates.
        QCOMPARE(r.cell(QStringLiteral("A4")).date(), QDate(2024, 3, 7));
        QCOMPARE(r.cell(QStringLiteral("A4")).numberFormat, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(r.text(QStringLiteral("B2")), QStringLiteral("0012"));
        QCOMPARE(r.cell(QStringLiteral("B3")).type, XlsxCell::Type::Text);
        // The column kind decides: the number 15 in a text column becomes the text "15", whereas
        // the 3 in an automatic column stays a number.
        QCOMPARE(r.text(QStringLiteral("B3")), QStringLiteral("15"));
        QCOMPARE(r.text(QStringLiteral("C2")), QStringLiteral("Conceição"));
        QVERIFY(r.cell(QStringLiteral("C3")).isEmpty());
        QCOMPARE(r.cell(QStringLiteral("D2")).number, 10.5);
        QCOMPARE(r.cell(QStringLiteral("D2")).numberFormat, QStringLiteral("#,##0.00"));
        // In "1.234,56" the dot groups thousands and the comma is the decimal sign.
        QCOMPARE(r.cell(QStringLiteral("D3")).number, 1234.56);
        QCOMPARE(r.text(QStringLiteral("D4")), QStringLiteral("sem valor"));  // kept, not lost
        QCOMPARE(r.cell(QStringLiteral("E2")).type, XlsxCell::Type::Number);
        QCOMPARE(r.cell(QStringLiteral("E2")).number, 3.0);
        // A boolean in an automatic column is written as a word for the reader of the list.
        QCOMPARE(r.text(QStringLiteral("E4")), QStringLiteral("Sim"));
    }

    // A table without rows still has to give a valid file with its headings. The null error
    // pointer also shows that the caller may leave out the message.
    void emptyTableGivesTheHeaderOnly() {
        SheetTable table;
        table.columns = {{QStringLiteral("Dia")},
                         {QStringLiteral("Nome")},
                         {QStringLiteral("Fone")},
                         {QStringLiteral("Celular")}};
        QTemporaryDir dir;
        int calls = 0;
        QString path;
        QVERIFY(exportSheetTable(table, dir.path(), QStringLiteral("Aniversariantes"), kWhen, &path,
                                 nullptr, [&](int) { ++calls; }));
        // Progress is reported for data rows only, so nothing is reported here.
        QCOMPARE(calls, 0);
        const XlsxReader r = readBack(path);
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.rowTexts(1), QStringList({"Dia", "Nome", "Fone", "Celular"}));
    }

    void exportFileNames_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("fileName");
        // The stamp is added after the list name is cleaned, so its own spaces and dots are the
        // same in each expected name.
        const QString stamp = QStringLiteral(" 2024-03-05 14.07.09.xlsx");
        QTest::newRow("plain") << "Lista de Membros"
                               << "Lista de Membros" + stamp;
        QTest::newRow("accents kept") << "Lista de Créditos"
                                      << "Lista de Créditos" + stamp;
        QTest::newRow("slash") << "Débitos 03/2024"
                               << "Débitos 03-2024" + stamp;
        // Forbidden characters become dashes, and dots and dashes at the start disappear:
        // "../../etc/passwd" keeps only "etc-passwd", which cannot lead out of the folder. A dash
        // at the end stays, as the row with control characters shows.
        QTest::newRow("path climbing") << "../../etc/passwd"
                                       << "etc-passwd" + stamp;
        QTest::newRow("backslash and colon") << "C:\\Lista"
                                             << "C--Lista" + stamp;
        QTest::newRow("windows reserved") << "a*b?c\"d<e>f|g"
                                          << "a-b-c-d-e-f-g" + stamp;
        QTest::newRow("control characters") << "Lista\tGeral\n"
                                            << "Lista-Geral-" + stamp;
        QTest::newRow("hidden file") << ".oculto"
                                     << "oculto" + stamp;
        QTest::newRow("empty") << ""
                               << "Planilha" + stamp;
        // Nothing is left of this name after cleaning, so it gets the same substitute as an empty
        // one.
        QTest::newRow("only separators") << "///"
                                         << "Planilha" + stamp;
        // The limit of 100 characters applies to the list name alone; the stamp and extension come
        // on top and are not cut.
        QTest::newRow("too long") << QString(300, u'x') << QString(100, u'x') + stamp;
    }
    void exportFileNames() {
        QFETCH(QString, listName);
        QFETCH(QString, fileName);
        QCOMPARE(exportFileName(listName, kWhen), fileName);
        QTemporaryDir dir;
        // In an empty folder the name is free, so no number may be added.
        QCOMPARE(exportFilePath(dir.path(), listName, kWhen), dir.filePath(fileName));
    }

    void exportPathNeverOverwrites() {
        QTemporaryDir dir;
        const QString list = QStringLiteral("Lista Geral");
        const QString first = exportFilePath(dir.path(), list, kWhen);
        QCOMPARE(first, dir.filePath(QStringLiteral("Lista Geral 2024-03-05 14.07.09.xlsx")));
        // An empty file is enough to occupy the name. The temporary QFile closes it at the end of
        // the statement.
        QFile(first).open(QIODevice::WriteOnly);
        const QString second = exportFilePath(dir.path(), list, kWhen);
        QCOMPARE(second, dir.filePath(QStringLiteral("Lista Geral 2024-03-05 14.07.09 (2).xlsx")));
        QFile(second).open(QIODevice::WriteOnly);
        // Numbering starts at (2) for the second file and takes the next free number after that.
        QCOMPARE(exportFilePath(dir.path(), list, kWhen),
                 dir.filePath(QStringLiteral("Lista Geral 2024-03-05 14.07.09 (3).xlsx")));
    }

    // Goes through saveNewExport(), where finding a free name and writing under it must work
    // together, while the test above only asks for names.
    void exportingTwiceKeepsBothFiles() {
        QTemporaryDir dir;
        const QString list = QStringLiteral("Membros");
        // Someone else's file under the first name is never touched.
        const QString foreign = dir.filePath(exportFileName(list, kWhen));
        {
            // The inner block closes the file, so that its bytes are on disk before the exports
            // start.
            QFile f(foreign);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("não é planilha");
        }
        QStringList saved;
        for (const QString text : {"primeira", "segunda"}) {
            Spreadsheet book;
            book.firstSheet().setText(1, 1, text);
            QString path, error;
            QVERIFY2(book.saveNewExport(dir.path(), list, kWhen, &path, &error), qPrintable(error));
            saved.append(QFileInfo(path).fileName());
        }
        // The first name is taken by the foreign file, so the two exports of the same moment get
        // (2) and (3).
        QCOMPARE(saved, QStringList({"Membros 2024-03-05 14.07.09 (2).xlsx",
                                     "Membros 2024-03-05 14.07.09 (3).xlsx"}));
        // The foreign file is compared by content, since its name alone would also be there after
        // an overwrite.
        QCOMPARE(contents(foreign), QByteArray("não é planilha"));
        QCOMPARE(readBack(dir.filePath(saved[0])).text(QStringLiteral("A1")),
                 QStringLiteral("primeira"));
        QCOMPARE(readBack(dir.filePath(saved[1])).text(QStringLiteral("A1")),
                 QStringLiteral("segunda"));
        QCOMPARE(entries(dir.path()).size(), 3);  // no temporary left behind
    }

    // Under the usual umask an export is for the user alone.
    void exportsAreForTheUserAlone() {
        QTemporaryDir dir;
        const mode_t previous = ::umask(0022);
        Spreadsheet book;
        book.firstSheet().setText(1, 1, QStringLiteral("Ana"));
        QString path, error;
        const bool saved =
            book.saveNewExport(dir.path(), QStringLiteral("Membros"), kWhen, &path, &error);
        const QString other = dir.filePath(QStringLiteral("salva.xlsx"));
        const bool savedAs = book.save(other, &error);
        ::umask(previous);
        QVERIFY2(saved && savedAs, qPrintable(error));
        for (const QString& file : {path, other})
            QCOMPARE(QFile::permissions(file) & 0x0077, QFileDevice::Permissions());
    }

    void saveKeepsAnExistingFileUnlessToldToReplace() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lista.xlsx"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
        }
        Spreadsheet book;
        book.firstSheet().setText(1, 1, QStringLiteral("nova"));
        QString error;
        // Keep is the default: the save must fail with a message and leave the old bytes as they
        // were.
        QVERIFY(!book.save(path, &error));
        QCOMPARE(error, QStringLiteral("O arquivo \"%1\" já existe.").arg(path));
        QCOMPARE(contents(path), QByteArray("anterior"));

        QVERIFY(book.save(path, &error, Spreadsheet::ExistingFile::Replace));
        QCOMPARE(readBack(path).text(QStringLiteral("A1")), QStringLiteral("nova"));
        // The temporary file has taken over the final name, so the folder holds that one file and
        // nothing hidden.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("lista.xlsx")});
    }

    // The folder is not created on the way; both kinds of save must name it in their message and
    // leave the parent folder empty.
    void saveIntoAMissingFolderFails() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("exportacoes"));
        Spreadsheet book;
        book.firstSheet().setText(1, 1, QStringLiteral("Conceição"));
        QString error;
        QVERIFY(!book.save(missing + QStringLiteral("/lista.xlsx"), &error));
        QCOMPARE(error, QStringLiteral("A pasta \"%1\" não existe.").arg(missing));

        // A value that no export would produce, to show that the output path is not written when
        // the save fails.
        QString path = QStringLiteral("unchanged");
        // Cleared so that the message compared next must come from this second call.
        error.clear();
        QVERIFY(!book.saveNewExport(missing, QStringLiteral("Lista"), kWhen, &path, &error));
        QCOMPARE(error, QStringLiteral("A pasta \"%1\" não existe.").arg(missing));
        QCOMPARE(path, QStringLiteral("unchanged"));
        QVERIFY(entries(dir.path()).isEmpty());
    }

    // The first column goes to mount as its options: read-only, or a size of 16k that the child's
    // random texts exceed. The full-disk message must name the file the user asked for and not the
    // temporary one.
    void saveIntoAFolderThatCannotTakeTheFile_data() {
        QTest::addColumn<QString>("mountOptions");
        QTest::addColumn<QString>("reason");  // %1 is the folder
        QTest::newRow("read-only folder") << "ro"
                                          << "Sem permissão para gravar na pasta \"%1\".";
        QTest::newRow("full disk") << "size=16k"
                                   << "Não há espaço livre no disco para gravar \"%1/Lista.xlsx\".";
    }
    // Runs this program again under unshare, where -r makes the current user root inside a new
    // user namespace and -m gives it mounts of its own. The small tmpfs can therefore be mounted
    // without special rights, is not seen by this process and goes away with the child.
    void saveIntoAFolderThatCannotTakeTheFile() {
        QFETCH(QString, mountOptions);
        QFETCH(QString, reason);
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("unshare is not installed");
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable serves both the shell, which mounts over this folder, and runChildSave(),
        // which saves into it.
        env.insert(QStringLiteral("ZV_EXPORT_CHILD_DIR"), dir.path());
        child.setProcessEnvironment(env);
        // After sh -c and its script, the next argument becomes $0, so "$0" is the path of this
        // test program. exec replaces the shell, and the exit code seen below is then that of the
        // child save.
        child.start(
            QStringLiteral("unshare"),
            {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("mount -t tmpfs -o %1 tmpfs \"$ZV_EXPORT_CHILD_DIR\" || exit 77;"
                            " exec \"$0\" --child-save")
                 .arg(mountOptions),
             QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const QByteArray output = child.readAllStandardOutput();
        // Some systems do not allow such namespaces or mounts. A failure without output means the
        // save was never reached, so the test is skipped; a failure after output goes on to the
        // check below.
        if (child.exitCode() != 0 && output.isEmpty())
            QSKIP(qPrintable("no private mount here: " + child.readAllStandardError()));
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(output).split(u'\n');
        // A failed save that leaves nothing prints the outcome, the reason and an empty line,
        // which split into four parts. At least three must be there before they are read by index.
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines[0], QStringLiteral("failed"));
        // The mount covers the folder under the same path, so the child's message contains the
        // path known here.
        QCOMPARE(lines[1], reason.arg(dir.path()));
        QCOMPARE(lines[2], QString());  // nothing left in the folder
    }
};

int main(int argc, char** argv) {
    // Has to come before Qt Test sees the arguments, because it does not know this option and
    // would refuse to run.
    if (argc == 2 && qstrcmp(argv[1], "--child-save") == 0) {
        QCoreApplication app(argc, argv);
        return runChildSave();
    }
    // Needed before the tests start: the event handling of QProcess and the path of this program,
    // used to start the child, rely on it.
    QCoreApplication app(argc, argv);
    SpreadsheetTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "spreadsheet_test.moc"
