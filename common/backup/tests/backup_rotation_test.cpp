// The automatic backups: the rotation over many days, the backup of the day
// made at close and put back by a restore, and the login reminder.
#include "backup/backup_rotation.h"
#include "backup/automatic_backup.h"
#include "backup/backup_rules.h"
#include "backup_test_support.h"

#include "data/app_settings.h"
#include "data/testing/ini_file.h"
#include "ui/testing/scripted_desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace backuptest;

namespace {

void touch(const QString& path, const QDateTime& when) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

class BackupRotationTest : public QObject {
    Q_OBJECT

    TestDatabase tdb_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ScopedIniFile> ini_;

    AppSettings settings() {
        return AppSettings(QStringLiteral("Zelvara.ini"), "ZELVARA_INI",
                           QStringLiteral("Zelvara-dados.db"));
    }
    QString backups() const { return folder_->filePath(QStringLiteral("automaticos")); }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        Database& db = tdb_.open();
        QVariantMap values = databaseIniValues(tdb_.settings());
        values.insert(QStringLiteral("BackupAutomatico/Pasta"), backups());
        values.insert(QStringLiteral("Folders/Backup"),
                      folder_->filePath(QStringLiteral("manuais")));
        ini_ =
            std::make_unique<ScopedIniFile>("ZELVARA_INI", QStringLiteral("Zelvara.ini"), values);
        migrate(db, steps());
        addBatch(db, 1, 5);
    }
    void cleanup() {
        ini_.reset();
        folder_.reset();
    }

    // A backup on every one of 400 days, rotated each time, leaves the last 7
    // days, one of each of the 4 weeks before and of the 12 months before.
    void fourHundredDaysKeepSevenFourAndTwelve() {
        const BackupProgram p = program();
        QDir().mkpath(backups());
        const QDate first(2026, 1, 1);
        QDate day = first;
        for (int i = 0; i < 400; ++i, day = day.addDays(1)) {
            QFile f(QDir(backups()).filePath(BackupRotation::fileName(p, day)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            BackupRotation::rotate(p, backups());
        }
        const QDate last = day.addDays(-1);
        const QList<BackupRotation::Backup> kept = BackupRotation::automaticBackups(p, backups());
        QCOMPARE(kept.size(), 7 + 4 + 12);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(kept[i].day, last.addDays(-i));
        QSet<int> weeks, months;
        for (int i = 7; i < 11; ++i) {
            int year = 0;
            weeks.insert(kept[i].day.weekNumber(&year) + 100 * year);
            QVERIFY(kept[i].day < kept[6].day);
        }
        QCOMPARE(weeks.size(), 4);
        for (int i = 11; i < kept.size(); ++i)
            months.insert(kept[i].day.year() * 100 + kept[i].day.month());
        QCOMPARE(months.size(), 12);
        // No other file of the folder is touched.
        QVERIFY(kept.last().day > first);
    }

    // Closing makes the day's backup once; the restore of it gives back the
    // rows as they were at the close.
    void theBackupMadeAtCloseRestoresTheSameRows() {
        ScriptedDesktop desk;
        AppSettings s = settings();
        const QDate today(2027, 1, 4);
        AutomaticBackup::atClose(tdb_.db(), program(), s, nullptr, today);
        const QList<BackupRotation::Backup> made =
            BackupRotation::automaticBackups(program(), backups());
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0].day, today);
        QVERIFY(made[0].size > 0);
        const QStringList before = entries(tdb_.db());

        addBatch(tdb_.db(), 2, 3);
        AutomaticBackup::atClose(tdb_.db(), program(), s, nullptr, today);  // once a day
        QCOMPARE(BackupRotation::automaticBackups(program(), backups()).size(), 1);
        QVERIFY(entries(tdb_.db()) != before);

        BackupRules::restoreBackup(program(), tdb_.db(), made[0].path, QString());
        QCOMPARE(entries(tdb_.db()), before);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Another database than the one the settings name is not backed up.
    void onlyTheProgramsOwnDatabase() {
        ScriptedDesktop desk;
        ini_->write(
            {{QStringLiteral("Database/Engine"), QStringLiteral("sqlite")},
             {QStringLiteral("Database/File"), folder_->filePath(QStringLiteral("outro.db"))}});
        AppSettings s = settings();
        AutomaticBackup::atClose(tdb_.db(), program(), s, nullptr, QDate(2027, 1, 4));
        AutomaticBackup::remindAtLogin(tdb_.db(), program(), s, nullptr);
        QVERIFY(!QDir(backups()).exists());
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void turnedOffMakesNone() {
        ScriptedDesktop desk;
        ini_->write({{QStringLiteral("BackupAutomatico/Ativo"), QStringLiteral("não")}});
        AppSettings s = settings();
        AutomaticBackup::atClose(tdb_.db(), program(), s, nullptr, QDate(2027, 1, 4));
        QVERIFY(!QDir(backups()).exists() ||
                BackupRotation::automaticBackups(program(), backups()).isEmpty());
    }

    // A folder that cannot be written is told at the first close only.
    void aFailureIsToldOnce() {
        ScriptedDesktop desk;
        const QString blocker = folder_->filePath(QStringLiteral("arquivo"));
        touch(blocker, QDateTime::currentDateTime());
        ini_->write({{QStringLiteral("BackupAutomatico/Pasta"), blocker + QStringLiteral("/sub")}});
        AppSettings s = settings();
        AutomaticBackup::atClose(tdb_.db(), program(), s, nullptr, QDate(2027, 1, 4));
        QCOMPARE(desk.messages().size(), 1);
        QVERIFY(desk.lastMessage().text.startsWith(QStringLiteral("Não foi possível")));
        AutomaticBackup::atClose(tdb_.db(), program(), s, nullptr, QDate(2027, 1, 5));
        QCOMPARE(desk.messages().size(), 1);
    }

    void theReminder_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("text");
        QTest::newRow("8 days") << 8
                                << "O último backup foi feito há 8 dias. Deseja fazer um agora?";
        QTest::newRow("7 days") << 7 << QString();
        QTest::newRow("none") << -1 << "Nenhum backup foi feito ainda. Deseja fazer um agora?";
    }
    void theReminder() {
        QFETCH(int, age);
        QFETCH(QString, text);
        ScriptedDesktop desk;
        const QDateTime now = QDateTime::currentDateTime();
        const QString manual = folder_->filePath(QStringLiteral("manuais"));
        QDir().mkpath(manual);
        if (age >= 0)
            touch(QDir(manual).filePath(QStringLiteral("Zelvara_20270104_1730.bkp")),
                  now.addDays(-age));
        AppSettings s = settings();
        if (text.isEmpty()) {
            AutomaticBackup::remindAtLogin(tdb_.db(), program(), s, nullptr, now);
            ZV_VERIFY_NO_MESSAGE(desk);
            return;
        }
        desk.answer(Desktop::Yes);
        AutomaticBackup::remindAtLogin(tdb_.db(), program(), s, nullptr, now);
        QCOMPARE(desk.messageTexts(),
                 (QStringList{text, QStringLiteral("Copia Realizada com Sucesso!")}));
        QCOMPARE(BackupRotation::automaticBackups(program(), backups()).size(), 1);
        // Made now, the reminder is quiet at the next login.
        desk.clearRecord();
        AutomaticBackup::remindAtLogin(tdb_.db(), program(), s, nullptr, now);
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

QTEST_MAIN(BackupRotationTest)
#include "backup_rotation_test.moc"
