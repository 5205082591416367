#include "backup/backup_rules.h"
#include "backup/backup_error.h"
#include "backup/backup_names.h"
#include "backup/tool_process.h"
#include "backup_test_support.h"
#include "data/app_settings.h"
#include "data/db_error.h"
#include "data/testing/read_only_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>

#include <sys/stat.h>

using namespace backuptest;

namespace {

// True while the process runs (an ended one that nobody reaped is a zombie).
bool processRuns(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

}  // namespace

class BackupRulesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTripGivesIdenticalRows();
    void olderBackupIsBroughtUpToDate();
    void refusedFileLeavesDataAlone_data();
    void refusedFileLeavesDataAlone();
    void failedUpgradePutsOldDataBack();
    void restoreWaitsForAWorkstationThenGivesUp();
    void keptDatabaseIsWholeWhileAWorkstationReads();
    void restoreKeepsAFoldedColumnAndItsIndexes();
    void restoreIntoAnotherFolderLeavesProgramDatabase();
    void readOnlySessionRestoresNothing();
    void backupWhileAnotherConnectionWrites();
    void failedBackupSaysWhy_data();
    void failedBackupSaysWhy();
    void repairCompactsAndKeepsRows();
    void pathsAreRemembered();
    void backupsAreForTheUserAlone();
    void leftoversOfAKilledBackupGoAtTheNext();
    void helpersEndWithTheProgram();
    void serverRestoreSaysWhoIsConnectedAndWhatIsLost();
    void backupIntoAReadOnlyFolderSaysSo();
    void replacedDatabaseIsKeptInTheBackupFolder();

private:
    // Only builds a path inside the temporary folder; the file need not exist, which the
    // missing-file case relies on.
    QString backupPath(const QString& name) const { return folder_->filePath(name); }
    QStringList restoreAndRead(const QString& file);

    // Owns the test database. db_ below only points at the connection open() returned, so it must
    // not be used once this is reset.
    std::unique_ptr<TestDatabase> tdb_;
    std::unique_ptr<QTemporaryDir> folder_;
    Database* db_ = nullptr;
};

// steps() brings the schema to version 1. Batch 1 gets three rows and batch 2 gets two, so
// entries() starts with five; the sizes compared in the tests build on that.
void BackupRulesTest::init() {
    tdb_ = std::make_unique<TestDatabase>();
    folder_ = std::make_unique<QTemporaryDir>();
    db_ = &tdb_->open();
    migrate(*db_, steps());
    addBatch(*db_, 1, 3);
    addBatch(*db_, 2, 2, 99.5);
}

// The borrowed pointer is cleared before its owner goes, and the folder is removed last.
void BackupRulesTest::cleanup() {
    db_ = nullptr;
    tdb_.reset();
    folder_.reset();
}

