#include "export/spreadsheet.h"

#include "data/owner_only_files.h"

#include "export/export_file_name.h"
#include "export/workbook_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxSheetName = 31;
// Far beyond any list made within one second; only a folder full of
// copies ever reaches it.
constexpr int kMaxCopies = 1000;

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The sentence the user reads for a system error while writing in folder.
QString systemReason(int systemError, const QString& folder, const QString& file) {
    switch (systemError) {
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("A pasta \"%1\" não existe.").arg(nativePath(folder));
        case EACCES:
        case EPERM:
        case EROFS:
            return QStringLiteral("Sem permissão para gravar na pasta \"%1\".")
                .arg(nativePath(folder));
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return QStringLiteral("Não há espaço livre no disco para gravar \"%1\".")
                .arg(nativePath(file));
        default:
            return QStringLiteral("Não foi possível gravar a planilha \"%1\" (%2).")
                .arg(nativePath(file), QString::fromLocal8Bit(std::strerror(systemError)));
    }
}

// Creates an empty file with a fresh name in folder, for the user alone
// (the export is renamed from it, not copied, and keeps that mode): the
// lists hold members' and donors' personal data.
bool createTemporary(const QString& folder, QString* path, int* systemError) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            QStringLiteral(".~planilha-%1.tmp")
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
        const QString candidate = QDir(folder).filePath(name);
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            *path = candidate;
            return true;
        }
        if (errno != EEXIST) {
            *systemError = errno;
            return false;
        }
    }
    *systemError = EEXIST;
    return false;
}

// A complete zip ends with its directory record; a writer that lost bytes
// on a full disk without noticing leaves a file without it. Flushes the
// file to the disk so that a crash right after the rename loses nothing.
bool checkAndSync(const QString& path, int* systemError) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *systemError = errno;
        return false;
    }
    bool ok = false;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char tail[22];
    if (size >= static_cast<off_t>(sizeof tail) &&
        ::pread(fd, tail, sizeof tail, size - static_cast<off_t>(sizeof tail)) ==
            static_cast<ssize_t>(sizeof tail) &&
        std::memcmp(tail, "PK\x05\x06", 4) == 0) {
        ok = true;
    }
    *systemError = ok ? 0 : EIO;
    if (ok && ::fsync(fd) != 0) {
        *systemError = errno;
        ok = false;
    }
    ::close(fd);
    return ok;
}

void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isDirectory(const QString& folder) {
    return QFileInfo(folder).isDir();
}

QString missingFolder(const QString& folder) {
    return QStringLiteral("A pasta \"%1\" não existe.").arg(nativePath(folder));
}

QString existingFile(const QString& path) {
    return QStringLiteral("O arquivo \"%1\" já existe.").arg(nativePath(path));
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

}  // namespace

Spreadsheet::Spreadsheet() = default;
Spreadsheet::~Spreadsheet() = default;

QString Spreadsheet::safeSheetName(const QString& name) {
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    QString safe;
    for (const QChar ch : name) {
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7f)
            safe += forbidden.contains(ch) ? QChar(u'-') : ch;
    }
    safe = safe.trimmed();
    while (safe.startsWith(u'\''))
        safe.remove(0, 1);
    if (safe.size() > kMaxSheetName)
        safe.truncate(safe[kMaxSheetName - 1].isHighSurrogate() ? kMaxSheetName - 1
                                                                : kMaxSheetName);
    while (safe.endsWith(u'\'') || safe.endsWith(u' '))
        safe.chop(1);
    return safe;
}

Sheet& Spreadsheet::sheet(const QString& name) {
    QString safe = safeSheetName(name);
    if (safe.isEmpty())
        safe = QStringLiteral("Planilha%1").arg(sheets_.size() + 1);
    for (const auto& existing : sheets_) {
        if (existing->name().compare(safe, Qt::CaseInsensitive) == 0)
            return *existing;
    }
    sheets_.push_back(std::make_unique<Sheet>(safe));
    return *sheets_.back();
}

Sheet& Spreadsheet::firstSheet() {
    if (sheets_.empty())
        return sheet(QStringLiteral("Planilha1"));
    return *sheets_.front();
}

bool Spreadsheet::writeTemporary(const QString& folder, const QString& finalPath, QString* tempPath,
                                 QString* error) const {
    if (!isDirectory(folder)) {
        setError(error, missingFolder(folder));
        return false;
    }
    int systemError = 0;
    if (!createTemporary(folder, tempPath, &systemError)) {
        setError(error, systemReason(systemError, folder, finalPath));
        return false;
    }

    std::vector<const Sheet*> sheets;
    Sheet placeholder(QStringLiteral("Planilha1"));
    for (const auto& s : sheets_)
        sheets.push_back(s.get());
    if (sheets.empty())
        sheets.push_back(&placeholder);  // a workbook needs one sheet to open

    QString reason;
    bool ok = false;
    {
        const OwnerOnlyFiles ownerOnly;  // whatever files the library makes
        ok = writeWorkbookFile(sheets, *tempPath, &reason, &systemError);
    }
    if (ok) {
        ok = checkAndSync(*tempPath, &systemError);
    } else if (systemError == 0 || systemError == EINVAL) {
        // The library failed on its own terms; keep its words for the log.
        systemError = 0;
    }
    if (!ok) {
        QFile::remove(*tempPath);
        if (systemError != 0)
            setError(error, systemReason(systemError, folder, finalPath));
        else
            setError(error, QStringLiteral("Não foi possível gravar a planilha \"%1\" (%2).")
                                .arg(nativePath(finalPath), reason));
        return false;
    }
    return true;
}

bool Spreadsheet::save(const QString& path, QString* error, ExistingFile existing) const {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!isDirectory(folder)) {
        setError(error, missingFolder(folder));
        return false;
    }
    if (existing == ExistingFile::Keep && target.exists()) {
        setError(error, existingFile(path));
        return false;
    }

    QString temp;
    if (!writeTemporary(folder, path, &temp, error))
        return false;

    bool renamed = false;
    int systemError = 0;
    if (existing == ExistingFile::Keep) {
        // Refuses to replace a file that appeared meanwhile.
        renamed = QFile::rename(temp, path);
        if (!renamed && QFileInfo::exists(path)) {
            QFile::remove(temp);
            setError(error, existingFile(path));
            return false;
        }
        systemError = EIO;
    } else {
        renamed = std::rename(QFile::encodeName(temp).constData(),
                              QFile::encodeName(path).constData()) == 0;
        systemError = errno;
    }
    if (!renamed) {
        QFile::remove(temp);
        setError(error, systemReason(systemError, folder, path));
        return false;
    }
    syncFolder(folder);
    return true;
}

bool Spreadsheet::saveNewExport(const QString& folder, const QString& listName,
                                const QDateTime& when, QString* savedPath, QString* error) const {
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    QString temp;
    if (!writeTemporary(absolute, exportFilePath(absolute, listName, when), &temp, error))
        return false;

    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const QString path = QDir(absolute).filePath(exportFileName(listName, when, copy));
        if (QFileInfo::exists(path))
            continue;
        if (QFile::rename(temp, path)) {
            syncFolder(absolute);
            if (savedPath)
                *savedPath = path;
            return true;
        }
        if (!QFileInfo::exists(path))
            break;  // not a name clash: give up below
    }
    QFile::remove(temp);
    setError(error, QStringLiteral("Não foi possível gravar a planilha na pasta \"%1\".")
                        .arg(nativePath(absolute)));
    return false;
}
