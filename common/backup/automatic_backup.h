#pragma once

#include "backup/backup_program.h"

#include <QDateTime>

class AppSettings;
class Database;
class QWidget;

// What the main windows do about the automatic backups.
namespace AutomaticBackup {

// When the program closes after a login: the backup of the day (at most one
// a day) and the rotation. A failure is told once: the same failure is not
// told again at every close (a workstation without pg_dump), a new one is.
void atClose(Database& db, const BackupProgram& program, AppSettings& settings, QWidget* parent,
             const QDate& today = QDate::currentDate());

// After a master's login: when the newest backup is older than a week, or
// there is none, "O último backup foi feito há N dias. Deseja fazer um
// agora?"; Yes makes one now.
void remindAtLogin(Database& db, const BackupProgram& program, AppSettings& settings,
                   QWidget* parent, const QDateTime& now = QDateTime::currentDateTime());

}  // namespace AutomaticBackup
