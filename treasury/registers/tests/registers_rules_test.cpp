#include "registers/campo_rules.h"
#include "registers/department_rules.h"
#include "registers/donor_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "database/treasury_schema.h"

#include <QDate>
#include <QTest>

#include <memory>

class RegistersRulesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;

    Database& db() { return tab->db(); }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    // Writes the row by plain SQL, so prepareDonorForSave() doesn't run and can't refuse it.
    // Returns the generated Cod, which a test passes on as the donor's own code.
    int addDonor(const QString& name, bool active = true) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO Doador (Nome, Ativo, CdCongreg, "
                                            "CdMinisterio) VALUES (?, ?, 1, 1)"),
                             {name, active}, QStringLiteral("Cod"))
            .toInt();
    }
    int addDepartment(const QString& name) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
                             {name, true}, QStringLiteral("Cod"))
            .toInt();
    }
    // A period counts as open while Ok is false; the rules look for such a row.
    void openPeriod(int cdPeriodo, int cdMes) {
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) "
                                 "VALUES (?, ?, 0, ?)"),
                  {cdPeriodo, cdMes, false});
    }
    int balanceRows(int cdDepart, int cdPeriodo) {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdDepart = ? AND CdPeriodo = ?"),
            {cdDepart, cdPeriodo});
    }

