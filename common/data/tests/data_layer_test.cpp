#include "data/connection_settings.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/migrations.h"
#include "data/money.h"
#include "data/plain_caption.h"
#include "data/testing/ini_file.h"
#include "data/testing/read_only_folder.h"
#include "data/testing/test_database.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Nome carries the two rules the tests lean on: a width of 10, at which longer text is cut, and
// the required flag, which makes post() refuse a blank. Changing either breaks the insert and
// required-field tests.
TableDef people() {
    TableDef t;
    t.name = QStringLiteral("Pessoa");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 10, true},
                 {QStringLiteral("CdGrupo"), ColType::Int16},
                 {QStringLiteral("Ativo"), ColType::Bool},
                 {QStringLiteral("Nasc"), ColType::Date},
                 {QStringLiteral("Valor"), ColType::Double}};
    return t;
}

// Nome is not required here. The tests count on the automatic keys starting at 1 in a new
// database, so the first group inserted is Cod 1 and the second Cod 2.
TableDef groups() {
    TableDef t;
    t.name = QStringLiteral("Grupo");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 30}};
    return t;
}

}  // namespace

class DataLayerTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Kept as a member because setSchema() is handed its address, and the database is still in use
    // after fresh() has returned.
    Schema schema;

    // Gives the calling slot an empty database at schema version 1. The reference is good until
    // the next call, which drops that database.
    Database& fresh() {
        Database& db = tdb.open();
        // Starts from an empty schema, since this object serves every slot and would otherwise be
        // given the same two tables again on each call.
        schema = Schema();
        schema.add(people());
        schema.add(groups());
        db.setSchema(&schema);
        // The tables come from a migration and not from direct calls, so version 1 is on record
        // and a test's own steps begin at 2.
        migrate(db, {{1, QStringLiteral("tables"), [](Database& d) {
                          createTable(d, people());
                          createTable(d, groups());
                      }}});
        return db;
    }
    // Inserts through plain SQL, past the Dataset and its checks. Nasc and Valor are left out and
    // stay null, which the write-condition test relies on. The default group 0 matches no row of
    // Grupo.
    void addPerson(Database& db, const QString& name, int group = 0, bool active = true) {
        db.exec(QStringLiteral("INSERT INTO Pessoa (Nome, CdGrupo, Ativo) VALUES (?, ?, ?)"),
                {name, group, active});
    }

