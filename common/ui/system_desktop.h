#pragma once

#include "ui/desktop.h"

#include <QMessageBox>

#include <memory>

class QFileDialog;

// The real desktop: Qt's message boxes with Portuguese buttons, the file
// dialogs, the system's handlers for addresses and files, and the printer.
class SystemDesktop : public Desktop {
public:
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
    void previewApart(std::unique_ptr<PrintableDocument> document, QWidget* parent) override;
    bool print(PrintableDocument& document, QWidget* parent) override;

    // The box message() shows, built but not shown.
    static std::unique_ptr<QMessageBox> makeMessageBox(Kind kind, const QString& title,
                                                       const QString& text, Buttons buttons,
                                                       Button defaultButton, QWidget* parent);
    // The dialog the three file and folder questions show, built but not
    // shown: Qt's own, whose icons and types come from the names alone, so
    // that listing the database's folder never opens the database.
    enum class FileDialogMode { Open, Save, Folder };
    static std::unique_ptr<QFileDialog> makeFileDialog(FileDialogMode mode, const QString& caption,
                                                       const QString& folder, const QString& filter,
                                                       QWidget* parent);
    // What a box closed without a button click (Esc, the window's close
    // button) answers: Cancel, else No, else Ok, among the buttons offered.
    static Button escapeAnswer(Buttons buttons);
};
