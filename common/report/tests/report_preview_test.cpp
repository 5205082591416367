#include "data/db_error.h"
#include "report/list_report_builder.h"
#include "report/preview_window.h"
#include "report/report_source.h"
#include "report/testing/pdf_text.h"
#include "ui/desktop.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Answers the save dialog with a chosen path and keeps what was asked.
class RecordingDesktop : public Desktop {
public:
    struct Message {
        Kind kind;
        QString text;
    };
    QList<Message> messages;
    // An empty answer stands for a save dialog that was cancelled.
    QString savePathAnswer;
    QString askedSuggestion;
    QString askedFilter;
    // Address of the last document printed, not owned. It is only compared, because the report it
    // points to ends with the test that built it.
    PrintableDocument* printed = nullptr;

    Button message(Kind kind, const QString&, const QString& text, Buttons, Button,
                   QWidget*) override {
        // Answering Ok at once keeps an unexpected message from blocking the run; the entry kept
        // here makes the message checks fail instead.
        messages.append({kind, text});
        return Ok;
    }
    QString openFileName(const QString&, const QString&, const QString&, QWidget*) override {
        return {};
    }
    QString saveFileName(const QString&, const QString& suggested, const QString& filter,
                         QWidget*) override {
        askedSuggestion = suggested;
        askedFilter = filter;
        return savePathAnswer;
    }
    QString existingFolder(const QString&, const QString&, QWidget*) override { return {}; }
    bool openUrl(const QUrl&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
    void preview(PrintableDocument&, QWidget*) override {}
    bool print(PrintableDocument& document, QWidget*) override {
        printed = &document;
        return true;
    }
};

// Rows are numbered from 1, so listOf(3, ...) holds Doador 1 to Doador 3 and a test can look for
// the last row by its text.
std::unique_ptr<Report> listOf(int rows, const QString& title) {
    auto source = std::make_shared<MemoryReportSource>();
    for (int i = 1; i <= rows; ++i)
        source->appendRow(QVariantMap{{"Nome", QStringLiteral("Doador %1").arg(i)}});
    return ListReportBuilder(title)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 80)
        .build(source);
}

// Matches the exact visible caption among direct and nested children, and gives null when there is
// none. A caption changed in the window must be changed in these tests too.
QPushButton* button(QWidget& window, const QString& caption) {
    for (QPushButton* candidate : window.findChildren<QPushButton*>())
        if (candidate->text() == caption)
            return candidate;
    return nullptr;
}

// A report that tells when it is freed.
class Watched : public PrintableDocument {
public:
    Watched(std::unique_ptr<Report> report, bool* freed)
        : report_(std::move(report)), freed_(freed) {}
    ~Watched() override { *freed_ = true; }
    QString documentTitle() const override { return report_->documentTitle(); }
    QPageLayout pageLayout() const override { return report_->pageLayout(); }
    int render(QPagedPaintDevice& device) override { return report_->render(device); }

private:
    std::unique_ptr<Report> report_;
    bool* freed_;
};

}  // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsPagesAndMovesBetweenThem();
    void savePdf_data();
    void savePdf();
    void printGoesThroughTheDesktop();
    void installedPreviewIsWhatTheDesktopShows();
    void apartPreviewLeavesTheScreenUsable();
    void aDocumentThatCannotBeDrawnIsRefusedBeforeItShows();

private:
    RecordingDesktop recorder_;
    Desktop* previous_ = nullptr;
    QTemporaryDir dir_;
};

// QtTest calls this before each test function and each data row, so messages and answers from one
// run do not reach the next. setDesktop hands back the desktop it replaced, which cleanup needs.
void ReportPreviewTest::init() {
    recorder_ = RecordingDesktop();
    previous_ = setDesktop(&recorder_);
}

// QtTest also runs this after a failed check, so the desktop setting does not keep pointing at the
// recorder.
void ReportPreviewTest::cleanup() {
    setDesktop(previous_);
}

