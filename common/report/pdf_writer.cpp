#include "ui/printable_document.h"

#include "data/owner_only_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

}  // namespace

// Written through a save file: a PDF that cannot be finished leaves any
// earlier file of that name as it was.
bool PrintableDocument::writePdf(const QString& path, QString* error) {
    if (path.trimmed().isEmpty())
        return fail(error, QStringLiteral("nenhum nome de arquivo foi informado"));
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.absoluteDir().exists())
        return fail(error, QStringLiteral("a pasta \"%1\" não existe")
                               .arg(QDir::toNativeSeparators(info.absolutePath())));
    if (info.isDir())
        return fail(error, QStringLiteral("\"%1\" é uma pasta").arg(shown));

    // A new PDF is for the user alone, like the other files the program
    // writes (the church's books and members' data); a file replaced keeps
    // its mode.
    QSaveFile file(path);
    bool opened = false;
    {
        const OwnerOnlyFiles ownerOnly;
        opened = file.open(QIODevice::WriteOnly);
    }
    if (!opened)
        return fail(error, QStringLiteral("o arquivo \"%1\" não pode ser gravado (%2)")
                               .arg(shown, file.errorString()));
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(documentTitle());
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(pageLayout());
        pages = render(writer);
    }
    if (pages <= 0) {
        file.cancelWriting();
        return fail(error, QStringLiteral("o documento não pôde ser desenhado"));
    }
    if (!file.commit())
        return fail(error, QStringLiteral("o arquivo \"%1\" não pode ser gravado (%2)")
                               .arg(shown, file.errorString()));
    return true;
}
