#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace zvtest {

// The POSIX locks /proc/locks lists for this process on `file`: what the
// engine holds on a live SQLite file, and what a stray open and close of
// that file by anything else in the process would drop.
inline int locksHeldOn(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString inode = QStringLiteral(":%1").arg(st.st_ino);
    int held = 0;
    // "1: POSIX  ADVISORY  READ 4242 fd:01:123456 128 128"; waiting ones have "->".
    for (const QByteArray& raw : locks.readAll().split('\n')) {
        const QStringList f = QString::fromLatin1(raw).simplified().split(QLatin1Char(' '));
        if (f.size() >= 6 && f.at(1) != QLatin1String("->") && f.at(4) == pid &&
            f.at(5).endsWith(inode))
            ++held;
    }
    return held;
}

// The database file's locks and those of its shared-memory companion.
inline int locksHeldOnDatabase(const QString& file) {
    return locksHeldOn(file) + locksHeldOn(file + QStringLiteral("-shm"));
}

}  // namespace zvtest
