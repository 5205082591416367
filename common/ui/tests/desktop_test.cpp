#include "ui/desktop.h"
#include "ui/printable_document.h"
#include "ui/system_desktop.h"
#include "ui/testing/scripted_desktop.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Runs this program again as a probe (a test program of its own, below) and
// returns what it printed; ok is whether it passed.
QString runProbe(const QString& probe, const QStringList& functions, bool* ok) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // main checks this variable before anything else, so the child runs a probe class and never
    // starts probes of its own.
    env.insert(QStringLiteral("ZV_DESKTOP_PROBE"), probe);
    p.setProcessEnvironment(env);
    // One stream for both channels, so a report is found whichever of them it was written to.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), functions);
    // A probe that hangs for 30 seconds is killed and counts as failed; the text returned then
    // takes the place of its output.
    if (!p.waitForFinished(30000)) {
        p.kill();
        *ok = false;
        return QStringLiteral("the probe did not finish");
    }
    *ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromUtf8(p.readAll());
}

// A document of one empty page that tells when it is freed.
class BlankDocument : public PrintableDocument {
public:
    BlankDocument(const QString& title, bool* freed) : title_(title), freed_(freed) {}
    ~BlankDocument() override { *freed_ = true; }
    QString documentTitle() const override { return title_; }
    QPageLayout pageLayout() const override {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    }
    int render(QPagedPaintDevice&) override { return 1; }

private:
    QString title_;
    bool* freed_;
};

}  // namespace

// Each function is one way of using the scripted desktop; the strictness
// test runs them one by one and reads how they ended.
class LocalProbe : public QObject {
    Q_OBJECT
private slots:
    // The one probe that must pass: every queued answer and file name is used up before desk goes.
    void scripted() {
        ScriptedDesktop desk;
        desktop().information(QStringLiteral("Confirmação Concluída!"));
        desk.answer(Desktop::No);
        QVERIFY(!desktop().confirm(QStringLiteral("Tem certeza?")));
        // A notice between leaves the answer to the question it was meant for.
        desk.answer(Desktop::Yes);
        desktop().warning(QStringLiteral("Atenção"));
        QVERIFY(desktop().confirm(QStringLiteral("Continuar?")));
        desk.answerFileName(QStringLiteral("/tmp/foto.jpg"));
        QCOMPARE(desktop().openFileName(QStringLiteral("Abrir"), QString(), QString()),
                 QStringLiteral("/tmp/foto.jpg"));
    }
    // Yes and No are offered and nothing is queued, so the question itself is the failure.
    void unscripted() {
        ScriptedDesktop desk;
        desktop().confirm(QStringLiteral("Excluir o registro?"));
    }
    void wrongButton() {
        ScriptedDesktop desk;
        desk.answer(Desktop::Cancel);
        desktop().confirm(QStringLiteral("Excluir o registro?"));
    }
    // No message is shown here; the failure comes when desk is destroyed at the closing brace.
    void answerLeft() {
        ScriptedDesktop desk;
        desk.answer(Desktop::Yes);
    }
    void fileNameLeft() {
        ScriptedDesktop desk;
        desk.answerFileName(QStringLiteral("/tmp/relacao.xlsx"));
    }
    void verifiedEarly() {
        ScriptedDesktop desk;
        desk.answer(Desktop::Yes);
        // The macro must return from this function. If it did not, the QFAIL text would reach the
        // output, where strictness() looks for it.
        ZV_VERIFY_ALL_USED(desk);
        QFAIL("went on after the leftover answer");
    }
};

