// A backup taken while another workstation keeps writing is a consistent
// book: restored, it adds up; and restoring a backup gives back exactly the
// rows it was taken from.

#include "concurrency_fixture.h"

#include "backup/backup_error.h"
#include "backup/backup_program.h"
#include "backup/backup_rules.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "database/treasury_schema.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace crashtest;

class ConcurrencyBackupTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;

    static int credits(Database& db) {
        return count(db, QStringLiteral("SELECT COUNT(*) FROM Creditos"));
    }

private slots:
    void init() {
        { TTab tab(tdb.open()); }
        Church(tdb.db()).seed();
    }

    void backupWhileAnotherWorkstationWrites() {
        QTemporaryDir folder;
        const QString during = folder.filePath(QStringLiteral("Zelvara_durante.bkp"));
        const QString after = folder.filePath(QStringLiteral("Zelvara_depois.bkp"));
        Database station;
        station.open(tdb.settings(), false);

        Workstation writer(tdb.settings());
        QVERIFY(
            writer.start({QStringLiteral("work"), QStringLiteral("--rounds"), QStringLiteral("60"),
                          QStringLiteral("--seed"), QStringLiteral("7")}));
        QVERIFY2(writer.waitForLine(QStringLiteral("round 5")),
                 qPrintable(writer.output() + writer.errors()));
        try {
            BackupRules::createBackup(station, QString(), during);
        } catch (const BackupError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(writer.finish(), 0);
        QVERIFY2(writer.tally(QStringLiteral("errors")).first == 0, qPrintable(writer.errors()));

        const QString finalRows = dumpAll(station);
        const int finalCredits = credits(station);
        BackupProgram program = treasuryBackupProgram();
        // As the program does: a restored backup is brought up to the schema.
        program.afterRestore = [](Database& restored) { migrate(restored, treasuryMigrations()); };
        try {
            BackupRules::createBackup(station, QString(), after);
            // The backup taken mid-write, put in place of the database.
            BackupRules::restoreBackup(program, station, during, QString());
        } catch (const BackupError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QVERIFY(station.isOpen());
        VERIFY_BOOKS(station);
        const int creditsThen = credits(station);
        QVERIFY2(creditsThen >= 5 && creditsThen < finalCredits,
                 qPrintable(QStringLiteral("%1 credits in the backup, %2 at the end")
                                .arg(creditsThen)
                                .arg(finalCredits)));

        // The round trip: the last backup restored gives back every row.
        try {
            BackupRules::restoreBackup(program, station, after, QString());
        } catch (const BackupError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(dumpAll(station), finalRows);
        VERIFY_BOOKS(station);
    }
};

QTEST_GUILESS_MAIN(ConcurrencyBackupTest)
#include "concurrency_backup_test.moc"
