#include "data/connection_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

ConnectionSettings ConnectionSettings::fromIni(const QString& iniPath, const QString& defaultFile) {
    ConnectionSettings s;
    s.sqliteFile = defaultFile;
    if (iniPath.isEmpty() || !QFileInfo::exists(iniPath))
        return s;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    const QString engine = ini.value(QStringLiteral("Engine")).toString().trimmed().toLower();
    if (engine == QLatin1String("postgresql") || engine == QLatin1String("postgres") ||
        engine == QLatin1String("pg"))
        s.engine = Engine::PostgreSQL;
    const QString file = ini.value(QStringLiteral("File")).toString().trimmed();
    if (!file.isEmpty()) {
        // A relative name is taken beside the settings file.
        s.sqliteFile =
            QFileInfo(file).isAbsolute() ? file : QFileInfo(iniPath).absoluteDir().filePath(file);
    }
    s.host = ini.value(QStringLiteral("Host"), QStringLiteral("localhost")).toString();
    s.port = ini.value(QStringLiteral("Port"), 5432).toInt();
    s.database = ini.value(QStringLiteral("Name")).toString();
    s.user = ini.value(QStringLiteral("User")).toString();
    s.password = ini.value(QStringLiteral("Password")).toString();
    ini.endGroup();
    return s;
}

QString ConnectionSettings::describe() const {
    if (engine == Engine::SQLite)
        return QStringLiteral("o arquivo \"%1\"").arg(sqliteFile);
    return QStringLiteral("o servidor PostgreSQL %1:%2 (banco \"%3\")")
        .arg(host)
        .arg(port)
        .arg(database);
}
