/*
 * Reads the database connection from an ini file and words it for messages. Values start from the
 * struct's defaults and the caller's file name, and the ini file then overrides them. A wrong
 * engine or timeout stops the reading with a DbError, so the caller gets either complete settings
 * or none.
 */
#include "data/connection_settings.h"

#include "data/db_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

ConnectionSettings ConnectionSettings::fromIni(const QString& iniPath, const QString& defaultFile) {
    ConnectionSettings s;
    // Set before the early return: without an ini file the result is SQLite on this default file,
    // with the host left empty.
    s.sqliteFile = defaultFile;
    if (iniPath.isEmpty() || !QFileInfo::exists(iniPath))
        return s;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Database"));
    // The text is kept as typed for the error message, while the comparison uses the lower-case
    // copy, so "PG" and "Postgres" both select PostgreSQL. An empty value keeps SQLite.
    const QString typed = ini.value(QStringLiteral("Engine")).toString().trimmed();
    const QString engine = typed.toLower();
    if (engine == QLatin1String("postgresql") || engine == QLatin1String("postgres") ||
        engine == QLatin1String("pg"))
        s.engine = Engine::PostgreSQL;
    else if (!engine.isEmpty() && engine != QLatin1String("sqlite"))
        throw DbError(
            QStringLiteral("O arquivo de configurações \"%1\" traz Engine=%2 na seção "
                           "[Database], que este programa não conhece. Os valores "
                           "aceitos são \"sqlite\" e \"postgresql\"; corrija o "
                           "arquivo e abra o programa de novo.")
                .arg(QDir::toNativeSeparators(QFileInfo(iniPath).absoluteFilePath()), typed));
    // Read for either engine. With the ini file in /a/b, "dados.db" becomes /a/b/dados.db, while
    // an absolute name is taken unchanged.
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
    const QString timeout = ini.value(QStringLiteral("ConnectTimeout")).toString().trimmed();
    if (!timeout.isEmpty()) {
        // `ok` tells text from a number: "abc" and "2.5" fail the conversion, "0" and "-3" fail
        // the range test. An absent key skips the block and keeps the default of 5 seconds.
        bool ok = false;
        s.connectTimeout = timeout.toInt(&ok);
        if (!ok || s.connectTimeout < 1)
            throw DbError(
                QStringLiteral("O arquivo de configurações \"%1\" traz ConnectTimeout=%2 na seção "
                               "[Database]: o valor deve ser um número inteiro de segundos, maior "
                               "que zero; corrija o arquivo e abra o programa de novo.")
                    .arg(QDir::toNativeSeparators(QFileInfo(iniPath).absoluteFilePath()), timeout));
    }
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

QString ConnectionSettings::location() const {
    if (engine == Engine::SQLite)
        return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(sqliteFile));
    // The two-string arg() fills %1 and %2 in a single pass, which leaves %3 for the port.
    return QStringLiteral("\"%1\" do servidor PostgreSQL %2:%3").arg(database, host).arg(port);
}
