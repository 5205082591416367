/*
 * Supplies schemas, rows and files for tests that save, restore and compare databases. The
 * migration lists create the tables, the batch and filler helpers write to Lanc, and entries()
 * turns that table into text lines that two databases can be compared by. Writing or reading
 * entries needs step 1 applied first, because the SQL names Lanc directly. The functions are
 * inline, so several test sources can include the header.
 */
#pragma once

#include "backup/backup_program.h"
#include "data/database.h"
#include "data/migrations.h"
#include "data/table_def.h"
#include "data/testing/test_database.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// A small program for the backup tests: a settings row that remembers the
// backup paths and one table of entries written in batches.
namespace backuptest {

inline TableDef settingsTable() {
    TableDef t;
    t.name = QStringLiteral("Config");
    t.columns = {{QStringLiteral("Cod"), ColType::Int16},
                 {QStringLiteral("Igreja"), ColType::Text, 70},
                 {QStringLiteral("BackupOrig"), ColType::Text, 150},
                 {QStringLiteral("BackupDest"), ColType::Text, 150}};
    return t;
}

inline TableDef entryTable() {
    TableDef t;
    t.name = QStringLiteral("Lanc");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Lote"), ColType::Int32},
                 {QStringLiteral("Valor"), ColType::Double},
                 {QStringLiteral("Descr"), ColType::Text, 60},
                 {QStringLiteral("Texto"), ColType::Memo}};
    return t;
}

// Step 2 comes later in the program's life: an older backup lacks it.
inline TableDef extraTable() {
    TableDef t;
    t.name = QStringLiteral("Extra");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 30}};
    return t;
}

// Step 1 is in the list whatever upTo holds; 2 or more adds the Extra table, so steps(1) and
// steps(2) stand for an older and a newer schema.
inline QList<Migration> steps(int upTo = 1) {
    QList<Migration> list;
    list << Migration{1, QStringLiteral("Tabelas"), [](Database& db) {
                          createTable(db, settingsTable());
                          createTable(db, entryTable());
                          // BackupOrig and BackupDest get no value here; a test that needs paths
                          // has to write them.
                          db.exec(QStringLiteral("INSERT INTO Config (Cod, Igreja) VALUES (1, ?)"),
                                  {QStringLiteral("Igreja Central")});
                      }};
    if (upTo >= 2)
        list << Migration{2, QStringLiteral("Extra"),
                          [](Database& db) { createTable(db, extraTable()); }};
    return list;
}

// The treasury's or the secretary's description with the test schema's names.
inline BackupProgram program(bool secretary = false) {
    BackupProgram p = secretary ? secretaryBackupProgram() : treasuryBackupProgram();
    p.settingsTable = QStringLiteral("Config");
    // Extra is not listed, so a database that stopped at step 1 still has both tables named here.
    p.expectedTables = {QStringLiteral("Config"), QStringLiteral("Lanc")};
    return p;
}

// Another program's database: it has a schema version but none of our tables.
inline QList<Migration> foreignSteps() {
    // The number is 1, as in steps(), so the version alone cannot tell the two databases apart;
    // the table names can.
    return {Migration{1, QStringLiteral("Outro"), [](Database& db) {
                          TableDef t;
                          t.name = QStringLiteral("Membros");
                          t.columns = {{QStringLiteral("Registro"), ColType::AutoNumber},
                                       {QStringLiteral("Nome"), ColType::Text, 40}};
                          createTable(db, t);
                          db.exec(QStringLiteral("INSERT INTO Membros (Nome) VALUES ('Ana')"));
                      }}};
}

// Valor climbs by one from value: three rows with the default get 10, 11 and 12, all under the
// same Lote.
inline void addBatch(Database& db, int batch, int rows, double value = 10.0) {
    Transaction t(db);
    for (int i = 0; i < rows; ++i)
        db.exec(QStringLiteral("INSERT INTO Lanc (Lote, Valor, Descr) VALUES (?, ?, ?)"),
                {batch, value + i, QStringLiteral("Lote %1 nº %2 ção").arg(batch).arg(i)});
    t.commit();
}

// Enough rows of long text that a copy takes the engine several steps.
inline void addFiller(Database& db, int rows = 5000) {
    // One INSERT writes the whole run, counting i from 1 up to rows. Lote 0 keeps these rows apart
    // from batches numbered from 1. At 5000 rows the Texto column alone holds 5,000,000
    // characters.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO Lanc (Lote, Valor, Descr, Texto) SELECT 0, i, "
                           "'enchimento', ? FROM n")
                .arg(rows),
            {QString(1000, QLatin1Char('x'))});
}

// Every entry, one line each, in key order: what "identical rows" compares.
inline QStringList entries(Database& db) {
    // Cod 1, Lote 2, Valor 10 and Descr abc give 1|2|10|abc. Descr is filled in last, so a percent
    // sign inside it cannot be mistaken for a place marker.
    QStringList rows;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Lote, Valor, Descr FROM Lanc ORDER BY Cod"));
    while (q.next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toInt())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).toString());
    return rows;
}

// When the file cannot be opened, QVERIFY marks the test as failed but returns only from this
// helper; the caller runs on.
inline void writeRandomFile(const QString& path, int size = 8192) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as a file without bytes.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

}  // namespace backuptest