private slots:
    void migrationsRunOnceAndRecordTheVersion() {
        Database& db = fresh();
        QCOMPARE(schemaVersion(db), 1);
        int runs = 0;
        // Version 1 is already recorded by fresh(), so its function must not run; only version 2
        // may raise the counter. The second migrate() finds version 2 and does nothing, which
        // leaves runs at 1. Were step 2 run again, adding the same column twice would fail.
        const QList<Migration> steps = {
            {1, QStringLiteral("again"), [&](Database&) { ++runs; }},
            {2, QStringLiteral("column"), [&](Database& d) {
                 ++runs;
                 d.exec(QStringLiteral("ALTER TABLE Grupo ADD COLUMN Obs VARCHAR(20)"));
             }}};
        migrate(db, steps);
        migrate(db, steps);
        QCOMPARE(runs, 1);
        QCOMPARE(schemaVersion(db), 2);
    }

    void failedMigrationStepLeavesNothingHalfDone() {
        Database& db = fresh();
        // The first INSERT is valid and the second names a table that does not exist. The step
        // therefore fails after it has written, and the zero count below shows that the earlier
        // row was undone with it.
        const QList<Migration> steps = {
            {2, QStringLiteral("broken"), [](Database& d) {
                 d.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('x')"));
                 d.exec(QStringLiteral("INSERT INTO Nada VALUES (1)"));
             }}};
        QVERIFY_THROWS_EXCEPTION(DbError, migrate(db, steps));
        QCOMPARE(schemaVersion(db), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Grupo")).toInt(), 0);
    }

    void portugueseOrderAndAccentBlindSearch() {
        Database& db = fresh();
        // Mixed case and accents, inserted out of order. Plain byte order would give Ana, Carla,
        // Fábio, bruno, Álvaro, Érica, so the expected list can only come from a Portuguese
        // collation.
        for (const char* n : {"Fábio", "bruno", "Érica", "Álvaro", "Carla", "Ana"})
            addPerson(db, QString::fromUtf8(n));
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setOrder(QStringLiteral("Nome"));
        ds.open();
        QStringList names;
        for (ds.first(); !ds.eof(); ds.next())
            names << ds.text(QStringLiteral("Nome"));
        QCOMPARE(names, QStringList({QStringLiteral("Álvaro"), QStringLiteral("Ana"),
                                     QStringLiteral("bruno"), QStringLiteral("Carla"),
                                     QStringLiteral("Érica"), QStringLiteral("Fábio")}));
        // Both sides are folded: the pattern becomes %eri% and Érica becomes erica, the one name
        // of the six that holds it. Folding just one side would leave the accent or the capitals
        // in the way.
        const QVariant hits = db.scalar(
            QStringLiteral("SELECT count(*) FROM Pessoa WHERE zv_fold(Nome) LIKE zv_fold(?)"),
            {QStringLiteral("%ÉRI%")});
        QCOMPARE(hits.toInt(), 1);
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT zv_fold(?)"), {QStringLiteral("ÁLVARO Ç")}).toString(),
            QStringLiteral("alvaro c"));
    }

    // The folding function is IMMUTABLE (expression indexes use it) and made
    // once: later connections find it and leave it alone.
    void serverFoldFunctionIsMadeOnceAndImmutable() {
        if (TestDatabase::engineUnderTest() != Engine::PostgreSQL)
            QSKIP("server only");
        Database& db = fresh();
        // Reads two facts as one text: provolatile, which is i for an immutable function, and
        // xmin, the transaction that wrote this catalogue row. Replacing the function, even with
        // the same body, would write a new row version with another xmin, so an equal text after
        // the second connection proves it was left alone.
        const QString row = QStringLiteral(
            "SELECT provolatile::text || ' ' || xmin::text FROM pg_proc "
            "WHERE oid = to_regprocedure('zv_fold(text)')");
        const QString before = db.scalar(row).toString();
        QVERIFY2(before.startsWith(QStringLiteral("i ")), qPrintable(before));
        Database other;
        other.open(tdb.settings(), false);
        QCOMPARE(db.scalar(row).toString(), before);
    }

    // Follows one row through its whole life. Each change is checked in the dataset's state and,
    // where it is written, in the table too.
    void insertEditPostCancelAndDelete() {
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.open();
        QCOMPARE(ds.state(), Dataset::State::Browse);
        ds.append();
        QCOMPARE(ds.state(), Dataset::State::Insert);
        // Twenty characters for a column of ten. post() stores the first ten, "Nome compr", and
        // the dataset must show the shortened text as well, not what was typed.
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Nome comprido demais"));
        // A leap day, which exists in 1980, so a date that is shifted or rebuilt wrongly on its
        // way to the engine and back would show.
        ds.setValue(QStringLiteral("Nasc"), QDate(1980, 2, 29));
        ds.post();
        QCOMPARE(ds.state(), Dataset::State::Browse);
        QCOMPARE(ds.recordCount(), 1);
        // Cut at the column width; the yes/no left out is stored False; the key came back.
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("Nome compr"));
        QCOMPARE(ds.value(QStringLiteral("Ativo")).toBool(), false);
        QVERIFY(!ds.isNull(QStringLiteral("Ativo")));
        QVERIFY(ds.asInt(QStringLiteral("Cod")) > 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Nome FROM Pessoa")).toString(),
                 QStringLiteral("Nome compr"));

        // Typing puts the row in edit; cancel restores it.
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Outro"));
        QCOMPARE(ds.state(), Dataset::State::Edit);
        ds.cancel();
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("Nome compr"));

        // No call to enter edit mode is needed: setting a value while browsing does it, here for a
        // row that has just been through cancel().
        ds.setValue(QStringLiteral("Valor"), 12.5);
        ds.post();
        QCOMPARE(db.scalar(QStringLiteral("SELECT Valor FROM Pessoa")).toDouble(), 12.5);
        QCOMPARE(ds.value(QStringLiteral("Nasc")).toDate(), QDate(1980, 2, 29));
        QCOMPARE(ds.displayText(QStringLiteral("Nasc")), QStringLiteral("29/02/1980"));

        ds.remove();
        QCOMPARE(ds.recordCount(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
    }

    void requiredFieldsAndBeforePostRefuseTheRow() {
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("   "));
        try {
            ds.post();
            QFAIL("a blank required name was posted");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("O campo 'Nome' deve ser preenchido."));
            QCOMPARE(e.field(), QStringLiteral("Nome"));
        }
        QCOMPARE(ds.state(), Dataset::State::Insert);
        ds.beforePost = [](Dataset& d) {
            if (d.asDouble(QStringLiteral("Valor")) <= 0)
                throw RuleError(QStringLiteral("Valor inválido"), QStringLiteral("Valor"));
        };
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Ana"));
        QVERIFY_THROWS_EXCEPTION(RuleError, ds.post());
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
        ds.setValue(QStringLiteral("Valor"), 3.0);
        ds.post();
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
    }

    void filterLookupAndMasterLink() {
        Database& db = fresh();
        // In a new database Jovens gets key 1 and Louvor key 2; the group numbers given to the
        // people below depend on this order.
        db.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('Jovens')"));
        db.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('Louvor')"));
        addPerson(db, QStringLiteral("Ana"), 1);
        addPerson(db, QStringLiteral("Bia"), 2);
        addPerson(db, QStringLiteral("Caio"), 2, false);
        // Points at a group that does not exist, to show that a lookup without a match gives an
        // empty text and the row itself is still listed.
        addPerson(db, QStringLiteral("Duda"), 9);

        Dataset groupsDs(db);
        groupsDs.setTable(QStringLiteral("Grupo"));
        groupsDs.setOrder(QStringLiteral("Cod"));
        groupsDs.open();

        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setFilter(QStringLiteral("Ativo = ?"), {true});
        ds.setOrder(QStringLiteral("Nome"));
        // Gru_po is no column of the table: its text is found by taking CdGrupo, seeking it in Cod
        // of groupsDs and reading Nome there. The last argument is the caption that the model's
        // header shows.
        ds.addLookup(QStringLiteral("Gru_po"), QStringLiteral("CdGrupo"), &groupsDs,
                     QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Grupo"));
        ds.open();
        QCOMPARE(ds.recordCount(), 3);  // Caio is inactive
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QStringLiteral("Jovens"));
        // The search text is in lower case and the stored name is Duda, so the match has to ignore
        // case. It also moves ds to its last row, which matters for the model check further down.
        QVERIFY(ds.locate(QStringLiteral("Nome"), QStringLiteral("duda"), true));
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QString());  // no group 9

        DatasetModel model(&ds, {QStringLiteral("Nome"), QStringLiteral("Gru_po")});
        // Watches the model from here on and reports breaches of Qt's model contract, such as
        // wrong indexes or row counts, as test failures.
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Grupo"));
        // A column given no caption shows its name as a person writes it.
        DatasetModel withCode(&ds, {QStringLiteral("Cod"), QStringLiteral("CdGrupo")});
        QCOMPARE(withCode.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
        QCOMPARE(withCode.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cód. Grupo"));
        // Row 1 in name order is Bia, in group 2, hence Louvor. The dataset still stands on Duda,
        // so the model must read the row it is asked for and not the current one.
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Louvor"));

        Dataset members(db);
        members.setTable(QStringLiteral("Pessoa"));
        members.setOrder(QStringLiteral("Nome"));
        // Limits members to the people whose CdGrupo equals Cod of the current row in groupsDs.
        members.setMasterLink(&groupsDs, QStringLiteral("CdGrupo"), QStringLiteral("Cod"));
        members.open();
        // One member, Ana, because groupsDs still stands on its first group; the lookups made
        // through it must not have moved it.
        QCOMPARE(members.recordCount(), 1);
        // Moving the master is enough: members follows without a call of its own. Group 2 gives
        // Bia and Caio, since the Ativo filter belongs to ds and not to this dataset.
        groupsDs.next();
        QCOMPARE(members.recordCount(), 2);
        QCOMPARE(members.text(QStringLiteral("Nome")), QStringLiteral("Bia"));
    }

    // A detail row takes its master's key; with no master row (or one not
    // yet saved) nothing is inserted.
    void aDetailRowTakesItsMastersKey() {
        Database& db = fresh();
        Dataset groupsDs(db);
        groupsDs.setTable(QStringLiteral("Grupo"));
        groupsDs.setOrder(QStringLiteral("Cod"));
        groupsDs.open();
        Dataset members(db);
        members.setTable(QStringLiteral("Pessoa"));
        members.setMasterLink(&groupsDs, QStringLiteral("CdGrupo"), QStringLiteral("Cod"));
        members.open();
        try {
            members.append();
            QFAIL("a detail row was begun without a master row");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Não há registro principal para este item: "
                                                 "escolha (ou salve) primeiro o registro a que "
                                                 "ele pertence. Nada foi incluído."));
        }
        QCOMPARE(members.state(), Dataset::State::Browse);
        groupsDs.append();
        groupsDs.setValue(QStringLiteral("Nome"), QStringLiteral("Jovens"));
        QVERIFY_THROWS_EXCEPTION(RuleError, members.insert());  // master not saved yet
        groupsDs.post();
        groupsDs.append();
        groupsDs.setValue(QStringLiteral("Nome"), QStringLiteral("Louvor"));
        groupsDs.post();
        const int louvor = groupsDs.asInt(QStringLiteral("Cod"));
        members.open();
        members.append();
        QCOMPARE(members.asInt(QStringLiteral("CdGrupo")), louvor);
        members.setValue(QStringLiteral("Nome"), QStringLiteral("Ana"));
        members.post();
        QCOMPARE(members.recordCount(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT CdGrupo FROM Pessoa WHERE Nome = 'Ana'")).toInt(),
                 louvor);
        groupsDs.first();
        QCOMPARE(members.recordCount(), 0);
        groupsDs.last();
        QCOMPARE(members.text(QStringLiteral("Nome")), QStringLiteral("Ana"));
    }

    // A refused required field is named as the user knows it, never by its column.
    void requiredFieldsAreNamedByTheirCaptions() {
        Database& db = fresh();
        Dataset groupsDs(db);
        groupsDs.setTable(QStringLiteral("Grupo"));
        groupsDs.open();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setRequired(QStringLiteral("CdGrupo"));
        ds.setRequired(QStringLiteral("Nasc"));
        ds.setCaption(QStringLiteral("Nasc"), QStringLiteral("Data Nasc."));
        ds.open();
        QCOMPARE(ds.shownName(QStringLiteral("CdGrupo")), QStringLiteral("Grupo"));
        ds.addLookup(QStringLiteral("Gru_po"), QStringLiteral("CdGrupo"), &groupsDs,
                     QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Turma"));
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Ana"));
        const QList<QPair<QString, QString>> steps = {
            {QStringLiteral("Turma"), QStringLiteral("CdGrupo")},
            {QStringLiteral("Data Nasc."), QStringLiteral("Nasc")}};
        for (const auto& [caption, field] : steps) {
            try {
                ds.post();
                QFAIL("posted without a required field");
            } catch (const RuleError& e) {
                QCOMPARE(e.message(),
                         QStringLiteral("O campo '%1' deve ser preenchido.").arg(caption));
                QCOMPARE(e.field(), field);
            }
            ds.setValue(field,
                        field == QLatin1String("Nasc") ? QVariant(QDate(2000, 1, 2)) : QVariant(1));
        }
        ds.post();
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
    }

    void transactionAppliesWholeOrNotAtAll() {
        Database& db = fresh();
        try {
            Transaction t(db);
            addPerson(db, QStringLiteral("Ana"));
            // Throws before commit() is reached, so t is destroyed uncommitted and Ana's row goes
            // with it.
            db.exec(QStringLiteral("INSERT INTO Nada VALUES (1)"));
            t.commit();
        } catch (const DbError&) {
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
        {
            Transaction outer(db);
            {
                // A Transaction opened while another is active is a level inside it. Its commit
                // ends that level only; both rows become final with the outer commit, after which
                // no level may be left open.
                Transaction inner(db);
                addPerson(db, QStringLiteral("Bia"));
                inner.commit();
            }
            addPerson(db, QStringLiteral("Caio"));
            outer.commit();
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 2);
        QVERIFY(!db.inTransaction());
    }

    // An inner failure that the caller catches undoes the inner writes only;
    // the outer transaction goes on and ends whole, or not at all.
    void innerFailureLeavesTheOuterTransactionWhole_data() {
        // Both endings are tried, because the inner failure must neither stop a later commit nor
        // let rows survive an outer rollback.
        QTest::addColumn<bool>("outerCommits");
        QTest::newRow("outer commits") << true;
        QTest::newRow("outer rolls back") << false;
    }
    void innerFailureLeavesTheOuterTransactionWhole() {
        QFETCH(bool, outerCommits);
        Database& db = fresh();
        Database other;
        // A connection of its own, so what it reads is what has really been committed. Asking db
        // would also show its own pending writes.
        other.open(tdb.settings(), false);
        {
            Transaction outer(db);
            addPerson(db, QStringLiteral("Antes"));
            // The handler stands outside the inner level but inside the outer one. By the time it
            // runs, inner has been destroyed and has undone Dentro, so the outer level can go on
            // writing.
            try {
                Transaction inner(db);
                addPerson(db, QStringLiteral("Dentro"));
                db.exec(QStringLiteral("INSERT INTO Nada VALUES (1)"));
                inner.commit();
                QFAIL("the inner failure was not reported");
            } catch (const DbError&) {
            }
            addPerson(db, QStringLiteral("Depois"));
            // Nothing is seen outside before the outer commit.
            if (TestDatabase::engineUnderTest() == Engine::PostgreSQL)
                QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
            // Without the commit, leaving the block destroys outer, and that rolls back Antes and
            // Depois.
            if (outerCommits)
                outer.commit();
        }
        QVERIFY(!db.inTransaction());
        // Ordered by key, which is insertion order. Dentro may appear in neither case: the result
        // is Antes and Depois, or nothing at all.
        QSqlQuery q = other.exec(QStringLiteral("SELECT Nome FROM Pessoa ORDER BY Cod"));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        QCOMPARE(names, outerCommits ? QStringList({"Antes", "Depois"}) : QStringList());
        // The connection works as before.
        addPerson(db, QStringLiteral("Livre"));
        // Read through the other connection: if db had stayed inside a transaction, Livre would
        // not be visible here.
        QCOMPARE(other
                     .scalar(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nome = ?"),
                             {QStringLiteral("Livre")})
                     .toInt(),
                 1);
    }

    // A failure caught inside the same level spoils it: no later write and no
    // commit can make half of it stick, on either engine.
    void aSpoiltTransactionCannotCommit() {
        Database& db = fresh();
        {
            Transaction t(db);
            addPerson(db, QStringLiteral("Ana"));
            // Here the error is caught while t is still alive, unlike the nested case, where the
            // failed level had already ended. PostgreSQL itself refuses further statements after
            // such an error; SQLite would accept them, so there the refusal has to come from the
            // Database class.
            QVERIFY_THROWS_EXCEPTION(DbError,
                                     db.exec(QStringLiteral("INSERT INTO Nada VALUES (1)")));
            QVERIFY_THROWS_EXCEPTION(DbError, addPerson(db, QStringLiteral("Bia")));
            QVERIFY_THROWS_EXCEPTION(DbError, t.commit());
        }
        QVERIFY(!db.inTransaction());
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
        // The spoilt state must end with the transaction. This write runs outside any, and its row
        // is the only one counted.
        addPerson(db, QStringLiteral("Caio"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
    }

    // A failed statement keeps its text and the engine's words for the log,
    // never the values bound to it; the user reads a Portuguese sentence first.
    void failedStatementKeepsItsTextButNotItsValues() {
        Database& db = fresh();
        try {
            // The statement text holds only a placeholder; the value travels separately as a
            // binding. That is what allows the text to be logged whole while the value is kept
            // out.
            db.exec(QStringLiteral("INSERT INTO Nada (Senha) VALUES (?)"),
                    {QStringLiteral("segredo-123")});
            QFAIL("a statement on a missing table ran");
        } catch (const DbError& e) {
            QVERIFY2(e.detail().contains(QStringLiteral("INSERT INTO Nada (Senha) VALUES (?)")),
                     qPrintable(e.detail()));
            // Compared in lower case, because PostgreSQL folds unquoted names and reports the
            // table as nada.
            QVERIFY(e.detail().toLower().contains(QStringLiteral("nada")));
            QVERIFY(!e.detail().contains(QStringLiteral("segredo-123")));
            QVERIFY(!e.text().contains(QStringLiteral("segredo-123")));
            QVERIFY2(e.text().startsWith(QStringLiteral("O banco de dados recusou a operação")),
                     qPrintable(e.text()));
        }
    }

    // Every update and delete touches exactly its row: one removed at another
    // workstation is refused, nothing is written, and the typed values stay.
    void editOrRemovalOfARowGoneElsewhereIsRefused() {
        Database& db = fresh();
        addPerson(db, QStringLiteral("Ana"));
        addPerson(db, QStringLiteral("Bia"));
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setOrder(QStringLiteral("Nome"));
        int afterPost = 0;
        ds.afterPost = [&afterPost](Dataset&) { ++afterPost; };
        ds.open();
        Database other;
        other.open(tdb.settings(), false);
        // Deletes Ana after ds has loaded both rows. The dataset still shows her as its current
        // row and learns of the loss only when it tries to write.
        other.exec(QStringLiteral("DELETE FROM Pessoa WHERE Nome = ?"), {QStringLiteral("Ana")});

        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Ana Maria"));
        try {
            ds.post();
            QFAIL("the edit of a removed row was taken as saved");
        } catch (const StaleRowError& e) {
            QCOMPARE(e.text(), QStringLiteral("Este registro foi alterado ou removido em outra "
                                              "estação. A alteração não foi salva."));
        }
        // The failed post leaves the dataset in Edit with the typed name and does not call
        // afterPost. One row left in the table means Ana was not inserted anew, and post() must
        // have closed the transaction it opened.
        QCOMPARE(ds.state(), Dataset::State::Edit);
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("Ana Maria"));
        QCOMPARE(afterPost, 0);
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
        QVERIFY(!db.inTransaction());
        // Reading the rows again would drop what was typed: refused.
        QVERIFY_THROWS_EXCEPTION(DbError, ds.open());
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("Ana Maria"));
        // Gives up the typed name, which frees the dataset for the removal and the refresh that
        // follow; open() was refused while the edit was pending.
        ds.cancel();

        // Removal follows the same rule as an edit. The stale row stays in the dataset, which
        // still counts 2, until refresh() reads the table and finds Bia alone.
        QVERIFY_THROWS_EXCEPTION(StaleRowError, ds.remove());
        QCOMPARE(ds.recordCount(), 2);
        ds.refresh();
        QCOMPARE(ds.recordCount(), 1);
        // After the refresh the current row is Bia, and her edit goes through. afterPost reaches
        // 1, so it ran for this post and for neither of the refused writes.
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Beatriz"));
        ds.post();
        QCOMPARE(afterPost, 1);
        QCOMPARE(other.scalar(QStringLiteral("SELECT Nome FROM Pessoa")).toString(),
                 QStringLiteral("Beatriz"));

        // A write condition the row no longer meets counts as a change elsewhere.
        ds.setWriteCondition(QStringLiteral("Ativo = ?"), {true});
        // The row is still there with the same key, but it no longer meets Ativo = true. The
        // update then touches no row, which post() reports just like a deleted one.
        other.exec(QStringLiteral("UPDATE Pessoa SET Ativo = ?"), {false});
        ds.setValue(QStringLiteral("Valor"), 5.0);
        QVERIFY_THROWS_EXCEPTION(StaleRowError, ds.post());
        // Still null: addPerson() never filled Valor, and the refused post wrote nothing.
        QVERIFY(other.scalar(QStringLiteral("SELECT Valor FROM Pessoa")).isNull());
        ds.cancel();
    }

    // BeforePost, the write and AfterPost land together: a failing AfterPost
    // takes the row back out, and the dataset shows the row as typed.
    void postAndItsEventsAreOneTransaction() {
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        // Writes to another table from inside the hook, on the same connection. Counting Grupo
        // afterwards shows whether the hook's own work shares the fate of the post.
        ds.beforePost = [&db](Dataset&) {
            db.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('antes')"));
        };
        // Runs when the row is already written, so throwing here tests the undoing of a finished
        // insert and not merely its prevention. Only the name Falha sets it off, which lets the
        // second attempt pass.
        ds.afterPost = [](Dataset& row) {
            if (row.text(QStringLiteral("Nome")) == QStringLiteral("Falha"))
                throw RuleError(QStringLiteral("recusado depois"));
        };
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Falha"));
        QVERIFY_THROWS_EXCEPTION(RuleError, ds.post());
        // Back to where it was before the post: the row is still being inserted, keeps its text
        // and is not counted among the records, and both tables are empty.
        QCOMPARE(ds.state(), Dataset::State::Insert);
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("Falha"));
        QCOMPARE(ds.recordCount(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Grupo")).toInt(), 0);

        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Bia"));
        int also = 0;
        // The function handed to post() is run for this call, once. Success also leaves exactly
        // one row in Grupo: the one from the refused attempt is gone and the one from this attempt
        // stays.
        ds.post([&also](Dataset&) { ++also; });
        QCOMPARE(also, 1);
        QCOMPARE(ds.state(), Dataset::State::Browse);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Grupo")).toInt(), 1);
    }

    // Settings a screen gives each time it opens replace the earlier ones.
    void fieldSettingsAreKeptByValue() {
        Database& db = fresh();
        addPerson(db, QStringLiteral("Ana"));
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        // Sets the caption again at each of three openings. The newest must win, Valor 0, then
        // Valor 1, then Valor 2, with no older entry found first.
        for (int opening = 0; opening < 3; ++opening) {
            ds.setCaption(QStringLiteral("Valor"), QStringLiteral("Valor %1").arg(opening));
            ds.setDisplayFormat(QStringLiteral("Cod"), QStringLiteral("0000"));
            ds.open();
            QCOMPARE(ds.fieldInfo(QStringLiteral("Valor"))->caption,
                     QStringLiteral("Valor %1").arg(opening));
            ds.close();
        }
        // The name is given in lower case and must still reach the field Valor, so settings are
        // matched without regard to case.
        ds.setCaption(QStringLiteral("valor"), QStringLiteral("Quantia"));
        ds.open();
        QCOMPARE(ds.fieldInfo(QStringLiteral("Valor"))->caption, QStringLiteral("Quantia"));
        // The format 0000 pads to four digits, so key 1 reads 0001. It was set in the loop and
        // outlives the close() between openings.
        QCOMPARE(ds.displayText(QStringLiteral("Cod")), QStringLiteral("0001"));
    }

    // A lookup by key reads the one name, whatever filter another object has.
    void keyLookupReadsOnlyTheRowsItShows() {
        Database& db = fresh();
        db.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('Jovens')"));
        addPerson(db, QStringLiteral("Ana"), 1);
        // Group 5 does not exist, which gives the empty text checked on the second row.
        addPerson(db, QStringLiteral("Bia"), 5);
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setOrder(QStringLiteral("Nome"));
        // Unlike addLookup(), this takes a table name and not an open dataset, so no other
        // object's filter or position can affect the text found.
        ds.addKeyLookup(QStringLiteral("Gru_po"), QStringLiteral("CdGrupo"),
                        QStringLiteral("Grupo"), QStringLiteral("Cod"), QStringLiteral("Nome"));
        ds.open();
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QStringLiteral("Jovens"));
        ds.next();
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QString());
        // Changing the key from 5 to 1 must change the name shown after the post; an empty result
        // remembered for the row would fail here.
        ds.setValue(QStringLiteral("CdGrupo"), 1);
        ds.post();
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QStringLiteral("Jovens"));
    }

    // A list of 20,000 rows shows its count and its last row having read a
    // page or two; it reads on as it is scrolled, searched and changed.
    void aLongListReadsAsItIsLookedAt() {
        Database& db = fresh();
        const int total = 20000;
        db.exec(QStringLiteral("INSERT INTO Pessoa (Nome, CdGrupo) WITH RECURSIVE s(n) AS "
                               "(SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) SELECT "
                               "'P' || (100000 + n), n % 7 FROM s")
                    .arg(total));
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setOrder(QStringLiteral("Nome, Cod"));
        ds.setReadOnDemand(true);
        ds.open();
        const int page = Dataset::kPageRows;
        QCOMPARE(ds.recordCount(), total);
        QCOMPARE(ds.rowsRead(), page);
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("P100001"));
        DatasetModel model(&ds);
        QCOMPARE(model.rowCount(), total);
        QCOMPARE(ds.rowsRead(), page);

        ds.last();
        QCOMPARE(ds.recNo(), total - 1);
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("P120000"));
        QCOMPARE(ds.rowsRead(), 2 * page);
        // What a grid scrolled to the middle asks for.
        const int nome = ds.fieldIndex(QStringLiteral("Nome"));
        QCOMPARE(ds.displayTextAt(10049, nome), QStringLiteral("P110050"));
        QCOMPARE(ds.rowsRead(), 3 * page);

        // A row sought by its value is found where it comes, and read there.
        QVERIFY(ds.locate(QStringLiteral("Nome"), QStringLiteral("P115555")));
        QCOMPARE(ds.recNo(), 15554);
        QCOMPARE(ds.rowsRead(), 4 * page);
        QVERIFY(!ds.locate(QStringLiteral("Nome"), QStringLiteral("Q")));
        // Walking on from the first page reads more at a time.
        QCOMPARE(ds.displayTextAt(page, nome), QStringLiteral("P100101"));
        QCOMPARE(ds.displayTextAt(2 * page, nome), QStringLiteral("P100201"));
        QCOMPARE(ds.displayTextAt(3 * page, nome), QStringLiteral("P100301"));
        QCOMPARE(ds.rowsRead(), 4 * page + page + 2 * page);
        // A change to a row read late goes to that row.
        ds.moveTo(10049);
        ds.setValue(QStringLiteral("CdGrupo"), 99);
        ds.post();
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT CdGrupo FROM Pessoa WHERE Nome = 'P110050'")).toInt(),
            99);
        // A row appended comes after every row read.
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("P000000"));
        ds.post();
        QCOMPARE(ds.recordCount(), total + 1);
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("P000000"));
        QCOMPARE(ds.recNo(), total);
        QVERIFY(ds.locate(QStringLiteral("Nome"), QStringLiteral("P119999")));
        QCOMPARE(ds.recNo(), total - 2);
        ds.remove();
        QCOMPARE(ds.recordCount(), total);
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("P120000"));

        // Read again from the start: the count follows what is stored.
        ds.open();
        QCOMPARE(ds.recordCount(), total);
        QCOMPARE(ds.rowsRead(), page);
    }

    void secondConnectionSeesCommittedWork() {
        Database& db = fresh();
        Database other;
        // Opened before the write, so the row can reach it only by a later read of committed data,
        // not by being there when it connected.
        other.open(tdb.settings());
        {
            Transaction t(db);
            addPerson(db, QStringLiteral("Ana"));
            t.commit();
        }
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
    }

    // A refusal carries what the engine found, on both engines: screens
    // answer a unique key or a required field in their own words.
    void refusalsSayWhatTheEngineFound() {
        Database& db = fresh();
        db.exec(QStringLiteral("CREATE TABLE Cheque (Numero varchar(10) NOT NULL, Banco integer)"));
        db.exec(QStringLiteral("CREATE UNIQUE INDEX ix_cheque_1 ON Cheque (Numero)"));
        db.exec(QStringLiteral("INSERT INTO Cheque (Numero) VALUES ('000123')"));
        Database other;  // another workstation
        other.open(tdb.settings(), false);
        const auto failureOf = [&](const QString& sql) {
            try {
                other.exec(sql);
            } catch (const DbError& e) {
                return e.failure();
            }
            return DbFailure::Other;
        };
        QCOMPARE(failureOf(QStringLiteral("INSERT INTO Cheque (Numero) VALUES ('000123')")),
                 DbFailure::UniqueKey);
        QCOMPARE(failureOf(QStringLiteral("INSERT INTO Cheque (Banco) VALUES (1)")),
                 DbFailure::RequiredField);
        QCOMPARE(failureOf(QStringLiteral("INSERT INTO Cheque (Numero) VALUES ('000124')")),
                 DbFailure::Other);  // went through
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Cheque")).toInt(), 2);
        try {
            other.exec(QStringLiteral("SELECT Nada FROM Cheque"));
            QFAIL("a wrong column was read");
        } catch (const DbError& e) {
            QCOMPARE(e.failure(), DbFailure::Other);
        }
    }

    // A full disk is named as such, not taken for another workstation.
    void fullDiskIsSaid() {
        if (TestDatabase::engineUnderTest() != Engine::SQLite)
            QSKIP("the file's own size limit stands for a full disk");
        Database& db = fresh();
        const int pages = db.scalar(QStringLiteral("PRAGMA page_count")).toInt();
        db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1));
        try {
            db.exec(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES (?)"),
                    {QString(200000, QLatin1Char('a'))});
            QFAIL("wrote past the end of the disk");
        } catch (const DbError& e) {
            QCOMPARE(e.failure(), DbFailure::DiskFull);
            QVERIFY2(e.text().contains(QStringLiteral("o disco está cheio")), qPrintable(e.text()));
            QVERIFY2(!e.text().contains(QStringLiteral("outra estação")), qPrintable(e.text()));
        }
    }

    // A database in a folder that does not allow writing says so when it is
    // opened (the engine must write its companions beside the file).
    void readOnlyFolderIsSaid() {
        if (TestDatabase::engineUnderTest() != Engine::SQLite)
            QSKIP("a server has no folder of the program's");
        QTemporaryDir dir;
        ConnectionSettings s;
        s.sqliteFile = dir.filePath(QStringLiteral("dados.db"));
        {
            Database db;
            db.open(s);
            db.exec(QStringLiteral("CREATE TABLE T (A integer)"));
        }
        ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.ok())
            QSKIP("this machine cannot make a folder read-only for this user");
        Database db;
        try {
            db.open(s, false);
            db.exec(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
            QFAIL("wrote into a read-only folder");
        } catch (const DbError& e) {
            QCOMPARE(e.failure(), DbFailure::ReadOnlyFolder);
            QVERIFY2(e.text().contains(QStringLiteral("a pasta do banco de dados não permite "
                                                      "gravação")),
                     qPrintable(e.text()));
            QVERIFY2(!e.text().contains(QStringLiteral("outra estação")), qPrintable(e.text()));
        }
    }

    // A new database and its companions are for the user alone, whatever
    // the umask.
    void newDatabaseIsForTheUserAlone() {
        if (TestDatabase::engineUnderTest() != Engine::SQLite)
            QSKIP("the server keeps its own files");
        QTemporaryDir dir;
        ConnectionSettings s;
        s.sqliteFile = dir.filePath(QStringLiteral("dados.db"));
        const mode_t previous = ::umask(0022);
        Database db;
        db.open(s);
        db.exec(QStringLiteral("CREATE TABLE T (A integer)"));
        db.exec(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
        ::umask(previous);
        QCOMPARE(::umask(previous), previous);  // given back as it was
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const QString file = s.sqliteFile + QLatin1String(suffix);
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QCOMPARE(QFile::permissions(file) & 0x0077,  // group and others
                     QFileDevice::Permissions());
        }
    }

    void readOnlySessionIsRefusedByTheEngine() {
        Database& db = fresh();
        addPerson(db, QStringLiteral("Ana"));
        db.setReadOnly(true);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
        try {
            addPerson(db, QStringLiteral("Bia"));
            QFAIL("a read-only session wrote a row");
        } catch (const DbError& e) {
            QCOMPARE(e.text(), QStringLiteral("Este usuário não tem permissão para salvar: a "
                                              "sessão é somente de leitura e nada foi "
                                              "alterado."));
        }
        db.setReadOnly(false);
        addPerson(db, QStringLiteral("Bia"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 2);
    }

    // Only a missing file starts a new database; an empty or damaged one is
    // refused as not this program's and left as it is.
    void unopenableSqliteFilesAreRefusedWithAClearMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // null: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "nao/existe/dados.db" << QByteArray() << "a pasta";
        QTest::newRow("zero-byte file")
            << "vazio.db" << QByteArray("") << "não é um banco de dados deste programa";
        QTest::newRow("text file")
            << "corrompido.db" << QByteArray(8192, 'x') << "não é um banco de dados deste programa";
    }
    void unopenableSqliteFilesAreRefusedWithAClearMessage() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // Only the file name is filled in, so these settings stand for SQLite whichever engine the
        // test run asks for.
        ConnectionSettings s;
        s.sqliteFile = dir.filePath(name);
        // Asks isNull() and not isEmpty(), because the zero-byte case is empty without being null
        // and still needs its file. The block also closes the file before the database tries to
        // open it.
        if (!content.isNull()) {
            QFile f(s.sqliteFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        Database db;
        try {
            db.open(s);
            QFAIL("opened a file that is no database");
        } catch (const DbError& e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("O banco de dados \"%1\" não pôde ser "
                                                        "aberto: ")
                                             .arg(s.sqliteFile)),
                     qPrintable(e.text()));
            QVERIFY2(e.text().contains(reason), qPrintable(e.text()));
        }
        QVERIFY(!db.isOpen());
        if (content.isNull()) {
            // A refused open must not leave a new file behind where there was none.
            QVERIFY(!QFile::exists(s.sqliteFile));
        } else {
            QFile f(s.sqliteFile);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);  // refused, never overwritten
            // Nothing but the original file may be in the folder, so a journal or other side file
            // left by the attempt also fails the test.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        }
    }

    // The settings file: an engine it does not know is refused by name,
    // never taken for SQLite.
    void settingsFileEngineAndTimeout_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("timeout");
        // Holds the setting as the error message must quote it, key and value together, for
        // example Engine=psql.
        QTest::addColumn<QString>("refusal");  // empty: accepted
        QTest::newRow("sqlite") << "sqlite"
                                << ""
                                << "";
        QTest::newRow("no engine") << ""
                                   << ""
                                   << "";
        QTest::newRow("postgresql, timeout 7") << "PostgreSQL"
                                               << "7"
                                               << "";
        QTest::newRow("misspelt engine") << "psql"
                                         << ""
                                         << "Engine=psql";
        QTest::newRow("another engine") << "mysql"
                                        << ""
                                        << "Engine=mysql";
        QTest::newRow("timeout not a number") << "postgresql"
                                              << "cinco"
                                              << "ConnectTimeout=cinco";
        QTest::newRow("timeout zero") << "postgresql"
                                      << "0"
                                      << "ConnectTimeout=0";
    }
    void settingsFileEngineAndTimeout() {
        QFETCH(QString, engine);
        QFETCH(QString, timeout);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Zelvara.ini"));
        QVariantMap values = {{QStringLiteral("Database/Engine"), engine}};
        // The key is written only when the row gives a timeout, so the other rows test the
        // default.
        if (!timeout.isEmpty())
            values.insert(QStringLiteral("Database/ConnectTimeout"), timeout);
        writeIniFile(ini, values);
        // Lies in the same folder as the settings file, so that the folder check at the end would
        // notice if a refusal had created it.
        const QString fallback = dir.filePath(QStringLiteral("Zelvara-dados.db"));
        if (refusal.isEmpty()) {
            const ConnectionSettings s = ConnectionSettings::fromIni(ini, fallback);
            // The accepted row spells PostgreSQL with capitals, so its first letter is enough to
            // tell the expected engine; it also shows that the engine name is read without regard
            // to case.
            QCOMPARE(s.engine,
                     engine.startsWith(QLatin1Char('P')) ? Engine::PostgreSQL : Engine::SQLite);
            // Five is the default when the file names no timeout; a given one, such as 7, is taken
            // as it stands.
            QCOMPARE(s.connectTimeout, timeout.isEmpty() ? 5 : timeout.toInt());
            return;
        }
        try {
            ConnectionSettings::fromIni(ini, fallback);
            QFAIL("a bad settings file was taken");
        } catch (const DbError& e) {
            // The message must let the reader find the fault: the full path in quotes, the
            // offending key with its value, and the section it stands in.
            for (const QString& part : {QStringLiteral("\"") + ini + QStringLiteral("\""), refusal,
                                        QStringLiteral("[Database]")})
                QVERIFY2(e.text().contains(part), qPrintable(e.text()));
            // An unknown engine is answered with the two accepted names; the timeout refusals need
            // not list them.
            if (refusal.startsWith(QLatin1String("Engine")))
                QVERIFY(e.text().contains(QStringLiteral("\"sqlite\" e \"postgresql\"")));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zelvara.ini"});
    }

    void testRunOnAnUnknownEngineFails() {
        const QByteArray saved = qgetenv("ZV_TEST_ENGINE");
        // A near miss of postgresql, the kind of slip that must not be taken for a known engine.
        qputenv("ZV_TEST_ENGINE", "postgres");
        // The result is kept in a flag and checked last: a failing check returns from the slot at
        // once, and the changed variable would then stay set for the slots that follow.
        bool refused = false;
        try {
            TestDatabase::engineUnderTest();
        } catch (const DbError&) {
            refused = true;
        }
        qputenv("ZV_TEST_ENGINE", saved);
        QVERIFY(refused);
    }

    // A currency column keeps every amount of the books' range to the last
    // ten-thousandth, and its sums are exact; what does not fit is refused.
    void currencyColumnsAreExact() {
        Database& db = fresh();
        TableDef t;
        t.name = QStringLiteral("Caixa");
        t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                     {QStringLiteral("Valor"), ColType::Currency},
                     {QStringLiteral("Dia"), ColType::Date}};
        schema.add(t);
        createTable(db, t);
        const Dialect& d = db.dialect();
        const QList<qint64> amounts = {Money::kMaxUnits, -Money::kMaxUnits, 1,
                                       Money::kMaxUnits - 99, -1};
        for (qint64 u : amounts)
            db.exec(QStringLiteral("INSERT INTO Caixa (Valor) VALUES (?)"),
                    {d.currencyToDb(Money::fromUnits(u))});
        QList<qint64> read;
        QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM Caixa ORDER BY Cod")
                                  .arg(d.currencyUnits(QStringLiteral("Valor"))));
        while (q.next())
            read << Dialect::unitsAt(q, 0, QStringLiteral("O valor")).units();
        QCOMPARE(read, amounts);

        // Sums, and the same column through a Dataset.
        const QString sum = QStringLiteral("SELECT %1 FROM Caixa WHERE Cod <= 3")
                                .arg(d.sumUnits(QStringLiteral("Valor"), ColType::Currency));
        QCOMPARE(Dialect::querySum(db, sum, {}, QStringLiteral("O total")), Money::fromUnits(1));
        try {
            Dialect::querySum(db,
                              QStringLiteral("SELECT %1 FROM Caixa WHERE Cod IN (1, 4)")
                                  .arg(d.sumUnits(QStringLiteral("Valor"), ColType::Currency)),
                              {}, QStringLiteral("O total do caixa"));
            QFAIL("a sum beyond the range was read");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(),
                     QStringLiteral(
                         "O total do caixa passa de 999.999.999.999,99, o maior valor aceito."));
        }
        Dataset ds(db);
        ds.setTable(QStringLiteral("Caixa"));
        ds.open();
        QCOMPARE(ds.displayText(QStringLiteral("Valor")), QStringLiteral("999.999.999.999,99"));
        ds.append();
        ds.setValue(QStringLiteral("Valor"), 0.1 + 0.2);
        ds.post();
        QCOMPARE(db.scalar(QStringLiteral("SELECT %1 FROM Caixa WHERE Cod = ?")
                               .arg(d.currencyUnits(QStringLiteral("Valor"))),
                           {ds.value(QStringLiteral("Cod"))})
                     .toLongLong(),
                 qint64(3000));
        ds.append();
        ds.setValue(QStringLiteral("Valor"), 1e12);
        try {
            ds.post();
            QFAIL("an amount beyond the range was stored");
        } catch (const RuleError& e) {
            QCOMPARE(
                e.message(),
                QStringLiteral("O campo Valor passa de 999.999.999.999,99, o maior valor aceito."));
            QCOMPARE(e.field(), QStringLiteral("Valor"));
        }
        ds.cancel();
        // SQLite keeps the column to whole numbers: a double bound by
        // mistake is refused, never stored 10000 times too small.
        if (db.engine() == Engine::SQLite)
            QVERIFY_THROWS_EXCEPTION(
                DbError, db.exec(QStringLiteral("INSERT INTO Caixa (Valor) VALUES (?)"), {12.0}));
    }

    // Converting doubles rounds x 10000 half to even, as Money does.
    void storedDoublesConvertHalfToEven() {
        Database& db = fresh();
        // Ties in binary (0.00035 x 10000 is 3.5 exactly) and near-ties.
        const QList<double> values = {0.00005, 0.00015, 0.00025, 0.00035, -0.00025,     -0.00035,
                                      1.00005, 2.50005, 1.23456, 0.29,    4294967295.99};
        for (double v : values) {
            const qint64 units =
                db.scalar(
                      QStringLiteral("SELECT %1 FROM (SELECT CAST(? AS DOUBLE PRECISION) AS v) s")
                          .arg(db.dialect().halfEvenUnits(QStringLiteral("v"))),
                      {v})
                    .toLongLong();
            QCOMPARE(units, qint64(Money::fromDouble(v).units()));
        }
    }

    // Every date a rule stores lies in 1900..2100; queries may look further
    // back, and a date of no year the engines share is refused everywhere.
    void storedDatesLieBetween1900And2100_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("stored");
        QTest::newRow("first day") << QDate(1900, 1, 1) << true;
        QTest::newRow("last day") << QDate(2100, 12, 31) << true;
        QTest::newRow("the day before") << QDate(1899, 12, 31) << false;
        QTest::newRow("the day after") << QDate(2101, 1, 1) << false;
        QTest::newRow("year -2015") << QDate(-2015, 3, 1) << false;
        QTest::newRow("year 20150") << QDate(20150, 3, 1) << false;
    }
    void storedDatesLieBetween1900And2100() {
        QFETCH(QDate, date);
        QFETCH(bool, stored);
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.open();
        ds.setCaption(QStringLiteral("Nasc"), QStringLiteral("Data de Nascimento"));
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Ana"));
        ds.setValue(QStringLiteral("Nasc"), date);
        if (stored) {
            ds.post();
            QSqlQuery q = db.exec(QStringLiteral("SELECT Nasc FROM Pessoa"));
            QVERIFY(q.next());
            QCOMPARE(Dialect::dateAt(q, 0), date);
            return;
        }
        try {
            ds.post();
            QFAIL("the date was stored");
        } catch (const RuleError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Data de Nascimento: a data ")),
                     qPrintable(e.message()));
            QVERIFY(e.message().endsWith(
                QStringLiteral("está fora do intervalo aceito (01/01/1900 a 31/12/2100).")));
            QCOMPARE(e.field(), QStringLiteral("Data de Nascimento"));
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
        // A rule's own statement: years no engine shares are refused there too.
        if (date.year() < 1 || date.year() > 9999)
            QVERIFY_THROWS_EXCEPTION(
                RuleError, db.exec(QStringLiteral("INSERT INTO Pessoa (Nome, Nasc) VALUES (?, ?)"),
                                   {QStringLiteral("Bia"), date}));
        else
            QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nasc > ?"), {date})
                         .toInt(),
                     0);
        QVERIFY_THROWS_EXCEPTION(RuleError,
                                 Dialect::checkStoredDate(date, QStringLiteral("Vencimento")));
    }

    void amountsRoundToFourDecimalsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("1,00004") << 1.00004 << 1.0;
        QTest::newRow("1,00006") << 1.00006 << 1.0001;
        // Scaled by 10,000 this is 12.5, halfway, and goes to the even 12. The next row is 13.5
        // and goes to 14. The others are no ties: 10000.4 falls to 10000, 10000.6 rises to 10001
        // and -20000.4 becomes -20000.
        QTest::newRow("tie to even, down") << 0.00125 << 0.0012;
        QTest::newRow("tie to even, up") << 0.00135 << 0.0014;
        QTest::newRow("negative") << -2.00004 << -2.0;
    }
    void amountsRoundToFourDecimalsHalfToEven() {
        QFETCH(double, value);
        QFETCH(double, stored);
        // QCOMPARE allows doubles a tiny relative difference, so the last binary digit of the
        // result does not matter.
        QCOMPARE(Money::round4(value), stored);
    }

    void columnNamesReadAsCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The pairs pin down rules that pull against each other. An underscore vanishes inside a
        // word (Doa_dor) but parts two words in Data_Inicio, and the leading k_ is dropped.
        // Capitals and final digits start a new word, short forms are written out or get a point,
        // and known words gain their accents. Text that already has spaces is returned untouched,
        // even without its accent.
        const QList<QPair<const char*, const char*>> cases = {
            {"Nome", "Nome"},
            {"DataNascimento", "Data Nascimento"},
            {"DataNasc", "Data Nasc."},
            {"Endereco", "Endereço"},
            {"Doa_dor", "Doador"},
            {"Histo_rico", "Histórico"},
            {"Me_s", "Mês"},
            {"U_F", "UF"},
            {"Data_Inicio", "Data Início"},
            {"k_Saldo", "Saldo"},
            {"Fone1", "Fone 1"},
            {"FoneComercial", "Fone Comercial"},
            {"Situ_Ecles2", "Situação Eclesiástica 2"},
            {"Cep", "CEP"},
            {"Cod", "Código"},
            {"SaldoIni", "Saldo Inicial"},
            {"Lider de Familia", "Lider de Familia"},  // a caption already
        };
        for (const auto& [name, caption] : cases)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption);
    }
    void columnNamesReadAsCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(plainCaption(name), caption);
    }

    void wrongServerPasswordOrDownServerIsAClearMessage() {
        if (TestDatabase::engineUnderTest() != Engine::PostgreSQL)
            QSKIP("server only");
        ConnectionSettings s;
        s.engine = Engine::PostgreSQL;
        s.host = QStringLiteral("127.0.0.1");
        // A port without a listener refuses the connection, so the failure needs no server set up
        // for it.
        s.port = 1;  // nothing listens there
        s.database = QStringLiteral("zelvara");
        s.user = QStringLiteral("tesoureiro");
        s.password = QStringLiteral("segredo-que-nao-aparece");
        Database db;
        try {
            db.open(s);
            QFAIL("connected to a server that is not there");
        } catch (const DbError& e) {
            // The message names host and port together, to show which server was tried, and must
            // leave out the password given above.
            QVERIFY(e.text().contains(QStringLiteral("127.0.0.1:1")));
            QVERIFY(!e.text().contains(s.password));
        }
    }
};

// Runs without a GUI application, as nothing here needs a display. The .moc include has to follow
// the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(DataLayerTest)
#include "data_layer_test.moc"
