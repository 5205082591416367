#include "ui/system_desktop.h"

#include "ui/printable_document.h"

#include "data/app_settings.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The static sits inside the function so that it is constructed on first use, even when
// setPreviewFactory() is called during another static's initialisation.
PreviewFactory& registeredPreview() {
    static PreviewFactory factory;
    return factory;
}

ApartPreviewFactory& registeredApartPreview() {
    static ApartPreviewFactory factory;
    return factory;
}

struct ButtonText {
    Desktop::Button button;
    QMessageBox::StandardButton standard;
    const char* text;
};

// Set on the buttons themselves, so the boxes read in Portuguese even where
// Qt's own translation is missing.
const ButtonText kButtons[] = {
    {Desktop::Ok, QMessageBox::Ok, "OK"},
    {Desktop::Yes, QMessageBox::Yes, "&Sim"},
    {Desktop::No, QMessageBox::No, "&Não"},
    {Desktop::Cancel, QMessageBox::Cancel, "Cancelar"},
};

// A dialog given no parent is attached to the active window, so that it opens over that window;
// the result is still null when no window of the program is active.
QWidget* parentOr(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

// Icons and type names by the file's name alone. Qt's own provider sniffs
// each file's first bytes to guess its type, opening and closing every file
// of the folder shown, the program's live database among them; on POSIX that
// close drops every lock the engine holds on the database.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
public:
    NameOnlyIconProvider()
        : folder_(standard_.icon(QAbstractFileIconProvider::Folder)),
          file_(standard_.icon(QAbstractFileIconProvider::File)),
          drive_(standard_.icon(QAbstractFileIconProvider::Drive)) {
        setOptions(DontUseCustomDirectoryIcons);
    }
    QIcon icon(IconType type) const override {
        switch (type) {
            case Folder:
                return folder_;
            case Drive:
                return drive_;
            case File:
                return file_;
            default:
                return standard_.icon(type);
        }
    }
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot())
            return drive_;
        return info.isDir() ? folder_ : file_;
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir())
            return QStringLiteral("Pasta");
        const QMimeType mime =
            QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        if (mime.isDefault())
            return QStringLiteral("Arquivo");
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    QFileIconProvider standard_;
    QIcon folder_;
    QIcon file_;
    QIcon drive_;
};

// One for the program's life: the dialogs' file-system threads may still ask
// it while a dialog is being torn down.
QAbstractFileIconProvider* nameOnlyIcons() {
    static auto* provider = new NameOnlyIconProvider;
    return provider;
}

bool isPictureFilter(const QString& filter) {
    static const QRegularExpression pictures(QStringLiteral(R"(\*\.(png|jpe?g|bmp|gif|ico)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return pictures.match(filter).hasMatch();
}

// Where a dialog starts when the screen names no folder: the settings'
// pictures or documents folder, never the working folder (which may be the
// database's).
QString startingPoint(const QString& folder, const QString& filter) {
    if (!folder.isEmpty() && !QFileInfo(folder).isRelative())
        return folder;
    QString base;
    if (const AppSettings* settings = AppSettings::current())
        base = isPictureFilter(filter) ? settings->picturesFolder() : settings->documentsFolder();
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::homePath();
    return folder.isEmpty() ? base : QDir(base).filePath(folder);
}

QString chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

void setPreviewFactory(PreviewFactory factory) {
    registeredPreview() = std::move(factory);
}

void setApartPreviewFactory(ApartPreviewFactory factory) {
    registeredApartPreview() = std::move(factory);
}

std::unique_ptr<QMessageBox> SystemDesktop::makeMessageBox(Kind kind, const QString& title,
                                                           const QString& text, Buttons buttons,
                                                           Button defaultButton, QWidget* parent) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
        case Kind::Information:
            icon = QMessageBox::Information;
            break;
        case Kind::Warning:
            icon = QMessageBox::Warning;
            break;
        case Kind::Error:
            icon = QMessageBox::Critical;
            break;
        case Kind::Question:
            icon = QMessageBox::Question;
            break;
        case Kind::Plain:
            icon = QMessageBox::NoIcon;
            break;
    }
    // A set with none of the four known buttons gets Ok, so the box has a button to close it with.
    if ((buttons & (Ok | Cancel | Yes | No)) == 0)
        buttons = Ok;
    // Created without buttons because the loop below adds them one by one, giving each its own
    // text and noting the default.
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::NoButton, parent);
    for (const ButtonText& b : kButtons) {
        if (!(buttons & b.button))
            continue;
        QPushButton* button = box->addButton(b.standard);
        button->setText(QString::fromUtf8(b.text));
        if (b.button == defaultButton)
            box->setDefaultButton(button);
    }
    // Worked out after the Ok fallback above, so it fits the buttons really shown: with Yes and
    // No, Esc presses No.
    const Button escape = escapeAnswer(buttons);
    for (const ButtonText& b : kButtons)
        if (b.button == escape)
            box->setEscapeButton(box->button(b.standard));
    return box;
}

