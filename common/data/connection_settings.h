#pragma once

#include "data/dialect.h"

#include <QString>

// Where the database is: the SQLite file beside the program, or a
// PostgreSQL server named in the settings file.
struct ConnectionSettings {
    Engine engine = Engine::SQLite;
    QString sqliteFile;
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;  // never logged or shown

    // Reads section [Database] of an ini file (Engine=sqlite|postgresql, File,
    // Host, Port, Name, User, Password). `defaultFile` is used when File is empty.
    static ConnectionSettings fromIni(const QString& iniPath, const QString& defaultFile);
    // "o arquivo /x/y.db" or "o servidor host:port/base", for messages.
    QString describe() const;
};
