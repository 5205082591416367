#include "data/app_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

AppSettings::AppSettings(const QString& iniName, const QString& envVar, const QString& databaseFile)
    : databaseFile_(databaseFile) {
    const QString fromEnv = qEnvironmentVariable(envVar.toLatin1().constData());
    path_ = fromEnv.isEmpty() ? QDir(programFolder()).filePath(iniName) : fromEnv;
    restrictPermissions();
}

QString AppSettings::programFolder() {
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

ConnectionSettings AppSettings::connection() const {
    const QString defaultFile = QDir(programFolder()).filePath(databaseFile_);
    return ConnectionSettings::fromIni(path_, defaultFile);
}

QString AppSettings::value(const QString& key, const QString& fallback) const {
    if (!QFileInfo::exists(path_))
        return fallback;
    QSettings ini(path_, QSettings::IniFormat);
    return ini.value(key, fallback).toString();
}

void AppSettings::setValue(const QString& key, const QString& v) {
    {
        QSettings ini(path_, QSettings::IniFormat);
        ini.setValue(key, v);
        ini.sync();
    }
    restrictPermissions();
}

QString AppSettings::backupFolder() const {
    return value(QStringLiteral("Folders/Backup"), programFolder());
}
QString AppSettings::exportFolder() const {
    return value(QStringLiteral("Folders/Export"),
                 QDir(programFolder()).filePath(QStringLiteral("Exportacoes")));
}
QString AppSettings::siblingsFolder() const {
    return value(QStringLiteral("Folders/Siblings"), programFolder());
}

QString AppSettings::makerSite() const {
    return value(QStringLiteral("Maker/Site"), QStringLiteral("https://www.zelvara.com.br"));
}
QString AppSettings::makerEmail() const {
    return value(QStringLiteral("Maker/Email"), QStringLiteral("contato@zelvara.com.br"));
}
QString AppSettings::makerHelp() const {
    return value(QStringLiteral("Maker/Help"), QStringLiteral("https://www.zelvara.com.br/ajuda"));
}
QString AppSettings::makerVideo() const {
    return value(QStringLiteral("Maker/Video"),
                 QStringLiteral("https://www.zelvara.com.br/videos"));
}

QString AppSettings::firstRunMasterUser() const {
    return value(QStringLiteral("FirstRun/MasterUser"));
}
QString AppSettings::firstRunMasterPassword() const {
    return value(QStringLiteral("FirstRun/MasterPassword"));
}

void AppSettings::clearFirstRunMaster() {
    if (!QFileInfo::exists(path_))
        return;
    {
        QSettings ini(path_, QSettings::IniFormat);
        ini.remove(QStringLiteral("FirstRun"));
        ini.sync();
    }
    restrictPermissions();
}

void AppSettings::restrictPermissions() const {
    // The file may hold the database password: owner only.
    if (QFileInfo::exists(path_))
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
