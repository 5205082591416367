#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PrintableDocument;
class QUrl;
class QWidget;

// The one door from the program to the user's desktop: every message box,
// file or folder dialog, opened address, started program, preview and print
// goes through here. The program installs the real desktop; tests install
// a scripted one that records each call and answers what the test chose.
class Desktop {
public:
    // Plain: a box with no icon, for the notices the screens give in a bare
    // message box.
    enum class Kind { Information, Warning, Error, Question, Plain };
    enum Button {
        NoButton = 0,
        Ok = 0x1,
        Cancel = 0x2,
        Yes = 0x4,
        No = 0x8,
    };
    using Buttons = int;

    virtual ~Desktop() = default;

    // A message box; returns the button chosen.
    virtual Button message(Kind kind, const QString& title, const QString& text,
                           Buttons buttons = Ok, Button defaultButton = NoButton,
                           QWidget* parent = nullptr) = 0;

    // File and folder dialogs; an empty result means the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& folder,
                                 const QString& filter, QWidget* parent = nullptr) = 0;
    virtual QString saveFileName(const QString& caption, const QString& suggested,
                                 const QString& filter, QWidget* parent = nullptr) = 0;
    virtual QString existingFolder(const QString& caption, const QString& folder,
                                   QWidget* parent = nullptr) = 0;

    // Opens a web address, "mailto:" address, file or folder with its default handler.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts another program; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;

    // Shows the preview window of a document (modal), from which it is
    // printed or saved as PDF.
    virtual void preview(PrintableDocument& document, QWidget* parent = nullptr) = 0;
    // The same window beside the screen, not modal: the user keeps working
    // while it is open. The window takes the document and frees it when it
    // closes, or when `parent` goes. The document is drawn again to print or
    // save it, so it should not read what the screen may change meanwhile.
    // (A desktop without such a window shows the modal one.)
    virtual void previewApart(std::unique_ptr<PrintableDocument> document,
                              QWidget* parent = nullptr);
    // Prints straight to the printer the user picks.
    virtual bool print(PrintableDocument& document, QWidget* parent = nullptr) = 0;

    // Shortcuts for the common boxes.
    void information(const QString& text, const QString& title = QString(),
                     QWidget* parent = nullptr);
    void warning(const QString& text, const QString& title = QString(), QWidget* parent = nullptr);
    void error(const QString& text, const QString& title = QString(), QWidget* parent = nullptr);
    void plain(const QString& text, const QString& title = QString(), QWidget* parent = nullptr);
    // Yes/No (or the given buttons) question; true when the answer is Yes.
    bool confirm(const QString& text, const QString& title = QString(), Buttons buttons = Yes | No,
                 QWidget* parent = nullptr);
};

// The desktop in force. Defaults to the real one.
Desktop& desktop();
// Installs another desktop (tests); returns the previous one. Ownership stays with the caller.
// Null (what the first call returns) stands for the real desktop.
Desktop* setDesktop(Desktop* desktop);

// The real desktop shows its preview through a window that the report
// library provides; it registers itself here.
using PreviewFactory = std::function<void(PrintableDocument&, QWidget*)>;
void setPreviewFactory(PreviewFactory factory);
// Its window beside the screen (see Desktop::previewApart).
using ApartPreviewFactory = std::function<void(std::unique_ptr<PrintableDocument>, QWidget*)>;
void setApartPreviewFactory(ApartPreviewFactory factory);