// A desktop kept in the test class lives across the test functions.
class MemberProbe : public QObject {
    Q_OBJECT
    ScriptedDesktop desk_;
private slots:
    // Leaves Yes queued in desk_, which outlives this function.
    void queues() { desk_.answer(Desktop::Yes); }
    // A notice with one button needs no answer, so what fails here is only the leftover from
    // queues().
    void next() { desktop().information(QStringLiteral("Olá")); }
};

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    // The messages given no title below are expected to carry this name as their title.
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Zelvara")); }

    void shortcutsRecordKindTitleTextAndButtons() {
        ScriptedDesktop desk;
        desktop().information(QStringLiteral("Confirmação Concluída!"));
        desktop().warning(QStringLiteral("Atenção"), QStringLiteral("Aviso"));
        desktop().error(QStringLiteral("Falhou"));
        QCOMPARE(desk.messages().size(), 3);
        // Refers to an element inside the desktop's own list, so it is taken after the last
        // message has been shown.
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

    // Cancel counts as a refusal just as No does, also when the caller replaces the usual Yes and
    // No with other buttons.
    void confirmIsTrueOnlyForYes() {
        ScriptedDesktop desk;
        desk.answer(Desktop::No);
        QVERIFY(!desktop().confirm(QStringLiteral("Tem certeza?")));
        desk.answer(Desktop::Yes);
        QVERIFY(desktop().confirm(QStringLiteral("Tem certeza?")));
        desk.answer(Desktop::Cancel);
        QVERIFY(
            !desktop().confirm(QStringLiteral("Sair?"), QString(), Desktop::Yes | Desktop::Cancel));
        QCOMPARE(desk.messages().at(0).kind, Desktop::Kind::Question);
        QCOMPARE(desk.messages().at(0).buttons, Desktop::Buttons(Desktop::Yes | Desktop::No));
        QCOMPARE(desk.messages().at(2).buttons, Desktop::Buttons(Desktop::Yes | Desktop::Cancel));
    }

    // Each row names the probe class, the functions to run in it, whether the child must pass, and
    // a text its output must contain. A failing row needs that text because a nonzero exit alone
    // could have another cause.
    void strictness_data() {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("reported");
        const QString local = QStringLiteral("local");
        QTest::newRow("scripted") << local << QStringList{QStringLiteral("scripted")} << true
                                  << QString();
        QTest::newRow("unscripted question")
            << local << QStringList{QStringLiteral("unscripted")} << false
            << QStringLiteral("unscripted question \"Excluir o registro?\" (buttons Yes|No)");
        QTest::newRow("answer not offered")
            << local << QStringList{QStringLiteral("wrongButton")} << false
            << QStringLiteral("the answer Cancel is not among the buttons Yes|No");
        QTest::newRow("answer left") << local << QStringList{QStringLiteral("answerLeft")} << false
                                     << QStringLiteral("answers never asked for: Yes");
        QTest::newRow("file name left")
            << local << QStringList{QStringLiteral("fileNameLeft")} << false
            << QStringLiteral("file names never asked for: /tmp/relacao.xlsx");
        QTest::newRow("verified early") << local << QStringList{QStringLiteral("verifiedEarly")}
                                        << false << QStringLiteral("answers never asked for: Yes");
        // The failure is charged to next(), the function running when the leftover is noticed, and
        // the report names queues() as the one that queued it.
        QTest::newRow("member, next function")
            << QStringLiteral("member")
            << QStringList{QStringLiteral("queues"), QStringLiteral("next")} << false
            << QStringLiteral(
                   "FAIL!  : MemberProbe::next() ScriptedDesktop: answers never "
                   "asked for: Yes (queued in queues)");
        // With no later function to charge, the report has no function name after FAIL!, yet the
        // program must still end as failed.
        QTest::newRow("member, last function")
            << QStringLiteral("member") << QStringList{QStringLiteral("queues")} << false
            << QStringLiteral("FAIL!  : ScriptedDesktop: answers never asked for: Yes");
    }
    void strictness() {
        QFETCH(QString, probe);
        QFETCH(QStringList, functions);
        QFETCH(bool, passes);
        QFETCH(QString, reported);
        bool ok = false;
        const QString output = runProbe(probe, functions, &ok);
        // The probe's whole output is the failure message, as it is the only trace of what
        // happened in the child.
        QVERIFY2(ok == passes, qPrintable(output));
        QVERIFY2(output.contains(reported), qPrintable(output));
        // Shows that ZV_VERIFY_ALL_USED left verifiedEarly() at once; the other failing probes
        // never print this text.
        if (!passes)
            QVERIFY2(!output.contains(QStringLiteral("went on after")), qPrintable(output));
    }

    // The inner blocks set when each desktop goes: inner gives back outer, and outer gives back
    // the real one. The notice shown while inner is installed must be recorded there and not in
    // outer.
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
        // With no scripted desktop alive, the program is back on the system's own; a null cast
        // would fail here.
        QVERIFY(dynamic_cast<SystemDesktop*>(real));
    }

    // A preview beside the screen is recorded like a modal one, marked as
    // apart; the desktop frees the document it was given.
    void apartPreviewIsRecordedLikeTheModalOne() {
        ScriptedDesktop desk;
        bool freed = false;
        desktop().previewApart(
            std::make_unique<BlankDocument>(QStringLiteral("Lista de Débitos"), &freed));
        QCOMPARE(desk.documents().size(), 1);
        QCOMPARE(desk.documents().first().title, QStringLiteral("Lista de Débitos"));
        QVERIFY(desk.documents().first().apart);
        QVERIFY(!desk.documents().first().printed);
        QVERIFY(freed);
        BlankDocument modal(QStringLiteral("Recibo"), &freed);
        desktop().preview(modal);
        QVERIFY(!desk.documents().last().apart);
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
        // The default is the button passed in, so Enter leaves the question without saying yes.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        // The cast is needed because button() returns a QPushButton pointer, and QCOMPARE wants
        // both sides of one type.
        QCOMPARE(box->escapeButton(),
                 static_cast<QAbstractButton*>(box->button(QMessageBox::Cancel)));

        // With no Cancel offered, No must be the button that Escape stands for, even though no
        // default button is given.
        auto error = SystemDesktop::makeMessageBox(Desktop::Kind::Error, QStringLiteral("t"),
                                                   QStringLiteral("x"), Desktop::Yes | Desktop::No,
                                                   Desktop::NoButton, nullptr);
        QCOMPARE(error->icon(), QMessageBox::Critical);
        QCOMPARE(error->button(QMessageBox::No)->text(), QStringLiteral("&Não"));
        QCOMPARE(error->escapeButton(),
                 static_cast<QAbstractButton*>(error->button(QMessageBox::No)));
    }
};

