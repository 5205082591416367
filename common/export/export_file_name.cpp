#include "export/export_file_name.h"

#include <QDir>
#include <QFileInfo>

namespace {

// File names are limited to 255 bytes; the stamp, copy number and
// extension need about 35 of them, and accented letters take two.
constexpr qsizetype kMaxBaseLength = 100;

bool isForbidden(QChar ch) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    return ch.unicode() < 0x20 || ch.unicode() == 0x7f || forbidden.contains(ch);
}

}  // namespace

QString safeFileName(const QString& listName) {
    QString name;
    name.reserve(listName.size());
    for (const QChar ch : listName)
        name += isForbidden(ch) ? QChar(u'-') : ch;
    name = name.simplified();
    // A leading dot hides the file (and ".." would name the parent folder);
    // Windows drops trailing dots.
    while (name.startsWith(u'.') || name.startsWith(u'-') || name.startsWith(u' '))
        name.remove(0, 1);
    if (name.size() > kMaxBaseLength)
        name.truncate(name[kMaxBaseLength - 1].isHighSurrogate() ? kMaxBaseLength - 1
                                                                 : kMaxBaseLength);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Planilha");
    return name;
}

QString exportFileName(const QString& listName, const QDateTime& when, int copy) {
    QString name =
        safeFileName(listName) + u' ' + when.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    if (copy > 1)
        name += QStringLiteral(" (%1)").arg(copy);
    return name + QStringLiteral(".xlsx");
}

QString exportFilePath(const QString& folder, const QString& listName, const QDateTime& when) {
    const QDir dir(folder);
    for (int copy = 1;; ++copy) {
        const QString path = dir.filePath(exportFileName(listName, when, copy));
        if (!QFileInfo::exists(path))
            return path;
    }
}
