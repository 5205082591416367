#pragma once

#include "data/connection_settings.h"

#include <QString>

// The deployment settings of one program: an ini file beside the program
// (Zelvara.ini, Orvel.ini) or the file named by an environment variable
// (ZELVARA_INI, ORVEL_INI). It holds the database connection (its password
// included, so the file is kept readable by its owner only), the backup and
// export folders, the sibling programs' folder, the maker's addresses and,
// for unattended installs, the first master user, which is cleared once used.
class AppSettings {
public:
    // `iniName` "Zelvara.ini", `envVar` "ZELVARA_INI", `databaseFile`
    // "Zelvara-dados.db" (placed beside the program unless the file says otherwise).
    AppSettings(const QString& iniName, const QString& envVar, const QString& databaseFile);

    QString path() const { return path_; }
    ConnectionSettings connection() const;

    QString backupFolder() const;
    QString exportFolder() const;
    QString siblingsFolder() const;

    QString makerSite() const;
    QString makerEmail() const;
    QString makerHelp() const;
    QString makerVideo() const;

    // [FirstRun] MasterUser / MasterPassword; clearFirstRunMaster() removes them.
    QString firstRunMasterUser() const;
    QString firstRunMasterPassword() const;
    void clearFirstRunMaster();

    QString value(const QString& key, const QString& fallback = QString()) const;
    void setValue(const QString& key, const QString& value);

    // The folder of the running program (where the database file lies).
    static QString programFolder();

private:
    void restrictPermissions() const;
    QString path_;
    QString databaseFile_;
};
