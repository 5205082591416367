#include "ui/desktop.h"
#include "ui/printable_document.h"
#include "ui/system_desktop.h"
#include "ui/testing/scripted_desktop.h"

#include <QApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The report library gives documents their PDF writer; this test links
// without it and never calls it.
bool PrintableDocument::writePdf(const QString&, QString*) {
    return false;
}

namespace {

// A document of a few pages, each with a line of text.
class PagesDocument : public PrintableDocument {
public:
    explicit PagesDocument(int pages) : pages_(pages) {}
    QString documentTitle() const override { return QStringLiteral("Relação de Teste"); }
    QPageLayout pageLayout() const override {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }
    int render(QPagedPaintDevice& device) override {
        QPainter painter(&device);
        for (int page = 1; page <= pages_; ++page) {
            if (page > 1)
                device.newPage();
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
            painter.drawText(QPointF(100, 200),
                             QStringLiteral("Página %1 de %2").arg(page).arg(pages_));
        }
        return pages_;
    }

private:
    int pages_;
};

QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Zelvara")); }

    void shortcutsRecordKindTitleTextAndButtons() {
        ScriptedDesktop desk;
        desktop().information(QStringLiteral("Confirmação Concluída!"));
        desktop().warning(QStringLiteral("Atenção"), QStringLiteral("Aviso"));
        desktop().error(QStringLiteral("Falhou"));
        QCOMPARE(desk.messages().size(), 3);
        const auto& info = desk.messages().at(0);
        QCOMPARE(info.kind, Desktop::Kind::Information);
        QCOMPARE(info.title, QStringLiteral("Zelvara"));
        QCOMPARE(info.text, QStringLiteral("Confirmação Concluída!"));
        QCOMPARE(info.buttons, Desktop::Buttons(Desktop::Ok));
        QCOMPARE(desk.messages().at(1).kind, Desktop::Kind::Warning);
        QCOMPARE(desk.messages().at(1).title, QStringLiteral("Aviso"));
        QCOMPARE(desk.messages().at(2).kind, Desktop::Kind::Error);
        QCOMPARE(desk.messages().at(2).title, QStringLiteral("Zelvara"));
    }

    void confirmIsTrueOnlyForYes() {
        ScriptedDesktop desk;
        desk.answer(Desktop::No);
        QVERIFY(!desktop().confirm(QStringLiteral("Tem certeza?")));
        QVERIFY(desktop().confirm(QStringLiteral("Tem certeza?")));  // default: Yes
        desk.answer(Desktop::Cancel);
        QVERIFY(
            !desktop().confirm(QStringLiteral("Sair?"), QString(), Desktop::Yes | Desktop::Cancel));
        QCOMPARE(desk.messages().at(0).kind, Desktop::Kind::Question);
        QCOMPARE(desk.messages().at(0).buttons, Desktop::Buttons(Desktop::Yes | Desktop::No));
        QCOMPARE(desk.messages().at(1).answer, Desktop::Yes);
        QCOMPARE(desk.unusedAnswers(), 0);
    }