Desktop::Button SystemDesktop::escapeAnswer(Buttons buttons) {
    if (buttons & Cancel)
        return Cancel;
    if (buttons & No)
        return No;
    return Ok;
}

Desktop::Button SystemDesktop::message(Kind kind, const QString& title, const QString& text,
                                       Buttons buttons, Button defaultButton, QWidget* parent) {
    auto box = makeMessageBox(kind, title, text, buttons, defaultButton, parentOr(parent));
    box->exec();
    // If the clicked button matches no row of the table, the loop finds nothing and the caller
    // gets the same answer as for Esc.
    const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
    for (const ButtonText& b : kButtons)
        if (b.standard == clicked)
            return b.button;
    return escapeAnswer(buttons);
}

std::unique_ptr<QFileDialog> SystemDesktop::makeFileDialog(FileDialogMode mode,
                                                           const QString& caption,
                                                           const QString& folder,
                                                           const QString& filter, QWidget* parent) {
    auto dialog =
        std::make_unique<QFileDialog>(parent, caption, startingPoint(folder, filter), filter);
    // Qt's own dialog, never the platform's: a native one reads the files it
    // lists, and those may be the live database.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog->setIconProvider(nameOnlyIcons());
    switch (mode) {
        case FileDialogMode::Open:
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
            dialog->setFileMode(QFileDialog::ExistingFile);
            break;
        case FileDialogMode::Save:
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            break;
        case FileDialogMode::Folder:
            dialog->setAcceptMode(QFileDialog::AcceptOpen);
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
            break;
    }
    return dialog;
}

QString SystemDesktop::openFileName(const QString& caption, const QString& folder,
                                    const QString& filter, QWidget* parent) {
    const auto dialog =
        makeFileDialog(FileDialogMode::Open, caption, folder, filter, parentOr(parent));
    return chosen(*dialog);
}

QString SystemDesktop::saveFileName(const QString& caption, const QString& suggested,
                                    const QString& filter, QWidget* parent) {
    const auto dialog =
        makeFileDialog(FileDialogMode::Save, caption, suggested, filter, parentOr(parent));
    return chosen(*dialog);
}

QString SystemDesktop::existingFolder(const QString& caption, const QString& folder,
                                      QWidget* parent) {
    const auto dialog =
        makeFileDialog(FileDialogMode::Folder, caption, folder, QString(), parentOr(parent));
    return chosen(*dialog);
}

bool SystemDesktop::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool SystemDesktop::startProgram(const QString& program, const QStringList& arguments) {
    // Started apart, with its own arguments: nothing passes through a shell.
    return QProcess::startDetached(program, arguments);
}

void SystemDesktop::preview(PrintableDocument& document, QWidget* parent) {
    // An empty std::function tests false, so this branch runs only once a factory has been
    // registered.
    if (const PreviewFactory& factory = registeredPreview()) {
        factory(document, parentOr(parent));
        return;
    }
    // Without the report library's window, Qt's own preview still lets the
    // user look and print.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.documentTitle());
    QPrintPreviewDialog dialog(&printer, parentOr(parent));
    dialog.setWindowTitle(document.documentTitle());
    // The dialog may ask for the pages more than once, for instance after a change of page setup,
    // so render() has to be repeatable. Capturing the document by reference works because exec()
    // returns before this method does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { document.render(*target); });
    dialog.exec();
}

void SystemDesktop::previewApart(std::unique_ptr<PrintableDocument> document, QWidget* parent) {
    if (!document)
        return;
    if (const ApartPreviewFactory& factory = registeredApartPreview()) {
        factory(std::move(document), parentOr(parent));
        return;
    }
    // Qt's own preview, kept open beside the screen; it frees the document
    // and the printer with itself.
    std::shared_ptr<PrintableDocument> shown(std::move(document));
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(shown->pageLayout());
    printer->setDocName(shown->documentTitle());
    auto* dialog = new QPrintPreviewDialog(printer.get(), parentOr(parent));
    dialog->setWindowTitle(shown->documentTitle());
    dialog->setModal(false);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [shown](QPrinter* target) { shown->render(*target); });
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QObject::destroyed, [printer] {});
    dialog->show();
}

bool SystemDesktop::print(PrintableDocument& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.documentTitle());
    QPrintDialog dialog(&printer, parentOr(parent));
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A render that gives 0 is reported as false, just like a cancelled dialog.
    return document.render(printer) > 0;
}
