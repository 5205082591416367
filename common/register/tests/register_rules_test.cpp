/*
 * Tests the register rules against a real table, "Lista", made anew by fresh() in the tests that
 * need a database. The missing-value rule is checked on bare values, the required and trim rules
 * on a row in a Dataset that is never posted, and the name rule on rows stored through add(). The
 * data-driven tests carry enum values as int and cast them back.
 */
#include "register/register_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"

#include <QDate>
#include <QTest>

namespace {

// The same definition serves the schema and createTable(), so the columns a Dataset is told of
// match those in the database.
TableDef listTable() {
    TableDef t;
    t.name = QStringLiteral("Lista");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 20, true},
                 {QStringLiteral("CdGrupo"), ColType::Int16},
                 {QStringLiteral("Data"), ColType::Date}};
    return t;
}

}  // namespace

class RegisterRulesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // A member, not a local of fresh(), because the database is given its address and goes on
    // being used after fresh() returns.
    Schema schema;

    Database& fresh() {
        Database& db = tdb.open();
        schema = Schema();
        schema.add(listTable());
        db.setSchema(&schema);
        createTable(db, listTable());
        return db;
    }
    // Gives back the generated Cod, which the name test needs as the key of the row being changed.
    int add(const QString& name) {
        return tdb.db()
            .insertReturning(QStringLiteral("INSERT INTO Lista (Nome) VALUES (?)"), {name},
                             QStringLiteral("Cod"))
            .toInt();
    }

private slots:
    void missingValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("missing");
        const int text = int(ColType::Text), code = int(ColType::Int16), day = int(ColType::Date);
        QTest::newRow("no text") << QVariant() << text << true;
        QTest::newRow("empty text") << QVariant(QString()) << text << true;
        // The tab counts as a blank too, since QString::trimmed() removes white space of every
        // kind.
        QTest::newRow("blanks only") << QVariant(QStringLiteral("   \t ")) << text << true;
        QTest::newRow("a name") << QVariant(QStringLiteral(" Ana ")) << text << false;
        // The same 0 in a text column would be the text "0" and count as filled in; the column
        // type decides.
        QTest::newRow("code 0 means none") << QVariant(0) << code << true;
        QTest::newRow("a code") << QVariant(3) << code << false;
        QTest::newRow("no code") << QVariant() << code << true;
        QTest::newRow("a date") << QVariant(QDate(2024, 3, 5)) << day << false;
        // Even where the variant itself does not count as null, the date inside is invalid, and
        // that is enough to be missing.
        QTest::newRow("no date") << QVariant(QDate()) << day << true;
    }
    void missingValues() {
        QFETCH(QVariant, value);
        QFETCH(int, type);
        QFETCH(bool, missing);
        QCOMPARE(isMissingValue(value, ColType(type)), missing);
    }

    void requiredFieldRefusesWithItsMessageAndField() {
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Lista"));
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("    "));
        const RequiredField rule{QStringLiteral("Nome"), QStringLiteral("Preencha o Nome!")};
        try {
            checkRequiredField(ds, rule);
            // Reached only if nothing was thrown; QFAIL then records the failure and leaves the
            // test.
            QFAIL("a name of blanks was accepted");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Preencha o Nome!"));
            QCOMPARE(e.field(), QStringLiteral("Nome"));
        }
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("Ana"));
        // Passing means not throwing: the call stands outside the try block, so a RuleError here
        // would fail the test.
        checkRequiredField(ds, rule);
    }

    void trimWritesTheNameBack() {
        Database& db = fresh();
        Dataset ds(db);
        ds.setTable(QStringLiteral("Lista"));
        ds.open();
        ds.append();
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("  Vila Nova \t"));
        trimTextField(ds, QStringLiteral("Nome"));
        QCOMPARE(ds.text(QStringLiteral("Nome")), QStringLiteral("Vila Nova"));
        // Trimming leaves nothing of this text, and the field must then hold null, not an empty
        // string.
        ds.setValue(QStringLiteral("Nome"), QStringLiteral("   "));
        trimTextField(ds, QStringLiteral("Nome"));
        QVERIFY(ds.isNull(QStringLiteral("Nome")));
    }

    void nameTaken_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ownRow");  // the row being changed is "Centro" itself
        QTest::addColumn<int>("match");
        QTest::addColumn<bool>("taken");
        const int exact = int(NameMatch::Exact), loose = int(NameMatch::IgnoreCase);
        QTest::newRow("same name, new row") << "Centro" << false << exact << true;
        // The count leaves out the row keyed by centro, so "Centro" is found 0 times and is free
        // for its own row.
        QTest::newRow("same name, the row itself") << "Centro" << true << exact << false;
        QTest::newRow("other case, exact") << "centro" << false << exact << false;
        QTest::newRow("other case, loose") << "centro" << false << loose << true;
        // The stored name is "Sao Joao": it matches once the blanks are trimmed and both sides are
        // folded to the same letters.
        QTest::newRow("accents and blanks, loose") << " São João " << false << loose << true;
        QTest::newRow("other case, loose, the row itself") << "CENTRO" << true << loose << false;
        QTest::newRow("a new name") << "Norte" << false << loose << false;
        // Joined into the SQL text, the apostrophe would end the string literal early; as a
        // parameter it is plain data, and the query finds no such name.
        QTest::newRow("quote in the name") << "Sant'Ana" << false << exact << false;
    }
    void nameTaken() {
        QFETCH(QString, typed);
        QFETCH(bool, ownRow);
        QFETCH(int, match);
        QFETCH(bool, taken);
        Database& db = fresh();
        const int centro = add(QStringLiteral("Centro"));
        add(QStringLiteral("Sao Joao"));
        const QVariant own = ownRow ? QVariant(centro) : QVariant();
        // The leading :: is needed because this test method has the same name and would hide the
        // function under test.
        QCOMPARE(::nameTaken(db, QStringLiteral("Lista"), QStringLiteral("Nome"), typed, own,
                             NameMatch(match)),
                 taken);
    }
};

QTEST_GUILESS_MAIN(RegisterRulesTest)
#include "register_rules_test.moc"