    void unqueuedBoxesGetASensibleAnswer_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::newRow("ok") << int(Desktop::Ok) << int(Desktop::Ok);
        QTest::newRow("yes/no") << int(Desktop::Yes | Desktop::No) << int(Desktop::Yes);
        QTest::newRow("yes/cancel") << int(Desktop::Yes | Desktop::Cancel) << int(Desktop::Yes);
        QTest::newRow("ok/cancel") << int(Desktop::Ok | Desktop::Cancel) << int(Desktop::Ok);
        QTest::newRow("no/cancel") << int(Desktop::No | Desktop::Cancel) << int(Desktop::Cancel);
    }
    void unqueuedBoxesGetASensibleAnswer() {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        ScriptedDesktop desk;
        QCOMPARE(int(desktop().message(Desktop::Kind::Question, QStringLiteral("t"),
                                       QStringLiteral("?"), buttons)),
                 answer);
    }

    void theScriptedDesktopGivesBackThePreviousOne() {
        Desktop* real = &desktop();
        {
            ScriptedDesktop outer;
            {
                ScriptedDesktop inner;
                QCOMPARE(&desktop(), static_cast<Desktop*>(&inner));
                desktop().information(QStringLiteral("dentro"));
                QCOMPARE(inner.messages().size(), 1);
            }
            QCOMPARE(&desktop(), static_cast<Desktop*>(&outer));
            ZV_VERIFY_NO_MESSAGE(outer);
        }
        QCOMPARE(&desktop(), real);
        QVERIFY(dynamic_cast<SystemDesktop*>(real));
    }

    void dialogsUrlsAndProgramsAreRecordedAndAnswered() {
        ScriptedDesktop desk;
        desk.answerFileName(QStringLiteral("/tmp/foto.jpg"));
        desk.answerFolder(QStringLiteral("/tmp/copias"));
        QCOMPARE(desktop().openFileName(QStringLiteral("Abrir Imagem"), QStringLiteral("/tmp"),
                                        QStringLiteral("Imagens (*.jpg)")),
                 QStringLiteral("/tmp/foto.jpg"));
        QCOMPARE(
            desktop().saveFileName(QStringLiteral("Salvar"), QStringLiteral("a.pdf"), QString()),
            QString());  // nothing queued: cancelled
        QCOMPARE(desktop().existingFolder(QStringLiteral("Destino"), QString()),
                 QStringLiteral("/tmp/copias"));
        QVERIFY(desktop().openUrl(QUrl(QStringLiteral("mailto:igreja@example.org"))));
        desk.setStartProgramResult(false);
        QVERIFY(!desktop().startProgram(QStringLiteral("programa"), {QStringLiteral("-a b")}));

        QCOMPARE(desk.fileDialogs().size(), 3);
        QCOMPARE(desk.fileDialogs().at(0).type, ScriptedDesktop::FileDialog::Type::Open);
        QCOMPARE(desk.fileDialogs().at(0).filter, QStringLiteral("Imagens (*.jpg)"));
        QCOMPARE(desk.fileDialogs().at(1).folder, QStringLiteral("a.pdf"));
        QCOMPARE(desk.fileDialogs().at(2).type, ScriptedDesktop::FileDialog::Type::Folder);
        QCOMPARE(desk.openedUrls(), QList<QUrl>{QUrl(QStringLiteral("mailto:igreja@example.org"))});
        QCOMPARE(desk.startedPrograms().at(0).arguments, QStringList{QStringLiteral("-a b")});
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void previewedDocumentsCanBeReadBackAsPdf() {
        QTemporaryDir folder;
        ScriptedDesktop desk;
        desk.setPdfFolder(folder.path());
        int seen = 0;
        desk.onDocument([&](PrintableDocument& d, bool printed) {
            QVERIFY(!printed);
            QCOMPARE(d.documentTitle(), QStringLiteral("Relação de Teste"));
            ++seen;
        });
        PagesDocument document(2);
        desktop().preview(document);
        QCOMPARE(seen, 1);
        QCOMPARE(desk.documents().size(), 1);
        const ScriptedDesktop::Document& shown = desk.documents().first();
        QCOMPARE(shown.title, QStringLiteral("Relação de Teste"));
        QCOMPARE(shown.pages, 2);
        const QString text = pdfText(shown.pdfPath);
        QVERIFY2(text.contains(QStringLiteral("Página 1 de 2")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Página 2 de 2")), qPrintable(text));
        QCOMPARE(text.count(QLatin1Char('\f')), 2);
    }

    void aDeclinedPrintDrawsNothing() {
        QTemporaryDir folder;
        ScriptedDesktop desk;
        desk.setPdfFolder(folder.path());
        PagesDocument document(1);
        desk.setPrintAccepted(false);
        QVERIFY(!desktop().print(document));
        desk.setPrintAccepted(true);
        QVERIFY(desktop().print(document));
        QCOMPARE(desk.documents().size(), 2);
        QVERIFY(desk.documents().at(0).printed);
        QCOMPARE(desk.documents().at(0).pages, -1);
        QCOMPARE(desk.documents().at(1).pages, 1);
    }

    // The real box is built and looked at, never shown.
    void theRealBoxSpeaksPortuguese() {
        auto box = SystemDesktop::makeMessageBox(
            Desktop::Kind::Question, QStringLiteral("Zelvara"),
            QStringLiteral("Deseja salvar as alterações antes de sair ?"),
            Desktop::Yes | Desktop::Cancel, Desktop::Cancel, nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Zelvara"));
        QCOMPARE(box->text(), QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        QCOMPARE(box->escapeButton(),
                 static_cast<QAbstractButton*>(box->button(QMessageBox::Cancel)));

        auto error = SystemDesktop::makeMessageBox(Desktop::Kind::Error, QStringLiteral("t"),
                                                   QStringLiteral("x"), Desktop::Yes | Desktop::No,
                                                   Desktop::NoButton, nullptr);
        QCOMPARE(error->icon(), QMessageBox::Critical);
        QCOMPARE(error->button(QMessageBox::No)->text(), QStringLiteral("&Não"));
        QCOMPARE(error->escapeButton(),
                 static_cast<QAbstractButton*>(error->button(QMessageBox::No)));
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
