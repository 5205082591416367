#pragma once

#include "backup/backup_program.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class AppSettings;
class Database;

// The automatic backups: one a day at most, made when the program closes,
// through the same engine-safe copy as "Criar Backup", kept in rotation
// (the last 7 daily, 4 weekly and 12 monthly) in a folder of their own.
namespace BackupRotation {

inline constexpr int kDaily = 7;
inline constexpr int kWeekly = 4;
inline constexpr int kMonthly = 12;
// Older than this (or none at all), the master is reminded at login.
inline constexpr int kReminderDays = 7;

// [BackupAutomatico] Ativo (sim/não, default sim) and Pasta (default the
// backup folder of the settings).
struct Settings {
    bool enabled = true;
    QString folder;
};
Settings readSettings(const AppSettings& settings);
// True when `db` is the database the settings name: only the program's own
// database is backed up into the program's folder (a tool or a test that
// lends the program another one leaves the folder alone).
bool isProgramDatabase(Database& db, const AppSettings& settings);

// "Zelvara_auto_20240315.bkp".
QString fileName(const BackupProgram& program, const QDate& day);

struct Backup {
    QString path;
    QDate day;
    qint64 size = 0;
};
// The automatic backups in `folder`, newest first.
QList<Backup> automaticBackups(const BackupProgram& program, const QString& folder);

// Of the days given, those the rotation keeps: the newest 7; then, among
// older days, the newest of each of the next 4 weeks; then, among days older
// than those, the newest of each of the next 12 months.
QList<QDate> daysToKeep(QList<QDate> days);
// Removes the automatic backups the rotation does not keep; returns them.
QStringList rotate(const BackupProgram& program, const QString& folder);

struct Outcome {
    bool made = false;  // false: there was one of today already, or it is off
    QString path;
    QStringList removed;
};
// The backup of the day, unless it is made already or turned off, then the
// rotation. Throws BackupError when the copy failed (nothing is left half
// written; the earlier backups stay).
Outcome backUpForTheDay(Database& db, const BackupProgram& program, const Settings& settings,
                        const QDate& today);

// Days since the newest backup of this program in `folders` (automatic or
// made by "Criar Backup"); none when there is no backup at all.
std::optional<int> daysSinceNewest(const BackupProgram& program, const QStringList& folders,
                                   const QDateTime& now);
// The login reminder, or an empty text when the newest backup is recent.
QString reminderText(std::optional<int> days);

}  // namespace BackupRotation
