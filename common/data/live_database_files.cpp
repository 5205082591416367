#include "data/live_database_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <filesystem>
#include <system_error>

namespace {

QMutex& guard() {
    static QMutex mutex;
    return mutex;
}

// File -> how many connections have it open.
QHash<QString, int>& files() {
    static QHash<QString, int> open;
    return open;
}

QString absolute(const QString& file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

// Status only (stat), never an open: the same file under two names.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdString()),
                                       std::filesystem::path(b.toStdString()), error) &&
           !error;
}

}  // namespace

namespace livedatabase {

void add(const QString& file) {
    if (file.isEmpty())
        return;
    const QMutexLocker lock(&guard());
    ++files()[absolute(file)];
}

void remove(const QString& file) {
    if (file.isEmpty())
        return;
    const QMutexLocker lock(&guard());
    auto it = files().find(absolute(file));
    if (it != files().end() && --it.value() <= 0)
        files().erase(it);
}

bool isLiveFile(const QString& path) {
    if (path.trimmed().isEmpty())
        return false;
    const QString asked = absolute(path);
    const QMutexLocker lock(&guard());
    for (auto it = files().cbegin(); it != files().cend(); ++it) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const QString companion = it.key() + QLatin1String(suffix);
            if (asked == companion || sameFile(asked, companion))
                return true;
        }
    }
    return false;
}

}  // namespace livedatabase
