#pragma once

#include "ui/desktop.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// The desktop of the tests: installs itself while it lives (the previous one
// comes back when it goes), records every message, dialog, address,
// program, preview and print, and answers from the queues the test filled.
//
//     ScriptedDesktop desk;
//     desk.answer(Desktop::Cancel);           // the next question
//     ... drive the screen ...
//     QCOMPARE(desk.lastMessage().text, QStringLiteral("Deseja salvar ..."));
//     ZV_VERIFY_NO_MESSAGE(desk);             // nothing else was shown
//
// It is strict; each of these fails the running test:
//  * a message box with more than one button and no answer queued (a box
//    with one button is answered with it, and takes a queued answer only
//    when that is its button);
//  * a queued answer that is not among the buttons of the box it meets;
//  * answers, file names or folders still queued when the desktop goes, when
//    verifyAllUsed() is called, or when the next test function touches it
//    (a desktop kept in a test class). Left over after the last test
//    function, they stop the test program.
class ScriptedDesktop : public Desktop {
public:
    struct Message {
        Kind kind;
        QString title;
        QString text;
        Buttons buttons;
        Button defaultButton;
        Button answer;
    };
    struct FileDialog {
        enum class Type { Open, Save, Folder };
        Type type;
        QString caption;
        QString folder;  // the folder, or the suggested name of a save dialog
        QString filter;
        QString answer;
    };
    struct ProgramStart {
        QString program;
        QStringList arguments;
    };
    struct Document {
        QString title;
        bool printed = false;  // false: previewed
        bool apart = false;    // previewed beside the screen, not modal
        int pages = -1;        // pages drawn into pdfPath, -1 when not drawn
        QString pdfPath;
    };

    ScriptedDesktop();
    ~ScriptedDesktop() override;
    ScriptedDesktop(const ScriptedDesktop&) = delete;
    ScriptedDesktop& operator=(const ScriptedDesktop&) = delete;

    // --- answers ------------------------------------------------------------
    // The button of the next message box that offers more than one.
    void answer(Button button);
    // The name the next open or save dialog returns (empty: cancelled, the
    // default when none is queued).
    void answerFileName(const QString& path);
    void answerFolder(const QString& path);
    void setOpenUrlResult(bool ok) { openUrlResult_ = ok; }
    void setStartProgramResult(bool ok) { startResult_ = ok; }
    // What the print dialog does (true: the user printed).
    void setPrintAccepted(bool accepted) { printAccepted_ = accepted; }
    // Each document previewed or printed is drawn into a PDF in this folder
    // (preview-1.pdf, print-2.pdf, …), to be read back with pdftotext.
    void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    // Called with each document while it is being previewed or printed.
    void onDocument(std::function<void(PrintableDocument&, bool printed)> inspect) {
        inspect_ = std::move(inspect);
    }
    // Called while each message box is "open" (to look at the screen then).
    void onMessage(std::function<void(const Message&)> inspect) {
        inspectMessage_ = std::move(inspect);
    }

    // --- what happened ------------------------------------------------------
    const QList<Message>& messages() const { return messages_; }
    Message lastMessage() const;
    QStringList messageTexts() const;
    const QList<FileDialog>& fileDialogs() const { return dialogs_; }
    const QList<QUrl>& openedUrls() const { return urls_; }
    const QList<ProgramStart>& startedPrograms() const { return programs_; }
    const QList<Document>& documents() const { return documents_; }
    // Answers queued but never asked for.
    int unusedAnswers() const { return int(answers_.size()); }
    // Fails the running test when answers, file names or folders are still
    // queued, and forgets them; true when none were.
    bool verifyAllUsed();
    // Forgets what was recorded (answers still queued stay).
    void clearRecord();
    // Everything shown, one line each, for failure messages.
    QString describe() const;

    // --- Desktop ------------------------------------------------------------
    Button message(Kind kind, const QString& title, const QString& text, Buttons buttons,
                   Button defaultButton, QWidget* parent) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter,
                         QWidget* parent) override;
    QString saveFileName(const QString& caption, const QString& suggested, const QString& filter,
                         QWidget* parent) override;
    QString existingFolder(const QString& caption, const QString& folder, QWidget* parent) override;
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void preview(PrintableDocument& document, QWidget* parent) override;
    // Recorded like a modal preview (marked apart); the document goes at once.
    void previewApart(std::unique_ptr<PrintableDocument> document, QWidget* parent) override;
    bool print(PrintableDocument& document, QWidget* parent) override;

    static QString kindName(Kind kind);

private:
    void record(PrintableDocument& document, bool printed);
    // Leftovers of an earlier test function fail the one now running.
    void checkTestFunction();
    QString leftovers() const;
    void fail(const QString& why);

    Desktop* previous_;
    QQueue<Button> answers_;
    QQueue<QString> fileNames_;
    QQueue<QString> folders_;
    bool openUrlResult_ = true;
    bool startResult_ = true;
    bool printAccepted_ = true;
    QString pdfFolder_;
    std::function<void(PrintableDocument&, bool)> inspect_;
    std::function<void(const Message&)> inspectMessage_;

    QList<Message> messages_;
    QList<FileDialog> dialogs_;
    QList<QUrl> urls_;
    QList<ProgramStart> programs_;
    QList<Document> documents_;
    QString queuedIn_;  // the test function that queued what is pending
};

// Fails the test, listing what was shown, when any message box was shown.
#define ZV_VERIFY_NO_MESSAGE(desk) \
    QVERIFY2((desk).messages().isEmpty(), qPrintable((desk).describe()))

// Stops the test function when queued answers were left unused.
#define ZV_VERIFY_ALL_USED(desk)     \
    do {                             \
        if (!(desk).verifyAllUsed()) \
            return;                  \
    } while (false)