private slots:
    void init() {
        // The old TTab goes before the database is opened again, so two of them don't overlap.
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
    }
    void cleanup() { tab.reset(); }

    void birthdayKey_data() {
        QTest::addColumn<QVariant>("born");
        QTest::addColumn<QVariant>("key");
        // Month before day with leading zeros, so 5 March gives "03/05" and keys sort as text in
        // calendar order.
        QTest::newRow("5 March: month first") << QVariant(QDate(1980, 3, 5)) << QVariant("03/05");
        QTest::newRow("31 December") << QVariant(QDate(2001, 12, 31)) << QVariant("12/31");
        QTest::newRow("29 February") << QVariant(QDate(2000, 2, 29)) << QVariant("02/29");
        QTest::newRow("no date of birth") << QVariant() << QVariant();
    }
    void birthdayKey() {
        QFETCH(QVariant, born);
        QFETCH(QVariant, key);
        // The slot has the same name as the function under test and hides it; without the leading
        // :: this would call the slot.
        QCOMPARE(::birthdayKey(born), key);
    }

    // DiaAniv is written on every save from the date of birth of the row.
    void donorSaveWritesTheBirthdayKey() {
        Dataset donors(db());
        donors.setTable(QStringLiteral("Doador"));
        donors.open();
        donors.append();
        donors.setValue(QStringLiteral("Nome"), QStringLiteral("Ana Souza"));
        donors.setValue(QStringLiteral("DataNasc"), QDate(1975, 3, 5));
        // Has to come before post(), because it sets DiaAniv in the row still being edited.
        prepareDonorForSave(donors);
        donors.post();
        const int cod = donors.asInt(QStringLiteral("Cod"));
        QCOMPARE(db().scalar(QStringLiteral("SELECT DiaAniv FROM Doador WHERE Cod = ?"), {cod})
                     .toString(),
                 QStringLiteral("03/05"));

        // Clearing the date has to clear the key as well, or the donor would keep "03/05" from the
        // earlier save.
        donors.edit();
        donors.setValue(QStringLiteral("DataNasc"), QVariant());
        prepareDonorForSave(donors);
        donors.post();
        QVERIFY(db().scalar(QStringLiteral("SELECT DiaAniv FROM Doador WHERE Cod = ?"), {cod})
                    .isNull());
    }

    void duplicateDonorName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isTheDonorItself");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the donor saved again") << "João da Silva" << true << false;
        QTest::newRow("a new donor, same name") << "João da Silva" << false << true;
        QTest::newRow("the name of an inactive donor") << "Maria Inativa" << false << true;
        // João's own code is left out of the search, but the name belongs to Maria's row, so it is
        // still refused. Being inactive doesn't free a name.
        QTest::newRow("another donor renamed to it") << "Maria Inativa" << true << true;
        QTest::newRow("a new name") << "Pedro Alves" << false << false;
        // Donor names are compared with their letter case, unlike campo names below.
        QTest::newRow("other letter case") << "joão da silva" << false << false;
    }
    void duplicateDonorName() {
        QFETCH(QString, typed);
        QFETCH(bool, isTheDonorItself);
        QFETCH(bool, refused);
        const int joao = addDonor(QStringLiteral("João da Silva"));
        addDonor(QStringLiteral("Maria Inativa"), false);
        // A null code means a donor not saved yet, so no row is left out of the comparison.
        QCOMPARE(donorNameTaken(db(), typed, isTheDonorItself ? QVariant(joao) : QVariant()),
                 refused);
    }

    void duplicateDonorRefusedWithItsMessage() {
        addDonor(QStringLiteral("Maria Inativa"), false);
        Dataset donors(db());
        donors.setTable(QStringLiteral("Doador"));
        donors.open();
        donors.append();
        donors.setValue(QStringLiteral("Nome"), QStringLiteral("Maria Inativa"));
        try {
            prepareDonorForSave(donors);
            // Reached only when no exception came; QFAIL then ends the test.
            QFAIL("the name of an inactive donor was taken twice");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Nome já cadastrado!"));
            // The error also names the field at fault, not just the message.
            QCOMPARE(e.field(), QStringLiteral("Nome"));
        }
    }

    void campoNameIgnoresCaseAndItself() {
        const int centro = db().insertReturning(QStringLiteral("INSERT INTO Campo (Nome) VALUES "
                                                               "('Distrito Centro')"),
                                                {}, QStringLiteral("Cod"))
                               .toInt();
        // Differs from the stored name only in case and is refused, as no code is given to leave
        // out.
        QVERIFY_THROWS_EXCEPTION(RuleError,
                                 checkCampoName(db(), QStringLiteral("distrito centro"), {}));
        // The same name under its own code is a plain second save. This call and the next pass by
        // not throwing.
        checkCampoName(db(), QStringLiteral("Distrito Centro"), centro);
        checkCampoName(db(), QStringLiteral("Distrito Norte"), {});
    }

    void newDepartmentNeedsAnOpenPeriod() {
        try {
            checkCanAddDepartment(db());
            QFAIL("a department was started with no open period");
        } catch (const RuleError& e) {
            QCOMPARE(
                e.message(),
                QStringLiteral("Você deve abrir o caixa antes de cadastrar os departamentos!\n"
                               "Escolha Caixa › Créditos: o sistema pede o mês e o saldo inicial "
                               "(Iniciar Sistema)."));
        }
        QVERIFY(!ensureDepartmentBalance(db(), addDepartment(QStringLiteral("Jovens"))));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo")), 0);
        openPeriod(300, 12);
        checkCanAddDepartment(db());
    }

    // One balance row per department and period, whoever saves and however often.
    void departmentBalanceRowOnlyOnce() {
        openPeriod(300, 12);
        const int jovens = addDepartment(QStringLiteral("Jovens"));
        QVERIFY(ensureDepartmentBalance(db(), jovens));
        // False here means the row was already there, not that the period is missing.
        QVERIFY(!ensureDepartmentBalance(db(), jovens));
        QCOMPARE(balanceRows(jovens, 300), 1);
        QSqlQuery row =
            db().exec(QStringLiteral("SELECT CdMes, SaldoIni, Entradas, Saidas, "
                                     "TransCred, TransDebi FROM DepartSaldo"));
        QVERIFY(row.next());
        // The month is taken from the open period's own row, 12 for period 300.
        QCOMPARE(row.value(0).toInt(), 12);
        QCOMPARE(row.value(1).toDouble(), 0.0);
        // The four movement columns start as null rather than 0; only SaldoIni gets a number.
        for (int i = 2; i <= 5; ++i)
            QVERIFY(row.value(i).isNull());

        // A second workstation saving the same department adds nothing and
        // sees no error.
        Database other;
        // A separate connection to the same database stands for the second workstation; it has to
        // find the row the first one wrote.
        other.open(tdb.settings(), false);
        other.setSchema(&treasurySchema());
        QVERIFY(!ensureDepartmentBalance(other, jovens));
        QCOMPARE(balanceRows(jovens, 300), 1);
    }

    // After a month reversal several periods are open: the earliest one
    // gets the row.
    void balanceRowGoesToTheFirstOpenPeriod() {
        openPeriod(301, 1);
        openPeriod(302, 2);
        // Period 299 has the lowest number but its Ok is true, so it is closed and must be passed
        // over. Of the open ones, 301 comes before 302.
        db().exec(
            QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, Ok) VALUES (299, 11, ?)"),
            {true});
        const int coral = addDepartment(QStringLiteral("Coral"));
        QVERIFY(ensureDepartmentBalance(db(), coral));
        QCOMPARE(balanceRows(coral, 301), 1);
        // Counts all periods together, so an extra row under 299 or 302 would show up here.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo")), 1);
    }
};

// The rules need no widgets, so this runs without a GUI application.
QTEST_GUILESS_MAIN(RegistersRulesTest)
#include "registers_rules_test.moc"
