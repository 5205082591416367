#include "ui/testing/scripted_desktop.h"

#include "ui/printable_document.h"

#include <QDir>
#include <QPdfWriter>
#include <QTest>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

// What a box answers that the test did not script: what Esc would give.
Desktop::Button escapeButton(Desktop::Buttons buttons) {
    // The order decides: Yes with No gives No, and Yes is given only when it is the sole button. A
    // set without buttons gives NoButton.
    for (Desktop::Button b : {Desktop::Cancel, Desktop::No, Desktop::Ok, Desktop::Yes})
        if (buttons & b)
            return b;
    return Desktop::NoButton;
}

QString runningTestName() {
    if (!QTest::runningTest())
        return QString();
    // The tag is null for a test without data rows. With one, the name tells rows apart, as in
    // "save(empty)" for the row "empty" of save().
    const char* tag = QTest::currentDataTag();
    return QString::fromLatin1(QTest::currentTestFunction()) +
           (tag ? QStringLiteral("(%1)").arg(QString::fromLatin1(tag)) : QString());
}

QString buttonNames(Desktop::Buttons buttons) {
    QStringList names;
    const std::pair<Desktop::Button, const char*> all[] = {{Desktop::Ok, "Ok"},
                                                           {Desktop::Cancel, "Cancel"},
                                                           {Desktop::Yes, "Yes"},
                                                           {Desktop::No, "No"}};
    for (const auto& [button, name] : all)
        if (buttons & button)
            names << QString::fromLatin1(name);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char('|'));
}

}  // namespace

// Keeps what setDesktop() returned so the destructor can hand it back; nested objects must
// therefore be destroyed in the reverse order of their creation.
ScriptedDesktop::ScriptedDesktop() : previous_(setDesktop(this)) {}

ScriptedDesktop::~ScriptedDesktop() {
    setDesktop(previous_);
    if (answers_.isEmpty() && fileNames_.isEmpty() && folders_.isEmpty())
        return;
    if (QTest::runningTest()) {
        verifyAllUsed();
        return;
    }
    // Kept past the last test function: no test is left to fail, so the
    // program itself must.
    std::fprintf(stderr, "FAIL!  : ScriptedDesktop: %s\n", qPrintable(leftovers()));
    // _Exit() runs no destructors or exit handlers and need not flush streams, so the message is
    // pushed out first.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void ScriptedDesktop::answer(Button button) {
    // Must come before queuedIn_ is overwritten, because it compares the old name with the running
    // test. If test a left a Yes unused, this call in test b reports it and empties the queues;
    // the new answer is then queued under b alone.
    checkTestFunction();
    queuedIn_ = runningTestName();
    answers_.enqueue(button);
}

void ScriptedDesktop::answerFileName(const QString& path) {
    checkTestFunction();
    queuedIn_ = runningTestName();
    // One queue serves both openFileName() and saveFileName(), so paths must be queued in the
    // order the dialogs will appear, whichever kind they are.
    fileNames_.enqueue(path);
}

void ScriptedDesktop::answerFolder(const QString& path) {
    checkTestFunction();
    queuedIn_ = runningTestName();
    folders_.enqueue(path);
}

// Builds the failure text from the queues, the name of the test that filled them and the record.
// With Yes and No left by save() and an empty record it reads "answers never asked for: Yes, No
// (queued in save); nothing shown".
QString ScriptedDesktop::leftovers() const {
    QStringList parts;
    if (!answers_.isEmpty()) {
        QStringList names;
        for (Button b : answers_)
            names << buttonNames(b);
        parts
            << QStringLiteral("answers never asked for: %1").arg(names.join(QStringLiteral(", ")));
    }
    if (!fileNames_.isEmpty())
        parts << QStringLiteral("file names never asked for: %1")
                     .arg(QStringList(fileNames_.begin(), fileNames_.end())
                              .join(QStringLiteral(", ")));
    if (!folders_.isEmpty())
        parts << QStringLiteral("folders never asked for: %1")
                     .arg(QStringList(folders_.begin(), folders_.end()).join(QStringLiteral(", ")));
    QString text = parts.join(QStringLiteral("; "));
    if (!queuedIn_.isEmpty())
        text += QStringLiteral(" (queued in %1)").arg(queuedIn_);
    return text + QStringLiteral("; ") + describe();
}

