/*
 * Builds settings files that point a program under test at a chosen database. databaseIniValues
 * turns a connection into keys, writeIniFile stores them, and ScopedIniFile publishes the file's
 * path in an environment variable for as long as it lives.
 */
#include "data/testing/ini_file.h"

#include <QSettings>

void writeIniFile(const QString& path, const QVariantMap& values) {
    QSettings ini(path, QSettings::IniFormat);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        ini.setValue(it.key(), it.value());
    // Puts the values on disk before returning, so another reader of the file finds them.
    ini.sync();
}

QVariantMap databaseIniValues(const ConnectionSettings& connection) {
    if (connection.engine == Engine::SQLite)
        return {{QStringLiteral("Database/Engine"), QStringLiteral("sqlite")},
                {QStringLiteral("Database/File"), connection.sqliteFile}};
    QVariantMap values = {{QStringLiteral("Database/Engine"), QStringLiteral("postgresql")},
                          {QStringLiteral("Database/Host"), connection.host},
                          {QStringLiteral("Database/Port"), connection.port},
                          {QStringLiteral("Database/Name"), connection.database},
                          {QStringLiteral("Database/User"), connection.user}};
    // Without a password the key is left out rather than written empty.
    if (!connection.password.isEmpty())
        values.insert(QStringLiteral("Database/Password"), connection.password);
    return values;
}

ScopedIniFile::ScopedIniFile(const char* variable, const QString& fileName,
                             const QVariantMap& values)
    : variable_(variable), path_(dir_.filePath(fileName)) {
    // The file is written before the variable names it; dir_ is declared before path_, so the
    // folder already exists here.
    writeIniFile(path_, values);
    qputenv(variable_.constData(), path_.toLocal8Bit());
}

ScopedIniFile::~ScopedIniFile() {
    // The variable is removed, not set back to a value it had before. The temporary folder goes
    // afterwards, with dir_.
    qunsetenv(variable_.constData());
}