void ReportPreviewTest::showsPagesAndMovesBetweenThem() {
    auto report = listOf(120, QStringLiteral("Lista de Doadores"));
    PreviewWindow window(*report);
    window.show();
    QCOMPARE(window.pageCount(), 3);
    auto* label = window.findChild<QLabel*>(QStringLiteral("pageLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Página 1 de 3"));

    QTest::mouseClick(button(window, QStringLiteral("Próxima")), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Página 2 de 3"));
    QTest::mouseClick(button(window, QStringLiteral("Última")), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Página 3 de 3"));
    // Going forward from the last page must leave the label at 3 de 3, just as going back from the
    // first must leave it at 1 de 3 below.
    QTest::mouseClick(button(window, QStringLiteral("Próxima")), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Página 3 de 3"));
    QTest::mouseClick(button(window, QStringLiteral("Primeira")), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Página 1 de 3"));
    QTest::mouseClick(button(window, QStringLiteral("Anterior")), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Página 1 de 3"));

    auto* pages = window.findChild<QPrintPreviewWidget*>();
    const qreal fitted = pages->zoomFactor();
    QTest::mouseClick(button(window, QStringLiteral("Ampliar")), Qt::LeftButton);
    QVERIFY(pages->zoomFactor() > fitted);
    QTest::mouseClick(button(window, QStringLiteral("Reduzir")), Qt::LeftButton);
    // The first click undoes the enlargement, so a second one is needed to get below the fitted
    // zoom.
    QTest::mouseClick(button(window, QStringLiteral("Reduzir")), Qt::LeftButton);
    QVERIFY(pages->zoomFactor() < fitted);

    QTest::mouseClick(button(window, QStringLiteral("Fechar")), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QVERIFY(recorder_.messages.isEmpty());
}

// The answer is a path relative to a temporary folder. An empty written means that no file may
// appear, and an empty message that nothing may be reported.
void ReportPreviewTest::savePdf_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");

    QTest::newRow("chosen name") << "doadores.pdf"
                                 << "doadores.pdf"
                                 << "";
    QTest::newRow("name without extension") << "doadores"
                                            << "doadores.pdf"
                                            << "";
    QTest::newRow("missing folder") << "sem-pasta/doadores.pdf"
                                    << ""
                                    << "Não foi possível salvar o PDF: a pasta";
    QTest::newRow("cancelled") << ""
                               << ""
                               << "";
}

void ReportPreviewTest::savePdf() {
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // An empty answer must stay empty: joined to the folder it would become the folder's own path
    // and no longer mean a cancelled dialog.
    recorder_.savePathAnswer = answer.isEmpty() ? QString() : folder.filePath(answer);

    auto report = listOf(3, QStringLiteral("Lista de Débitos: Sede / Obras"));
    PreviewWindow window(*report);
    window.show();
    QTest::mouseClick(button(window, QStringLiteral("Salvar PDF")), Qt::LeftButton);

    QCOMPARE(recorder_.askedFilter, QStringLiteral("PDF (*.pdf)"));
    // The suggested name comes from the title without the characters that file names cannot hold:
    // the colon goes, and the slash with its two spaces becomes one space. The title printed on
    // the page keeps both.
    QCOMPARE(recorder_.askedSuggestion, QStringLiteral("Lista de Débitos Sede Obras.pdf"));
    if (written.isEmpty()) {
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    } else {
        const QStringList pages = pdftest::pageTexts(folder.filePath(written));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains("Lista de Débitos: Sede / Obras"));
        QVERIFY(pages.first().contains("Doador 3"));
    }
    if (message.isEmpty()) {
        QVERIFY(recorder_.messages.isEmpty());
    } else {
        QCOMPARE(recorder_.messages.size(), 1);
        QCOMPARE(recorder_.messages.first().kind, Desktop::Kind::Error);
        // Just the start is compared, so the rest of the text may vary from run to run.
        QVERIFY2(recorder_.messages.first().text.startsWith(message),
                 qPrintable(recorder_.messages.first().text));
    }
}

void ReportPreviewTest::printGoesThroughTheDesktop() {
    auto report = listOf(3, QStringLiteral("Lista de Doadores"));
    PreviewWindow window(*report);
    window.show();
    QTest::mouseClick(button(window, QStringLiteral("Imprimir")), Qt::LeftButton);
    // Comparing addresses proves that the window passes on the very report it was given.
    QCOMPARE(recorder_.printed, report.get());
}

void ReportPreviewTest::installedPreviewIsWhatTheDesktopShows() {
    setDesktop(previous_);  // the real desktop
    installReportPreview();
    auto report = listOf(60, QStringLiteral("Lista de Doadores"));
    QString shown;
    // Queued before the preview opens, because the call below returns only after the window
    // closes. The timer fires inside the window's own event loop, reads the label and closes it.
    // If another window came up, shown stays empty and the comparison fails.
    QTimer::singleShot(0, this, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<PreviewWindow*>(modal))
            shown = window->pageText();
        // Whatever window came up is closed, so a wrong one fails instead of hanging.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    desktop().preview(*report);
    QCOMPARE(shown, QStringLiteral("Página 1 de 2"));
}

// The preview beside a screen: the screen stays usable while it is open,
// and closing it frees the window and the document it took.
void ReportPreviewTest::apartPreviewLeavesTheScreenUsable() {
    setDesktop(previous_);  // the real desktop
    installReportPreview();
    QWidget screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    bool freed = false;
    desktop().previewApart(
        std::make_unique<Watched>(listOf(60, QStringLiteral("Lista de Créditos")), &freed),
        &screen);
    // Nothing waits here: the call returned with the window still open.
    PreviewWindow* window = screen.findChild<PreviewWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(window->pageText(), QStringLiteral("Página 1 de 2"));
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("Lista de Créditos")));
    const QPointer<PreviewWindow> alive(window);
    QTest::mouseClick(button(*window, QStringLiteral("Fechar")), Qt::LeftButton);
    QTRY_VERIFY(alive.isNull());
    QVERIFY(freed);
}

// A total beyond the books' range: the screen that asked for the preview
// is told why (through the refusal it shows), and no window is left open.
void ReportPreviewTest::aDocumentThatCannotBeDrawnIsRefusedBeforeItShows() {
    auto rows = std::make_shared<MemoryReportSource>();
    for (int i = 0; i < 2; ++i)
        rows->appendRow(QVariantMap{{"Valor", 600e9}});
    auto report = ListReportBuilder(QStringLiteral("Saldos"))
                      .column(QStringLiteral("Valor"), QStringLiteral("Valor"), 40)
                      .total()
                      .build(rows);
    QVERIFY_THROWS_EXCEPTION(RuleError, PreviewWindow window(*report));
    setDesktop(previous_);  // the real desktop
    installReportPreview();
    QWidget screen;
    QVERIFY_THROWS_EXCEPTION(RuleError, desktop().previewApart(std::move(report), &screen));
    QCOMPARE(screen.findChild<PreviewWindow*>(), nullptr);
}

QTEST_MAIN(ReportPreviewTest)
#include "report_preview_test.moc"
