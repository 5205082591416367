#pragma once

#include "data/connection_settings.h"

#include <QString>

// The deployment settings of one program: an ini file (Zelvara.ini, Orvel.ini)
// or the file named by an environment variable (ZELVARA_INI, ORVEL_INI). It
// holds the database connection (its password included, so the file is kept
// readable by its owner only), the backup and export folders, the sibling
// programs' folder, the maker's addresses and, for unattended installs, the
// first master user, which is cleared once used.
//
// Where the files live depends on the program's folder. A program whose own
// folder is writable (a copy on a pen drive, build/bin/) keeps its ini file,
// database, backups and exports beside itself. An installed program (in
// /usr/bin, not writable) keeps them per user: the database and the folders
// in the user's data folder (~/.local/share/Zelvara/), the ini file in the
// user's config folder (~/.config/Zelvara/Zelvara.ini). Both folders are
// named after the application name, so it must be set before.
class AppSettings {
public:
    // `iniName` "Zelvara.ini", `envVar` "ZELVARA_INI", `databaseFile`
    // "Zelvara-dados.db", for the running program.
    AppSettings(const QString& iniName, const QString& envVar, const QString& databaseFile);
    // The same for a program that lies in `programFolder`.
    AppSettings(const QString& iniName, const QString& envVar, const QString& databaseFile,
                const QString& programFolder);

    QString path() const { return path_; }
    // The database file (unless the ini file names another) and the default
    // backup and export folders lie here: the program's folder, or the
    // user's data folder for an installed program.
    QString dataFolder() const { return dataFolder_; }
    // True when the program's folder is not writable, so that its files are kept per user.
    bool perUser() const { return perUser_; }
    ConnectionSettings connection() const;

    QString backupFolder() const;
    QString exportFolder() const;
    // Where the picture and document (PDF, statement) dialogs start when the
    // screen names no folder.
    QString picturesFolder() const;
    QString documentsFolder() const;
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

    // The folder of the running program.
    static QString programFolder();

    // The settings of the running program, for the pieces that have no
    // data module at hand (the desktop's dialogs); null before the data
    // module is created.
    static void setCurrent(const AppSettings& settings);
    static const AppSettings* current();
    static void clearCurrent();

private:
    void restrictPermissions() const;
    QString programFolder_;
    QString dataFolder_;
    QString path_;
    QString databaseFile_;
    bool perUser_ = false;
    bool pathFromEnvironment_ = false;
};