// The main window base goes through the desktop seam too; its cases live in
// their own file.
QObject* makeMainWindowBaseTest();
QObject* makeFileDialogLockTest();

namespace {

// Whether the test functions named on the command line (all, when none is)
// include one of `test`'s.
bool namedOnCommandLine(const QObject& test, int argc, char** argv) {
    bool anyNamed = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith('-')) {
            // Options with a value: skip the value.
            if (arg == "-o" || arg == "-maxwarnings" || arg == "-eventdelay" ||
                arg == "-keydelay" || arg == "-mousedelay" || arg == "-platform")
                ++i;
            continue;
        }
        // Set even when the name belongs to the other test class, so that this class is then left
        // out.
        anyNamed = true;
        const qsizetype tag = arg.indexOf(':');
        // An argument may carry a data row or parentheses: "strictness:answer left" and
        // "strictness()" both come down to "strictness".
        QByteArray name = tag < 0 ? arg : arg.first(tag);
        if (name.endsWith("()"))
            name.chop(2);
        // indexOfMethod wants a full signature, so the parentheses are put back; it gives -1 when
        // the class has no such method.
        if (test.metaObject()->indexOfMethod((name + "()").constData()) >= 0)
            return true;
    }
    // Reached when no name matched: true if there were only options or nothing at all, so a plain
    // run covers both test classes.
    return !anyNamed;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QByteArray probe = qgetenv("ZV_DESKTOP_PROBE");
    if (probe == "local") {
        LocalProbe test;
        return QTest::qExec(&test, argc, argv);
    }
    if (probe == "member") {
        MemberProbe test;
        return QTest::qExec(&test, argc, argv);
    }
    int failures = 0;
    DesktopTest desktopTest;
    if (namedOnCommandLine(desktopTest, argc, argv))
        failures += QTest::qExec(&desktopTest, argc, argv);
    const std::unique_ptr<QObject> baseTest(makeMainWindowBaseTest());
    if (namedOnCommandLine(*baseTest, argc, argv))
        failures += QTest::qExec(baseTest.get(), argc, argv);
    const std::unique_ptr<QObject> lockTest(makeFileDialogLockTest());
    if (namedOnCommandLine(*lockTest, argc, argv))
        failures += QTest::qExec(lockTest.get(), argc, argv);
    return failures;
}

#include "desktop_test.moc"
