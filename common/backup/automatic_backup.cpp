#include "backup/automatic_backup.h"

#include "backup/backup_error.h"
#include "backup/backup_rotation.h"
#include "backup/backup_rules.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "ui/desktop.h"

#include <QGuiApplication>

namespace {

const QString kLastWarning = QStringLiteral("BackupAutomatico/UltimoAviso");

// Makes the day's backup; a failure is shown unless it was the last one shown.
bool backUp(Database& db, const BackupProgram& program, AppSettings& settings, QWidget* parent,
            const QDate& today, bool tellEveryFailure) {
    try {
        BackupRotation::backUpForTheDay(db, program, BackupRotation::readSettings(settings), today);
        if (!settings.value(kLastWarning).isEmpty())
            settings.setValue(kLastWarning, QString());
        return true;
    } catch (const BackupError& e) {
        if (tellEveryFailure || settings.value(kLastWarning) != e.message()) {
            settings.setValue(kLastWarning, e.message());
            desktop().error(e.message(), QGuiApplication::applicationDisplayName(), parent);
        }
    } catch (const DbError& e) {
        desktop().error(e.text(), QGuiApplication::applicationDisplayName(), parent);
    }
    return false;
}

}  // namespace

namespace AutomaticBackup {

void atClose(Database& db, const BackupProgram& program, AppSettings& settings, QWidget* parent,
             const QDate& today) {
    if (!BackupRotation::isProgramDatabase(db, settings) ||
        !BackupRotation::readSettings(settings).enabled)
        return;
    backUp(db, program, settings, parent, today, false);
}

void remindAtLogin(Database& db, const BackupProgram& program, AppSettings& settings,
                   QWidget* parent, const QDateTime& now) {
    const BackupRotation::Settings automatic = BackupRotation::readSettings(settings);
    if (!BackupRotation::isProgramDatabase(db, settings) || !automatic.enabled)
        return;
    QStringList folders = {automatic.folder, settings.backupFolder()};
    try {
        folders << BackupRules::readPaths(db, program).destination;
    } catch (const DbError&) {
        // Without the settings row the program's own folders are looked at.
    }
    const QString text =
        BackupRotation::reminderText(BackupRotation::daysSinceNewest(program, folders, now));
    if (text.isEmpty())
        return;
    if (!desktop().confirm(text, QGuiApplication::applicationDisplayName(),
                           Desktop::Yes | Desktop::No, parent))
        return;
    if (backUp(db, program, settings, parent, now.date(), true))
        desktop().information(BackupRules::successText(), QGuiApplication::applicationDisplayName(),
                              parent);
}

}  // namespace AutomaticBackup
