#include "backup/backup_names.h"

#include <QDir>
#include <QFileInfo>

namespace BackupNames {

QString backupFileName(const BackupProgram& program, const QDateTime& when) {
    return when.toString(program.backupNameFormat);
}

QString databaseFolder(const ConnectionSettings& settings) {
    if (settings.engine != Engine::SQLite || settings.sqliteFile.isEmpty())
        return QString();
    return QDir::toNativeSeparators(QFileInfo(settings.sqliteFile).absolutePath());
}

QString databaseName(const ConnectionSettings& settings) {
    if (settings.engine == Engine::SQLite)
        return QFileInfo(settings.sqliteFile).fileName();
    return settings.database;
}

QString joinPath(const QString& folder, const QString& name) {
    // databaseFolder gives an empty folder on PostgreSQL, so repairFile then returns the bare file
    // name.
    if (folder.isEmpty())
        return name;
    return QDir::toNativeSeparators(QDir(QDir::fromNativeSeparators(folder)).filePath(name));
}

QString keptFileName(const QString& databaseFile, const QString& folder) {
    const QString name =
        QFileInfo(databaseFile).fileName() + QStringLiteral(".antes-da-restauracao");
    if (folder.isEmpty())
        return databaseFile + QStringLiteral(".antes-da-restauracao");
    return QDir(QDir::fromNativeSeparators(folder)).filePath(name);
}

QString partialFileName(const QString& target) {
    return target + QStringLiteral(".parcial");
}

QString repairFile(const BackupProgram& program, const ConnectionSettings& settings) {
    return joinPath(databaseFolder(settings), program.repairFileName);
}

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    // The canonical path sees through symbolic links but is empty for a missing file, which would
    // make two missing files look equal. Unless both exist, the cleaned absolute paths are
    // compared instead.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

}  // namespace BackupNames