// Checks the whole cycle: the backup file itself, the restored rows, the connection afterwards
// and, on SQLite, the copy kept of the replaced data.
void BackupRulesTest::roundTripGivesIdenticalRows() {
    const QStringList before = entries(*db_);
    const QString file = backupPath(QStringLiteral("Zelvara_20240131_0915.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    QVERIFY(QFileInfo::exists(file));
    // Nothing may remain under the partial name once the backup stands under its final one.
    QVERIFY(!QFileInfo::exists(BackupNames::partialFileName(file)));
    if (db_->engine() == Engine::SQLite) {
        // One self-contained file in rollback-journal mode (header bytes 18-19).
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-wal")));
        // The length is given explicitly so that exactly two bytes are compared. A 2 in either
        // place would mark a write-ahead-log database.
        QCOMPARE(fileBytes(file).mid(18, 2), QByteArray("\x01\x01", 2));
    } else {
        // The signature at the start of a pg_dump archive; a plain SQL script would not have it.
        QVERIFY(fileBytes(file).startsWith("PGDMP"));
    }

    // Work goes on after the backup...
    addBatch(*db_, 3, 4);
    // Together with batch 3 above, this gives the restore an insert, an update and a delete to
    // undo.
    db_->exec(QStringLiteral("UPDATE Lanc SET Valor = 0 WHERE Lote = 1"));
    db_->exec(QStringLiteral("DELETE FROM Lanc WHERE Lote = 2"));
    const QStringList changed = entries(*db_);
    QVERIFY(changed != before);

    // ...and the restore brings back exactly what the backup held.
    const BackupRules::RestoreOutcome outcome =
        BackupRules::restoreBackup(program(), *db_, file, QString());
    QVERIFY(outcome.programDatabase);
    QVERIFY(db_->isOpen());
    QCOMPARE(entries(*db_), before);
    // The backup was taken at version 1 and this program() adds no further step, so the version
    // must come back unchanged.
    QCOMPARE(schemaVersion(*db_), 1);
    // The connection works for the next save.
    addBatch(*db_, 4, 1);
    QCOMPARE(entries(*db_).size(), before.size() + 1);

    if (db_->engine() == Engine::SQLite) {
        // The replaced database is kept beside the program's file, whole.
        const QString kept = BackupNames::keptFileName(db_->settings().sqliteFile);
        // The outcome gives the path with the platform's separators, so it is turned back to
        // forward slashes before the comparison.
        QCOMPARE(QDir::fromNativeSeparators(outcome.keptFile), kept);
        Database old;
        ConnectionSettings s;
        s.sqliteFile = kept;
        old.open(s, false);
        // The kept file must hold the state just before the restore, with batch 3 in and batch 2
        // gone, not the state of the backup.
        QCOMPARE(entries(old), changed);
    }
}

// Takes a backup at version 1, moves the live database to version 2, and restores. The program's
// afterRestore hook has to repeat the upgrade on the restored data.
void BackupRulesTest::olderBackupIsBroughtUpToDate() {
    const QStringList before = entries(*db_);
    const QString file = backupPath(QStringLiteral("old.bkp"));
    BackupRules::createBackup(*db_, QString(), file);

    // The program was upgraded since: step 2 added a table with rows.
    migrate(*db_, steps(2));
    db_->exec(QStringLiteral("INSERT INTO Extra (Nome) VALUES ('novo')"));

    BackupProgram p = program();
    int upgrades = 0;
    // The counter is captured by reference, so the test can tell that the hook ran once: neither
    // skipped nor repeated.
    p.afterRestore = [&upgrades](Database& db) {
        ++upgrades;
        migrate(db, steps(2));
    };
    BackupRules::restoreBackup(p, *db_, file, QString());
    QCOMPARE(upgrades, 1);
    // The restored data came in at version 1; only the migrate() in the hook can have made it 2.
    QCOMPARE(schemaVersion(*db_), 2);
    QCOMPARE(entries(*db_), before);
    // The table of step 2 was made afresh: nothing of the replaced data is left.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM Extra")).toInt(), 0);
}

// Each row names a way to spoil the chosen file and a piece of text the refusal must contain.
void BackupRulesTest::refusedFileLeavesDataAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("random bytes") << "random"
                                  << "";
    QTest::newRow("empty file") << "empty"
                                << "";
    QTest::newRow("missing file") << "missing"
                                  << "não existe";
    // This file is a well-formed backup, so only the check for the program's own tables can turn
    // it down, and the message must list the missing ones.
    QTest::newRow("another program's database") << "foreign"
                                                << "faltam as tabelas Config, Lanc";
    QTest::newRow("schema older than accepted")
        << "older"
        << "a versão do banco de dados (1) é anterior à mínima aceita (2)";
}

// Builds the file that `kind` asks for, tries to restore it, and checks the wording of the refusal
// and that rows and file are as they were. "missing" has no branch below, so its file is never
// written.
void BackupRulesTest::refusedFileLeavesDataAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString file = backupPath(QStringLiteral("escolhido.bkp"));
    BackupProgram p = program();
    if (kind == QLatin1String("random")) {
        writeRandomFile(file);
    } else if (kind == QLatin1String("empty")) {
        writeRandomFile(file, 0);
    } else if (kind == QLatin1String("foreign")) {
        // A second database with another program's tables, backed up by the same createBackup(),
        // so the file differs from a good one only in its content.
        TestDatabase other;
        Database& odb = other.open();
        migrate(odb, foreignSteps());
        BackupRules::createBackup(odb, QString(), file);
    } else if (kind == QLatin1String("older")) {
        // A good backup at version 1; raising the lowest accepted version to 2 is what makes it
        // too old.
        BackupRules::createBackup(*db_, QString(), file);
        p.lowestSchemaVersion = 2;
    }
    // Added after the backup is made, so in the "older" case a restore that went through would
    // show by losing these two rows.
    addBatch(*db_, 7, 2);
    const QStringList current = entries(*db_);
    const QByteArray fileBefore =
        db_->engine() == Engine::SQLite ? fileBytes(db_->settings().sqliteFile) : QByteArray();

    try {
        BackupRules::restoreBackup(p, *db_, file, QString());
        QFAIL("the file was restored");
    } catch (const BackupRefused& e) {
        // Only BackupRefused is caught here: an exception of an unrelated type would escape and
        // fail the test. The message has a fixed start and a fixed end, with the reason between
        // them.
        QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível restaurar o backup: ")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
        QVERIFY2(e.message().endsWith(QStringLiteral("Nada foi alterado.")),
                 qPrintable(e.message()));
        // A file that is not there cannot be called a wrong backup, so that one case is exempt
        // from this wording.
        if (kind != QLatin1String("missing"))
            QVERIFY2(e.message().contains(
                         QStringLiteral("não é um backup do banco de dados do Zelvara")),
                     qPrintable(e.message()));
    }
    QVERIFY(db_->isOpen());
    QCOMPARE(entries(*db_), current);
    if (db_->engine() == Engine::SQLite) {
        // Refused before anything was touched: no copy kept, file unchanged.
        QVERIFY(!QFileInfo::exists(BackupNames::keptFileName(db_->settings().sqliteFile)));
        // Stricter than comparing rows: any write to the main database file would show, even one
        // that leaves the rows equal.
        QCOMPARE(fileBytes(db_->settings().sqliteFile), fileBefore);
    }
}

