#include "data/app_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace {

// A folder of the program's own files: the database with the church's data
// and password hashes, the ini file with the database password. Made for
// its owner only; an existing folder is left as the user has it.
void makePrivateFolder(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    QDir().mkdir(info.absoluteFilePath(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The user's own folder of that kind when the desktop made one, else home.
QString userFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

bool isWritableFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

}  // namespace

AppSettings::AppSettings(const QString& iniName, const QString& envVar, const QString& databaseFile)
    : AppSettings(iniName, envVar, databaseFile, programFolder()) {}

AppSettings::AppSettings(const QString& iniName, const QString& envVar, const QString& databaseFile,
                         const QString& folder)
    : programFolder_(QDir::cleanPath(QDir(folder).absolutePath())), databaseFile_(databaseFile) {
    perUser_ = !isWritableFolder(programFolder_);
    dataFolder_ = programFolder_;
    QString iniFolder = programFolder_;
    if (perUser_) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Without a home folder there is nowhere else to go; opening the
        // database beside the program then fails with a message naming it.
        if (!data.isEmpty())
            dataFolder_ = data;
        if (!config.isEmpty())
            iniFolder = config;
        makePrivateFolder(dataFolder_);
    }

    const QString fromEnv = qEnvironmentVariable(envVar.toLatin1().constData());
    pathFromEnvironment_ = !fromEnv.isEmpty();
    if (pathFromEnvironment_) {
        path_ = fromEnv;
    } else {
        path_ = QDir(iniFolder).filePath(iniName);
        if (perUser_)
            makePrivateFolder(iniFolder);
    }
    restrictPermissions();
}

QString AppSettings::programFolder() {
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

ConnectionSettings AppSettings::connection() const {
    ConnectionSettings s =
        ConnectionSettings::fromIni(path_, QDir(dataFolder_).filePath(databaseFile_));
    // A relative file name in the program's own ini file means the data
    // folder, which for an installed program is not the ini file's folder.
    // A file named by the environment variable keeps it beside itself.
    if (!pathFromEnvironment_) {
        const QString file = value(QStringLiteral("Database/File")).trimmed();
        if (!file.isEmpty() && QFileInfo(file).isRelative())
            s.sqliteFile = QDir(dataFolder_).filePath(file);
    }
    return s;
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

// The data folder holds the database and its companions only: backups,
// exports, pictures and PDFs go to folders of their own, so that no dialog
// opens on the database's folder by default.
QString AppSettings::backupFolder() const {
    return value(QStringLiteral("Folders/Backup"),
                 QDir(dataFolder_).filePath(QStringLiteral("Backups")));
}
QString AppSettings::picturesFolder() const {
    return value(QStringLiteral("Folders/Pictures"), userFolder(QStandardPaths::PicturesLocation));
}
QString AppSettings::documentsFolder() const {
    return value(QStringLiteral("Folders/Documents"),
                 userFolder(QStandardPaths::DocumentsLocation));
}

namespace {

std::optional<AppSettings>& currentSettings() {
    static std::optional<AppSettings> current;
    return current;
}

}  // namespace

void AppSettings::setCurrent(const AppSettings& settings) {
    currentSettings() = settings;
}

void AppSettings::clearCurrent() {
    currentSettings().reset();
}

const AppSettings* AppSettings::current() {
    const std::optional<AppSettings>& c = currentSettings();
    return c ? &*c : nullptr;
}
QString AppSettings::exportFolder() const {
    return value(QStringLiteral("Folders/Export"),
                 QDir(dataFolder_).filePath(QStringLiteral("Exportacoes")));
}
QString AppSettings::siblingsFolder() const {
    // The sibling programs are installed beside this one.
    return value(QStringLiteral("Folders/Siblings"), programFolder_);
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
