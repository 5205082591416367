#include "backup/backup_rotation.h"

#include "backup/backup_error.h"
#include "backup/backup_names.h"
#include "backup/backup_rules.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

QString prefix(const BackupProgram& program) {
    return program.programName + QStringLiteral("_auto_");
}

bool isYes(const QString& text) {
    const QString v = text.trimmed().toLower();
    return !(v == QLatin1String("nao") || v == QStringLiteral("não") || v == QLatin1String("0") ||
             v == QLatin1String("false") || v == QLatin1String("off") || v == QLatin1String("n"));
}

int weekKey(const QDate& day) {
    int year = 0;
    const int week = day.weekNumber(&year);
    return year * 100 + week;
}

int monthKey(const QDate& day) {
    return day.year() * 100 + day.month();
}

}  // namespace

namespace BackupRotation {

Settings readSettings(const AppSettings& settings) {
    Settings s;
    s.enabled =
        isYes(settings.value(QStringLiteral("BackupAutomatico/Ativo"), QStringLiteral("sim")));
    s.folder = settings.value(QStringLiteral("BackupAutomatico/Pasta")).trimmed();
    if (s.folder.isEmpty())
        s.folder = settings.backupFolder();
    return s;
}

bool isProgramDatabase(Database& db, const AppSettings& settings) {
    if (!db.isOpen())
        return false;
    ConnectionSettings named;
    try {
        named = settings.connection();
    } catch (const DbError&) {
        return false;
    }
    const ConnectionSettings& open = db.settings();
    if (named.engine != open.engine)
        return false;
    if (open.engine == Engine::SQLite)
        return BackupNames::sameFile(named.sqliteFile, open.sqliteFile);
    return named.host == open.host && named.port == open.port && named.database == open.database;
}

QString fileName(const BackupProgram& program, const QDate& day) {
    return prefix(program) + day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".bkp");
}

QList<Backup> automaticBackups(const BackupProgram& program, const QString& folder) {
    QList<Backup> out;
    if (folder.isEmpty())
        return out;
    const QRegularExpression pattern(
        QStringLiteral("^%1(\\d{8})\\.bkp$").arg(QRegularExpression::escape(prefix(program))));
    const QFileInfoList files =
        QDir(folder).entryInfoList({prefix(program) + QStringLiteral("*.bkp")}, QDir::Files);
    for (const QFileInfo& f : files) {
        const QRegularExpressionMatch m = pattern.match(f.fileName());
        if (!m.hasMatch())
            continue;
        const QDate day = QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd"));
        if (day.isValid())
            out.append({f.absoluteFilePath(), day, f.size()});
    }
    std::sort(out.begin(), out.end(),
              [](const Backup& a, const Backup& b) { return a.day > b.day; });
    return out;
}

QList<QDate> daysToKeep(QList<QDate> days) {
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QList<QDate> keep = days.mid(0, kDaily);
    qsizetype i = keep.size();
    // The newest of each older week, then of each month older still.
    QSet<int> weeks;
    for (; i < days.size() && weeks.size() < kWeekly; ++i)
        if (!weeks.contains(weekKey(days[i]))) {
            weeks.insert(weekKey(days[i]));
            keep << days[i];
        }
    QSet<int> months;
    for (; i < days.size() && months.size() < kMonthly; ++i)
        if (!months.contains(monthKey(days[i]))) {
            months.insert(monthKey(days[i]));
            keep << days[i];
        }
    return keep;
}

QStringList rotate(const BackupProgram& program, const QString& folder) {
    const QList<Backup> found = automaticBackups(program, folder);
    QList<QDate> days;
    for (const Backup& b : found)
        days << b.day;
    const QList<QDate> keep = daysToKeep(days);
    QStringList removed;
    for (const Backup& b : found)
        if (!keep.contains(b.day) && QFile::remove(b.path))
            removed << b.path;
    return removed;
}

Outcome backUpForTheDay(Database& db, const BackupProgram& program, const Settings& settings,
                        const QDate& today) {
    Outcome out;
    if (!settings.enabled || settings.folder.isEmpty())
        return out;
    if (!QDir().mkpath(settings.folder))
        throw BackupError(QStringLiteral("Não foi possível fazer o backup automático: a pasta "
                                         "\"%1\" não pôde ser criada.")
                              .arg(QDir::toNativeSeparators(settings.folder)));
    const QString target = QDir(settings.folder).filePath(fileName(program, today));
    if (QFileInfo::exists(target))
        return out;
    BackupRules::createBackup(db, QString(), target);
    out.made = true;
    out.path = target;
    out.removed = rotate(program, settings.folder);
    return out;
}

std::optional<int> daysSinceNewest(const BackupProgram& program, const QStringList& folders,
                                   const QDateTime& now) {
    std::optional<QDateTime> newest;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QFileInfoList files = QDir(folder).entryInfoList(
            {program.programName + QStringLiteral("_*.bkp")}, QDir::Files);
        for (const QFileInfo& f : files)
            if (!newest || f.lastModified() > *newest)
                newest = f.lastModified();
    }
    if (!newest)
        return std::nullopt;
    return int(std::max<qint64>(0, newest->date().daysTo(now.date())));
}

QString reminderText(std::optional<int> days) {
    if (!days)
        return QStringLiteral("Nenhum backup foi feito ainda. Deseja fazer um agora?");
    if (*days <= kReminderDays)
        return QString();
    return QStringLiteral("O último backup foi feito há %1 dias. Deseja fazer um agora?")
        .arg(*days);
}

}  // namespace BackupRotation
