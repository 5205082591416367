#pragma once

#include "data/connection_settings.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// Writes "Section/Key" = value pairs into an ini file (created, or merged
// into the one there).
void writeIniFile(const QString& path, const QVariantMap& values);

// The [Database] keys that point a program at this connection.
QVariantMap databaseIniValues(const ConnectionSettings& connection);

// A settings file in a folder of its own, named by the environment variable
// (ZELVARA_INI, ORVEL_INI) while the object lives:
//     ScopedIniFile ini("ORVEL_INI", "Orvel.ini", databaseIniValues(tdb.settings()));
//     AppSettings settings = TTab::programSettings();
class ScopedIniFile {
public:
    ScopedIniFile(const char* variable, const QString& fileName, const QVariantMap& values = {});
    ~ScopedIniFile();
    ScopedIniFile(const ScopedIniFile&) = delete;
    ScopedIniFile& operator=(const ScopedIniFile&) = delete;

    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }
    void write(const QVariantMap& values) { writeIniFile(path_, values); }

private:
    QTemporaryDir dir_;
    QByteArray variable_;
    QString path_;
};
