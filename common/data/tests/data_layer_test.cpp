#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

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
    Schema schema;

    Database& fresh() {
        Database& db = tdb.open();
        schema = Schema();
        schema.add(people());
        schema.add(groups());
        db.setSchema(&schema);
        migrate(db, {{1, QStringLiteral("tables"), [](Database& d) {
                          createTable(d, people());
                          createTable(d, groups());
                      }}});
        return db;
    }
    void addPerson(Database& db, const QString& name, int group = 0, bool active = true) {
        db.exec(QStringLiteral("INSERT INTO Pessoa (Nome, CdGrupo, Ativo) VALUES (?, ?, ?)"),
                {name, group, active});
    }

private slots:
    void migrationsRunOnceAndRecordTheVersion() {
        Database& db = fresh();
        QCOMPARE(schemaVersion(db), 1);
        int runs = 0;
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
        const QVariant hits = db.scalar(
            QStringLiteral("SELECT count(*) FROM Pessoa WHERE zv_fold(Nome) LIKE zv_fold(?)"),
            {QStringLiteral("%ÉRI%")});
        QCOMPARE(hits.toInt(), 1);
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT zv_fold(?)"), {QStringLiteral("ÁLVARO Ç")}).toString(),
            QStringLiteral("alvaro c"));
    }

    void insertEditPostCancelAndDelete() {
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.open();
        QCOMPARE(ds.state(), Dataset::State::Browse);
        ds.append();
        QCOMPARE(ds.state(), Dataset::State::Insert);
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Nome comprido demais"));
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
            QCOMPARE(e.message(), Dataset::requiredMessage(QStringLiteral("Nome")));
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
        db.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('Jovens')"));
        db.exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('Louvor')"));
        addPerson(db, QStringLiteral("Ana"), 1);
        addPerson(db, QStringLiteral("Bia"), 2);
        addPerson(db, QStringLiteral("Caio"), 2, false);
        addPerson(db, QStringLiteral("Duda"), 9);

        Dataset groupsDs(db);
        groupsDs.setTable(QStringLiteral("Grupo"));
        groupsDs.setOrder(QStringLiteral("Cod"));
        groupsDs.open();

        Dataset ds(db);
        ds.setTable(QStringLiteral("Pessoa"));
        ds.setFilter(QStringLiteral("Ativo = ?"), {true});
        ds.setOrder(QStringLiteral("Nome"));
        ds.addLookup(QStringLiteral("Gru_po"), QStringLiteral("CdGrupo"), &groupsDs,
                     QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Grupo"));
        ds.open();
        QCOMPARE(ds.recordCount(), 3);  // Caio is inactive
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QStringLiteral("Jovens"));
        QVERIFY(ds.locate(QStringLiteral("Nome"), QStringLiteral("duda"), true));
        QCOMPARE(ds.text(QStringLiteral("Gru_po")), QString());  // no group 9

        DatasetModel model(&ds, {QStringLiteral("Nome"), QStringLiteral("Gru_po")});
        QAbstractItemModelTester tester(&model);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Grupo"));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Louvor"));

        Dataset members(db);
        members.setTable(QStringLiteral("Pessoa"));
        members.setOrder(QStringLiteral("Nome"));
        members.setMasterLink(&groupsDs, QStringLiteral("CdGrupo"), QStringLiteral("Cod"));
        members.open();
        QCOMPARE(members.recordCount(), 1);
        groupsDs.next();
        QCOMPARE(members.recordCount(), 2);
        QCOMPARE(members.text(QStringLiteral("Nome")), QStringLiteral("Bia"));
    }

    void transactionAppliesWholeOrNotAtAll() {
        Database& db = fresh();
        try {
            Transaction t(db);
            addPerson(db, QStringLiteral("Ana"));
            db.exec(QStringLiteral("INSERT INTO Nada VALUES (1)"));
            t.commit();
        } catch (const DbError&) {
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 0);
        {
            Transaction outer(db);
            {
                Transaction inner(db);
                addPerson(db, QStringLiteral("Bia"));
                inner.commit();
            }
            addPerson(db, QStringLiteral("Caio"));
            outer.commit();
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 2);
    }

    void secondConnectionSeesCommittedWork() {
        Database& db = fresh();
        Database other;
        other.open(tdb.settings());
        {
            Transaction t(db);
            addPerson(db, QStringLiteral("Ana"));
            t.commit();
        }
        QCOMPARE(other.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 1);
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
            QCOMPARE(e.text(), Database::readOnlyMessage());
        }
        db.setReadOnly(false);
        addPerson(db, QStringLiteral("Bia"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 2);
    }

    void unopenableSqliteFilesAreRefusedWithAClearMessage() {
        if (TestDatabase::engineUnderTest() != Engine::SQLite)
            QSKIP("SQLite files only");
        QTemporaryDir dir;
        ConnectionSettings s;
        s.sqliteFile = dir.filePath(QStringLiteral("nao/existe/dados.db"));
        Database db;
        try {
            db.open(s);
            QFAIL("opened a file in a missing folder");
        } catch (const DbError& e) {
            QVERIFY2(e.text().contains(s.sqliteFile), qPrintable(e.text()));
        }
        s.sqliteFile = dir.filePath(QStringLiteral("corrompido.db"));
        QFile f(s.sqliteFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray junk(8192, 'x');
        f.write(junk);
        f.close();
        QVERIFY_THROWS_EXCEPTION(DbError, db.open(s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), junk);  // refused, never overwritten
    }

    void wrongServerPasswordOrDownServerIsAClearMessage() {
        if (TestDatabase::engineUnderTest() != Engine::PostgreSQL)
            QSKIP("server only");
        ConnectionSettings s;
        s.engine = Engine::PostgreSQL;
        s.host = QStringLiteral("127.0.0.1");
        s.port = 1;  // nothing listens there
        s.database = QStringLiteral("zelvara");
        s.user = QStringLiteral("tesoureiro");
        s.password = QStringLiteral("segredo-que-nao-aparece");
        Database db;
        try {
            db.open(s);
            QFAIL("connected to a server that is not there");
        } catch (const DbError& e) {
            QVERIFY(e.text().contains(QStringLiteral("127.0.0.1:1")));
            QVERIFY(!e.text().contains(s.password));
        }
    }
};

QTEST_GUILESS_MAIN(DataLayerTest)
#include "data_layer_test.moc"