// Makes the step after the copy fail and checks what is left. The engines differ here: SQLite goes
// back to the old data, PostgreSQL keeps the restored data.
void BackupRulesTest::failedUpgradePutsOldDataBack() {
    const QString file = backupPath(QStringLiteral("b.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    addBatch(*db_, 5, 2);
    const QStringList current = entries(*db_);

    BackupProgram p = program();
    // The hook runs once the backup's data is in place, so throwing from it tests the undoing of a
    // finished copy rather than a refusal beforehand.
    p.afterRestore = [](Database&) { throw DbError(QStringLiteral("disco cheio")); };
    try {
        BackupRules::restoreBackup(p, *db_, file, QString());
        QFAIL("a failed upgrade was reported as a restore");
    } catch (const BackupError& e) {
        if (db_->engine() == Engine::SQLite) {
            // The text thrown by the hook is wrapped into the usual message, and "Nada foi
            // alterado." is a promise the row comparison at the end checks.
            QCOMPARE(e.message(),
                     QStringLiteral("Não foi possível restaurar o backup: disco cheio. "
                                    "Nada foi alterado."));
        } else {
            // pg_restore committed before the program's step ran: the restore
            // stands, and the message says the upgrade is what failed.
            QCOMPARE(e.message(),
                     QStringLiteral("O backup foi restaurado, mas o banco de dados não "
                                    "pôde ser aberto ou atualizado: disco cheio"));
        }
    }
    QVERIFY(db_->isOpen());
    // Compared on SQLite only; on PostgreSQL the two rows of batch 5 are gone, because the restore
    // stands.
    if (db_->engine() == Engine::SQLite)
        QCOMPARE(entries(*db_), current);
}

// A restore must not write over a save in progress. It has to fail with a message saying the
// database is in use, and leave the rows as they were.
void BackupRulesTest::restoreWaitsForAWorkstationThenGivesUp() {
    const QString file = backupPath(QStringLiteral("c.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    addBatch(*db_, 6, 2);
    const QStringList current = entries(*db_);

    // Another workstation is in the middle of a save.
    Database other;
    // A second connection with the same settings plays the other workstation. Its uncommitted
    // UPDATE holds a write lock until the rollback below, so the lock lasts for the whole restore
    // attempt.
    other.open(tdb_->settings(), false);
    other.begin();
    other.exec(QStringLiteral("UPDATE Lanc SET Valor = Valor + 1 WHERE Lote = 6"));
    try {
        BackupRules::restoreBackup(program(), *db_, file, QString());
        QFAIL("restored over a workstation's open transaction");
    } catch (const BackupError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("em uso por outra estação")),
                 qPrintable(e.message()));
    }
    // Undoes the Valor + 1, so the rows must equal `current`, which was read before the update.
    other.rollback();
    QVERIFY(db_->isOpen());
    QCOMPARE(entries(*db_), current);
}

// Holds a read transaction open during a restore and checks that the kept copy still has the
// latest saves. The live database goes back to five rows, while the kept one must have ten: those
// five plus batches 7 and 8.
void BackupRulesTest::keptDatabaseIsWholeWhileAWorkstationReads() {
    if (db_->engine() != Engine::SQLite)
        QSKIP("only an SQLite restore keeps the replaced database beside it");
    const QString file = backupPath(QStringLiteral("d.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    const QStringList backedUp = entries(*db_);

    // Another workstation is reading an older state of the books, so the
    // log cannot be folded into the file while it reads; the saves made
    // after that state must still be in the kept database.
    Database reader;
    reader.open(tdb_->settings(), false);
    // In SQLite a plain BEGIN takes no snapshot; the first read does. The count below must
    // therefore run before the next batches are added, or the reader would see them too.
    reader.exec(QStringLiteral("BEGIN"));
    reader.scalar(QStringLiteral("SELECT count(*) FROM Lanc"));
    addBatch(*db_, 7, 3);
    addBatch(*db_, 8, 2, 12.25);
    const QStringList current = entries(*db_);

    const BackupRules::RestoreOutcome outcome =
        BackupRules::restoreBackup(program(), *db_, file, QString());
    // Ended only after the restore, so the older state was in use all the way through it.
    reader.exec(QStringLiteral("ROLLBACK"));
    QCOMPARE(entries(*db_), backedUp);
    Database old;
    ConnectionSettings s;
    s.sqliteFile = QDir::fromNativeSeparators(outcome.keptFile);
    old.open(s, false);
    QCOMPARE(entries(old), current);
}

// The secretary keeps members' names folded in a column PostgreSQL computes
// with zv_fold, indexed through pg_trgm: a back-up and restore must bring
// the column, its indexes and the function they depend on back whole.
void BackupRulesTest::restoreKeepsAFoldedColumnAndItsIndexes() {
    if (db_->engine() != Engine::PostgreSQL)
        QSKIP("SQLite folds in the program and keeps no folded column");
    db_->exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
    db_->exec(
        QStringLiteral("ALTER TABLE Lanc ADD COLUMN DescrFold varchar(60) GENERATED ALWAYS "
                       "AS (zv_fold(Descr)) STORED"));
    db_->exec(
        QStringLiteral("CREATE INDEX Lanc_DescrBusca ON Lanc USING gin (DescrFold "
                       "gin_trgm_ops)"));
    const QString file = backupPath(QStringLiteral("e.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    const QStringList before = entries(*db_);
    addBatch(*db_, 9, 2);

    BackupRules::restoreBackup(program(), *db_, file, QString());
    QCOMPARE(entries(*db_), before);
    const QString found = QStringLiteral("SELECT count(*) FROM Lanc WHERE DescrFold LIKE ?");
    QCOMPARE(db_->scalar(found, {QStringLiteral("%cao%")}).toInt(), before.size());
    // The engine still folds what is written after the restore.
    db_->exec(QStringLiteral("INSERT INTO Lanc (Lote, Valor, Descr) VALUES (?, ?, ?)"),
              {10, 1.0, QStringLiteral("AÇÃO")});
    QCOMPARE(db_->scalar(found, {QStringLiteral("acao")}).toInt(), 1);
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname = ?"),
                         {QStringLiteral("lanc_descrbusca")})
                 .toInt(),
             1);
}

// Restores into an empty folder instead of over the program's own data. The live rows must stay,
// and the copy must appear in the other folder under the same file name.
void BackupRulesTest::restoreIntoAnotherFolderLeavesProgramDatabase() {
    if (db_->engine() != Engine::SQLite)
        QSKIP("a PostgreSQL restore always goes into the configured database");
    const QString file = backupPath(QStringLiteral("Orvel_2024-01-31.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    addBatch(*db_, 8, 1);
    const QStringList current = entries(*db_);

    QTemporaryDir elsewhere;
    QVERIFY(!BackupRules::restoreTargetExists(*db_, elsewhere.path()));
    const BackupRules::RestoreOutcome outcome =
        BackupRules::restoreBackup(program(true), *db_, file, elsewhere.path());
    QVERIFY(!outcome.programDatabase);
    // No program data was replaced, so there is nothing to keep a copy of.
    QVERIFY(outcome.keptFile.isEmpty());
    QCOMPARE(entries(*db_), current);

    Database copy;
    ConnectionSettings s;
    s.sqliteFile = elsewhere.filePath(QFileInfo(db_->settings().sqliteFile).fileName());
    copy.open(s, false);
    // Batch 8 added one row after the backup: the live database has six rows and the copy five.
    QCOMPARE(entries(copy).size(), current.size() - 1);
}

void BackupRulesTest::readOnlySessionRestoresNothing() {
    const QString file = backupPath(QStringLiteral("d.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    db_->setReadOnly(true);
    const QStringList current = entries(*db_);
    for (int action = 0; action < 2; ++action) {
        try {
            if (action == 0)
                BackupRules::restoreBackup(program(), *db_, file, QString());
            else
                BackupRules::compactDatabase(program(true), *db_);
            QFAIL("a read-only session changed the database");
        } catch (const BackupError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este usuário não tem permissão para salvar: a "
                                                 "sessão é somente de leitura e nada foi "
                                                 "alterado."));
        }
    }
    QVERIFY(db_->isReadOnly());
    QCOMPARE(entries(*db_), current);
}

// Restores `file` into a scratch database and sums it up as text, leaving db_ alone. The first
// entry is the settings row's Igreja, followed by batch:rows for each batch above 100. With two
// batches written the list is lotes=2, 101:20, 102:20.
QStringList BackupRulesTest::restoreAndRead(const QString& file) {
    TestDatabase scratch;
    Database& sdb = scratch.open();
    migrate(sdb, steps());
    BackupRules::restoreBackup(program(), sdb, file, QString());
    QStringList batches;
    // Lote > 100 leaves out the fixture's batches and the filler, which are not the writer's.
    QSqlQuery q = sdb.exec(QStringLiteral(
        "SELECT Lote, count(*) FROM Lanc WHERE Lote > 100 GROUP BY Lote ORDER BY Lote"));
    while (q.next())
        batches << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
    batches.prepend(sdb.scalar(QStringLiteral("SELECT Igreja FROM Config")).toString());
    return batches;
}

// Batches of 20 rows, each with the count of batches in the settings row, go
// in while backups are taken; every backup must hold whole batches only and
// agree with its own count.
void BackupRulesTest::backupWhileAnotherConnectionWrites() {
    // Extra rows give each backup more to copy, and so the writer more time to commit during it.
    addFiller(*db_);
    std::atomic<bool> stop{false};
    std::atomic<int> committed{0};
    QString writerError;
    // The thread opens a connection of its own from these settings, because a Qt SQL connection
    // may only be used in the thread that created it.
    const ConnectionSettings settings = tdb_->settings();
    std::thread writer([&] {
        try {
            Database w;
            w.open(settings, false);
            // `stop` is looked at between batches only, so a batch already begun is finished and
            // committed.
            for (int batch = 101; !stop; ++batch) {
                // One transaction covers the 20 rows and the count, so no other connection may see
                // one without the other.
                Transaction t(w);
                for (int i = 0; i < 20; ++i)
                    w.exec(QStringLiteral("INSERT INTO Lanc (Lote, Valor, Descr) VALUES (?, ?, ?)"),
                           {batch, double(i), QStringLiteral("escrito durante o backup")});
                // Batch 101 is the first, so batch 103 writes lotes=3.
                w.exec(QStringLiteral("UPDATE Config SET Igreja = ?"),
                       {QStringLiteral("lotes=%1").arg(batch - 100)});
                t.commit();
                ++committed;
            }
        } catch (const DbError& e) {
            writerError = e.text();
        }
    });
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        // Backup 0 waits for 3 commits, backup 1 for 6 and backup 2 for 9, so each one has more
        // batches to hold than the one before.
        while (committed < (i + 1) * 3 && writerError.isEmpty())
            QTest::qWait(5);
        files << backupPath(QStringLiteral("durante-%1.bkp").arg(i));
        BackupRules::createBackup(*db_, QString(), files.last());
    }
    stop = true;
    // Waits for the batch in progress; the restores below begin only when nothing is being
    // written.
    writer.join();
    QVERIFY2(writerError.isEmpty(), qPrintable(writerError));

    for (const QString& file : files) {
        const QStringList batches = restoreAndRead(file);
        // With the heading alone, the loop below would compare nothing and pass.
        QVERIFY(batches.size() > 1);
        // The heading is not a batch: five entries mean four batches, and the settings row must
        // say lotes=4.
        QCOMPARE(batches.first(), QStringLiteral("lotes=%1").arg(batches.size() - 1));
        // Entry i must be batch 100 + i with all 20 rows, so a gap in the numbers fails as well as
        // a batch cut short.
        for (int i = 1; i < batches.size(); ++i)
            QCOMPARE(batches.at(i), QStringLiteral("%1:20").arg(100 + i));
    }
}

// Folders are relative to the temporary folder, "." being that folder itself. The reasons are
// parts of the message, not the whole of it.
void BackupRulesTest::failedBackupSaysWhy_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist") << "nao-existe"
                                                << "x.bkp"
                                                << "não existe";
    QTest::newRow("no folder") << ""
                               << "x.bkp"
                               << "a pasta de destino não foi definida";
    QTest::newRow("name with a folder in it")
        << "."
        << "../x.bkp"
        << "\"../x.bkp\" não é um nome de arquivo válido para o backup";
    QTest::newRow("empty name") << "."
                                << ""
                                << "não é um nome de arquivo válido";
}

// Tries a backup that cannot be made and checks that the message gives the reason and that no file
// is left in the temporary folder.
void BackupRulesTest::failedBackupSaysWhy() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // An empty folder has to stay empty; filePath() would turn it into the temporary folder and
    // the missing destination would go unnoticed.
    const QString base = folder.isEmpty() ? QString() : folder_->filePath(folder);
    try {
        // Inside the try because the folder or name may be turned down here already, before
        // createBackup() runs.
        const QString target = BackupRules::backupTarget(base, name);
        BackupRules::createBackup(*db_, QString(), target);
        QFAIL("the backup was reported as made");
    } catch (const BackupError& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível criar o backup: ")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList());
}

// Goes through a repair in its two steps, compactDatabase() and then replaceWithCompacted(), and
// checks that rows survive and free pages do not.
void BackupRulesTest::repairCompactsAndKeepsRows() {
    addFiller(*db_, 3000);
    // Deleting the filler leaves its pages free inside the SQLite file, which gives the compaction
    // something to remove.
    db_->exec(QStringLiteral("DELETE FROM Lanc WHERE Lote = 0"));
    const QStringList current = entries(*db_);
    const BackupProgram p = program(true);

    BackupRules::compactDatabase(p, *db_);
    const QString compacted = BackupNames::repairFile(p, db_->settings());
    if (db_->engine() == Engine::SQLite) {
        QCOMPARE(QFileInfo(compacted).fileName(), QStringLiteral("bd_Orvel2.db"));
        QVERIFY(QFileInfo::exists(compacted));
        // The live file still has its free pages: the first step wrote a separate file and left
        // this one as it was.
        QVERIFY(db_->scalar(QStringLiteral("PRAGMA freelist_count")).toInt() > 0);
    }
    QVERIFY(BackupRules::replaceWithCompacted(p, *db_));
    QVERIFY(db_->isOpen());
    QCOMPARE(entries(*db_), current);
    if (db_->engine() == Engine::SQLite) {
        QVERIFY(!QFileInfo::exists(compacted));
        // Read through db_, so it also shows that the open connection now works on the compacted
        // data.
        QCOMPARE(db_->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
        // Without a compacted copy there is nothing to put in place.
        QVERIFY(!BackupRules::replaceWithCompacted(p, *db_));
    }
}

// Stores a pair of paths, then one that does not fit, and checks what is read back and what the
// screen would propose as source for each program.
void BackupRulesTest::pathsAreRemembered() {
    const BackupProgram secretary = program(true);
    BackupRules::BackupPaths paths = BackupRules::readPaths(*db_, secretary);
    QCOMPARE(paths.destination, QString());
    const QString file = QDir::toNativeSeparators(db_->settings().sqliteFile);
    // With nothing stored yet, the proposal is the program's own database: the full path of its
    // file, or the server's description on PostgreSQL.
    if (db_->engine() == Engine::SQLite)
        QCOMPARE(BackupRules::initialSource(*db_, secretary, paths),
                 QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    else
        QCOMPARE(BackupRules::initialSource(*db_, secretary, paths), db_->settings().describe());

    // The source comes first in the pair, then the destination. The second call repeats the source
    // with a destination of 200 characters, so reading back /backups proves that the long one was
    // dropped.
    BackupRules::storePaths(*db_, secretary,
                            {QStringLiteral("/outra/bd_Orvel.db"), QStringLiteral("/backups")});
    // A path wider than its column leaves the stored one as it was.
    BackupRules::storePaths(*db_, secretary,
                            {QStringLiteral("/outra/bd_Orvel.db"), QString(200, QLatin1Char('a'))});
    paths = BackupRules::readPaths(*db_, secretary);
    QCOMPARE(paths.destination, QStringLiteral("/backups"));
    if (db_->engine() == Engine::SQLite) {
        QCOMPARE(paths.source, QStringLiteral("/outra/bd_Orvel.db"));
        QCOMPARE(BackupRules::initialSource(*db_, secretary, paths), paths.source);
        // The treasury always backs up its own file.
        QCOMPARE(BackupRules::initialSource(*db_, program(), paths),
                 QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
    }
}

// Under the usual umask a backup, a kept copy and a compacted copy are
// created for the user alone (pg_dump writes its file through the same rule).
void BackupRulesTest::backupsAreForTheUserAlone() {
    const mode_t previous = ::umask(0022);
    const QString file = backupPath(QStringLiteral("Zelvara_20240131_0915.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    QStringList made{file};
    if (db_->engine() == Engine::SQLite) {
        const BackupRules::RestoreOutcome outcome =
            BackupRules::restoreBackup(program(), *db_, file, QString());
        made << QDir::fromNativeSeparators(outcome.keptFile);
        BackupRules::compactDatabase(program(true), *db_);
        made << QDir::fromNativeSeparators(BackupNames::repairFile(program(true), db_->settings()));
    }
    ::umask(previous);
    for (const QString& f : made) {
        QVERIFY2(QFileInfo::exists(f), qPrintable(f));
        QCOMPARE(QFile::permissions(f) & 0x0077, QFileDevice::Permissions());
    }
}

// A backup killed midway leaves its copy being written; the next backup of
// the same program removes it, and nothing of another program's or of a
// backup being written right now.
void BackupRulesTest::leftoversOfAKilledBackupGoAtTheNext() {
    const QString partial =
        BackupNames::partialFileName(QStringLiteral("Zelvara_20240131_0915.bkp"));
    const QStringList stale = {partial, partial + QStringLiteral("-journal"),
                               partial + QStringLiteral("-wal"), partial + QStringLiteral("-shm")};
    const QStringList kept = {
        BackupNames::partialFileName(QStringLiteral("Zelvara_20240131_1200.bkp")),  // being written
        BackupNames::partialFileName(QStringLiteral("Orvel_2024-01-31.bkp")),       // not ours
        QStringLiteral("Zelvara_20240130_0800.bkp"),                                // a backup
        QStringLiteral("Zelvara_notas.txt")};
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& name : stale + kept) {
        QFile f(backupPath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("meio backup");
        f.close();
        if (name != kept.first())
            QVERIFY(f.open(QIODevice::ReadWrite) &&
                    f.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    QCOMPARE(BackupRules::removeLeftovers(program(), QDir::toNativeSeparators(folder_->path())),
             int(stale.size()));
    for (const QString& name : stale)
        QVERIFY2(!QFileInfo::exists(backupPath(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFileInfo::exists(backupPath(name)), qPrintable(name));
}

// A helper (pg_dump, pg_restore, psql) ends when the program is killed: a
// restore never goes on alone after the program is gone.
void BackupRulesTest::helpersEndWithTheProgram() {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZV_BACKUP_PROBE"), QStringLiteral("helper"));
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForReadyRead(10000));
    const qint64 helper = program.readLine().trimmed().toLongLong();
    QVERIFY(helper > 0);
    QVERIFY(processRuns(helper));
    program.kill();  // SIGKILL: no chance to tidy up
    QVERIFY(program.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!processRuns(helper), 5000);
}

void BackupRulesTest::serverRestoreSaysWhoIsConnectedAndWhatIsLost() {
    if (db_->engine() != Engine::PostgreSQL)
        QSKIP("a server only: SQLite's question is about the file");
    const QString file = backupPath(QStringLiteral("Zelvara_20240131_0915.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    const QString made = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    const QString alone = BackupRules::serverRestoreQuestion(*db_, file);
    QVERIFY2(alone.startsWith(
                 QStringLiteral("Nenhuma outra estação está conectada ao banco de dados.\n")),
             qPrintable(alone));
    Database other;
    other.open(tdb_->settings(), false);
    const QString question = BackupRules::serverRestoreQuestion(*db_, file);
    QVERIFY2(question.startsWith(QStringLiteral(
                 "Há 1 outra conexão aberta com o banco de dados (outra estação ou programa).")),
             qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("Tudo o que foi lançado no banco de dados \"%1\" "
                                              "depois de %2 ")
                                   .arg(db_->settings().database, made)),
             qPrintable(question));
    QVERIFY(question.contains(QStringLiteral(", data do backup, será perdido")));
    QVERIFY(question.endsWith(QStringLiteral("Tem certeza que deseja restaurar este backup?")));
}

// A folder that refuses writing is named as such, on both engines, and
// nothing is left in it.
void BackupRulesTest::backupIntoAReadOnlyFolderSaysSo() {
    ReadOnlyFolder readOnly(folder_->path());
    if (!readOnly.ok())
        QSKIP("this machine cannot make a folder read-only for this user");
    try {
        BackupRules::createBackup(*db_, QString(), backupPath(QStringLiteral("x.bkp")));
        QFAIL("a backup was written into a read-only folder");
    } catch (const BackupError& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Não foi possível criar o backup: ")) &&
                     e.message().contains(QStringLiteral("a pasta não permite gravação")),
                 qPrintable(e.message()));
    }
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// The program's data folder holds the database and its companions only:
// the database a restore replaces is kept in the backups' folder.
void BackupRulesTest::replacedDatabaseIsKeptInTheBackupFolder() {
    if (db_->engine() != Engine::SQLite)
        QSKIP("only an SQLite restore keeps the replaced database");
    const QString file = backupPath(QStringLiteral("d.bkp"));
    BackupRules::createBackup(*db_, QString(), file);
    addBatch(*db_, 7, 3);
    const QStringList current = entries(*db_);
    QTemporaryDir programDir;
    AppSettings::setCurrent(AppSettings(QStringLiteral("Teste.ini"), QStringLiteral("ZV_NO_INI"),
                                        QStringLiteral("Teste-dados.db"), programDir.path()));
    const BackupRules::RestoreOutcome outcome =
        BackupRules::restoreBackup(program(), *db_, file, QString());
    AppSettings::clearCurrent();
    const QString kept = QDir(programDir.path())
                             .filePath(QStringLiteral("Backups/") +
                                       QFileInfo(db_->settings().sqliteFile).fileName() +
                                       QStringLiteral(".antes-da-restauracao"));
    QCOMPARE(QDir::fromNativeSeparators(outcome.keptFile), kept);
    QVERIFY(!QFileInfo::exists(BackupNames::keptFileName(db_->settings().sqliteFile)));
    Database old;
    ConnectionSettings s;
    s.sqliteFile = kept;
    old.open(s, false);
    QCOMPARE(entries(old), current);
}

namespace {

// The probe program of helpersEndWithTheProgram: starts a helper the way
// the backup does, says its process id, and waits to be killed.
int runHelperProbe() {
    QProcess helper;
    tieToThisProgram(helper);
    helper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    if (!helper.waitForStarted())
        return 1;
    std::printf("%lld\n", static_cast<long long>(helper.processId()));
    std::fflush(stdout);
    helper.waitForFinished(60000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qgetenv("ZV_BACKUP_PROBE") == "helper")
        return runHelperProbe();
    BackupRulesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "backup_rules_test.moc"
