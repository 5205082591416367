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
    // Seconds to wait for the server to answer before giving up.
    int connectTimeout = 5;

    // Reads section [Database] of an ini file (Engine=sqlite|postgresql, File,
    // Host, Port, Name, User, Password, ConnectTimeout). `defaultFile` is used
    // when File is empty. An engine it does not know, or a timeout that is not
    // a number of seconds, throws DbError naming the file and the key: taking
    // a misspelt engine for SQLite would split the books between the server
    // and a new local file.
    static ConnectionSettings fromIni(const QString& iniPath, const QString& defaultFile);
    // "o arquivo /x/y.db" or "o servidor host:port/base", for messages.
    QString describe() const;
    // "\"/x/y.db\"" or "\"base\" do servidor PostgreSQL host:port", for messages.
    QString location() const;
};