void ScriptedDesktop::fail(const QString& why) {
    const QByteArray text = QByteArrayLiteral("ScriptedDesktop: ") + why.toUtf8();
    if (QTest::runningTest()) {
        // qFail() marks the test as failed but, unlike the QFAIL macro, does not return from the
        // test function. Callers carry on after it and so still need a usable result.
        QTest::qFail(text.constData(), __FILE__, __LINE__);
    } else {
        std::fprintf(stderr, "FAIL!  : %s\n", text.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

bool ScriptedDesktop::verifyAllUsed() {
    if (answers_.isEmpty() && fileNames_.isEmpty() && folders_.isEmpty())
        return true;
    // The text is taken before the queues are cleared, since leftovers() reads them. Clearing them
    // keeps the same answers from being reported again or reaching a later question.
    const QString why = leftovers();
    answers_.clear();
    fileNames_.clear();
    folders_.clear();
    // A test stopped by an earlier failure leaves its answers behind; that
    // failure already tells what went wrong.
    if (!(QTest::runningTest() && QTest::currentTestFailed()))
        fail(why);
    return false;
}

void ScriptedDesktop::checkTestFunction() {
    if (answers_.isEmpty() && fileNames_.isEmpty() && folders_.isEmpty())
        return;
    // Answers queued while no test was running carry an empty name, so they count as left over as
    // soon as a test uses the desktop. The data row is part of the name, so answers do not pass
    // from one row to the next either.
    if (queuedIn_ != runningTestName())
        verifyAllUsed();
}

ScriptedDesktop::Message ScriptedDesktop::lastMessage() const {
    // With nothing recorded, a blank information message is returned, so a test can compare its
    // fields without checking for an empty list first.
    return messages_.isEmpty() ? Message{Kind::Information, {}, {}, NoButton, NoButton, NoButton}
                               : messages_.last();
}

QStringList ScriptedDesktop::messageTexts() const {
    QStringList out;
    for (const Message& m : messages_)
        out << m.text;
    return out;
}

void ScriptedDesktop::clearRecord() {
    // Only the record is emptied; queued answers stay and must still be used.
    messages_.clear();
    dialogs_.clear();
    urls_.clear();
    programs_.clear();
    documents_.clear();
}

QString ScriptedDesktop::kindName(Kind kind) {
    switch (kind) {
        case Kind::Information:
            return QStringLiteral("information");
        case Kind::Warning:
            return QStringLiteral("warning");
        case Kind::Error:
            return QStringLiteral("error");
        case Kind::Question:
            return QStringLiteral("question");
        case Kind::Plain:
            return QStringLiteral("plain");
    }
    return QString();
}

QString ScriptedDesktop::describe() const {
    QStringList lines;
    for (const Message& m : messages_)
        lines << QStringLiteral("%1 \"%2\": \"%3\"").arg(kindName(m.kind), m.title, m.text);
    for (const FileDialog& d : dialogs_)
        lines << QStringLiteral("dialog \"%1\"").arg(d.caption);
    for (const QUrl& u : urls_)
        lines << QStringLiteral("url %1").arg(u.toString());
    for (const ProgramStart& p : programs_)
        lines << QStringLiteral("program %1 %2").arg(p.program, p.arguments.join(QLatin1Char(' ')));
    for (const Document& d : documents_)
        lines << QStringLiteral("%1 \"%2\"")
                     .arg(d.printed ? QStringLiteral("print")
                          : d.apart ? QStringLiteral("preview apart")
                                    : QStringLiteral("preview"),
                          d.title);
    return lines.isEmpty() ? QStringLiteral("nothing shown")
                           : QStringLiteral("shown: ") + lines.join(QStringLiteral("; "));
}

Desktop::Button ScriptedDesktop::message(Kind kind, const QString& title, const QString& text,
                                         Buttons buttons, Button defaultButton, QWidget*) {
    checkTestFunction();
    Button chosen = NoButton;
    QString fault;
    // A box with no button named counts as a one-button box and is answered Ok further down. With
    // Yes queued, an Ok box answers itself and leaves Yes in the queue for the Yes/No question
    // after it.
    const bool oneButton = buttons == NoButton || buttons == Ok || buttons == Cancel ||
                           buttons == Yes || buttons == No;
    // A box of one button takes a queued answer only when it is that button,
    // so an answer meant for the next question waits for it.
    if (!answers_.isEmpty() && (!oneButton || answers_.head() == buttons)) {
        chosen = answers_.dequeue();
        // An answer that is not offered is used up all the same. Cancel queued for a Yes/No box
        // fails the test, and the caller gets No, as Esc would give.
        if (!(buttons & chosen)) {
            fault = QStringLiteral("the answer %1 is not among the buttons %2 of \"%3\"")
                        .arg(buttonNames(chosen), buttonNames(buttons), text);
            chosen = escapeButton(buttons);
        }
    } else if (oneButton) {
        chosen = buttons == NoButton ? Ok : Button(buttons);
    } else {
        fault = QStringLiteral(
                    "unscripted question \"%1\" (buttons %2); queue the answer with "
                    "answer()")
                    .arg(text, buttonNames(buttons));
        // In a running test the code under test goes on after the failure, so it gets the least
        // committing answer on offer.
        chosen = escapeButton(buttons);
    }
    // Stored before fail() and before the hook, which is handed this entry. The hook sees the
    // chosen button but cannot change it, since the local value is returned.
    messages_.append({kind, title, text, buttons, defaultButton, chosen});
    if (!fault.isEmpty())
        fail(fault);
    if (inspectMessage_)
        inspectMessage_(messages_.last());
    return chosen;
}

QString ScriptedDesktop::openFileName(const QString& caption, const QString& folder,
                                      const QString& filter, QWidget*) {
    checkTestFunction();
    // An empty queue gives an empty name, as a cancelled dialog does. Unlike an unscripted
    // question this is no failure, so a test that expects a file must queue one.
    const QString name = fileNames_.isEmpty() ? QString() : fileNames_.dequeue();
    dialogs_.append({FileDialog::Type::Open, caption, folder, filter, name});
    return name;
}

QString ScriptedDesktop::saveFileName(const QString& caption, const QString& suggested,
                                      const QString& filter, QWidget*) {
    checkTestFunction();
    const QString name = fileNames_.isEmpty() ? QString() : fileNames_.dequeue();
    dialogs_.append({FileDialog::Type::Save, caption, suggested, filter, name});
    return name;
}

QString ScriptedDesktop::existingFolder(const QString& caption, const QString& folder, QWidget*) {
    checkTestFunction();
    const QString name = folders_.isEmpty() ? QString() : folders_.dequeue();
    dialogs_.append({FileDialog::Type::Folder, caption, folder, QString(), name});
    return name;
}

bool ScriptedDesktop::openUrl(const QUrl& url) {
    // The address is only recorded, never opened; the result is whatever openUrlResult_ holds.
    // startProgram() works the same way with startResult_.
    urls_.append(url);
    return openUrlResult_;
}

bool ScriptedDesktop::startProgram(const QString& program, const QStringList& arguments) {
    programs_.append({program, arguments});
    return startResult_;
}

void ScriptedDesktop::record(PrintableDocument& document, bool printed) {
    Document shown;
    shown.title = document.documentTitle();
    shown.printed = printed;
    // Without a PDF folder the document is not rendered here, and neither the path nor the page
    // count is filled in.
    if (!pdfFolder_.isEmpty()) {
        shown.pdfPath =
            QDir(pdfFolder_)
                .filePath(QStringLiteral("%1-%2.pdf")
                              .arg(printed ? QStringLiteral("print") : QStringLiteral("preview"))
                              .arg(documents_.size() + 1));
        QPdfWriter writer(shown.pdfPath);
        writer.setPageLayout(document.pageLayout());
        writer.setTitle(shown.title);
        writer.setCreator(QStringLiteral("ScriptedDesktop"));
        writer.setResolution(300);
        shown.pages = document.render(writer);
    }
    // Runs with or without a PDF folder, and before the document is added to the record.
    if (inspect_)
        inspect_(document, printed);
    documents_.append(shown);
}

void ScriptedDesktop::preview(PrintableDocument& document, QWidget*) {
    record(document, false);
}

void ScriptedDesktop::previewApart(std::unique_ptr<PrintableDocument> document, QWidget*) {
    if (!document)
        return;
    record(*document, false);
    documents_.last().apart = true;
}

bool ScriptedDesktop::print(PrintableDocument& document, QWidget*) {
    if (!printAccepted_) {
        documents_.append({document.documentTitle(), true, false, -1, QString()});
        return false;
    }
    record(document, true);
    return true;
}
