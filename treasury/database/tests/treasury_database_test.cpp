#include "database/tab.h"
#include "database/treasury_schema.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "data/phone_columns.h"
#include "data/testing/ini_file.h"
#include "data/testing/test_database.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <memory>

namespace {

// Every table the treasury program works with, named independently of the
// schema code so that a table left out of it is noticed.
const QStringList kTables = {
    "Zelvara", "Doador", "Cidade", "Bairro", "Oferta", "Depart", "DepartSaldo", "Creditos",
    "Debitos", "CaixaFech", "Desp1", "Desp2", "Periodo", "Congreg", "Login", "Acesso", "BanMov",
    "BanAgen", "FormaPgto", "Mes", "BanNome", "Ministerio", "BanFech", "BanHist", "DepartTrans",
    "FornecAtividade", "Sexo", "Campo", "HoleriteDesc", "HoleriteFunc", "HoleriteFolha",
    "HoleriteItem", "Pend", "CaixaResumo", "ChqEmit", "ChqReceb", "Pgto", "ReciboPgto",
    "Mensalidades", "Primicias", "AgeFon", "Fornec", "Patrim", "TmpResuDesp", "TmpDebCred",
    "TmpResCampo",
    // Added by later steps.
    "BanExtratoCsv", "LoginFalha", "HistAlteracao"};

// Reads one field from all the rows the dataset shows, in its own order, so filters and sorting
// show up in the result. The cursor is left past the last row.
QStringList column(Dataset& ds, const QString& field) {
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.text(field);
    return out;
}

}  // namespace

class TreasuryDatabaseTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Declared after tdb and so destroyed before it: the database must outlive the module that
    // works over it.
    std::unique_ptr<TTab> tab;

    // Must not be called after tab.reset(), which is why the start-up tests query through their
    // own modules or connection.
    Database& db() { return tab->db(); }

    // The old module goes before tdb.open() is called, so no module is left holding the connection
    // while it is opened again. The constructor used here migrates the database and opens
    // TbZelvara and TbCaixaFech at once.
    TTab& fresh() {
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        return *tab;
    }
    // Takes a query that yields a single number. A NULL result would read as 0.
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    // Returns the Cod the database gave the new row, for use as a key in rows that refer to it.
    QVariant insert(const QString& sql, const QVariantList& params) {
        return db().insertReturning(sql, params, QStringLiteral("Cod"));
    }
    // An open period in CaixaFech for the given calendar period.
    void openPeriod(int cdPeriodo, int cdMes) {
        // Ok = false is what makes the period count as open. The caller has to pass a month that
        // matches the period code, since nothing here compares the two.
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) "
                                 "VALUES (?, ?, 0, ?)"),
                  {cdPeriodo, cdMes, false});
    }
    // Period codes count months from January 2000, which is 1. February 2024 gives 24 * 12 + 2 =
    // 290, and December 2099 gives 99 * 12 + 12 = 1200, the last one.
    static int periodOf(int year, int month) { return (year - 2000) * 12 + month; }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no test sees
    // the module of the one before.
    void init() { fresh(); }
    // Also runs after a failed check, which returns early from the test function.
    void cleanup() { tab.reset(); }

    // Covers the rows the migrations deliver, before any test data is written.
    void deliveredMonthsSexesAndSettingsRow() {
        QSqlQuery q = db().exec(QStringLiteral("SELECT Cod, Nome FROM Mes ORDER BY Cod"));
        QStringList names;
        // Month codes must run from 1 without a gap, because Periodo refers to them by calendar
        // month number.
        int expected = 1;
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), expected++);
            names << q.value(1).toString();
        }
        // Comparing the whole list also proves that there are exactly twelve months.
        QCOMPARE(names,
                 QStringList({"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                              "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"}));

        // The expected order is not alphabetical, so sorting this list by name would fail here.
        tab->TbSexo->open();
        QCOMPARE(column(*tab->TbSexo, QStringLiteral("Nome")),
                 QStringList({"Masculino", "Feminino"}));

        // The settings row is open from the start, coded 1 and otherwise empty.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Zelvara")), 1);
        QVERIFY(tab->TbZelvara->isOpen());
        QCOMPARE(tab->TbZelvara->recordCount(), 1);
        // displayText gives the formatted value, here the code 1 padded to six digits.
        QCOMPARE(tab->TbZelvara->displayText(QStringLiteral("Cod")), QStringLiteral("000001"));
        QVERIFY(tab->TbZelvara->isNull(QStringLiteral("Igreja")));
        QVERIFY(tab->TbZelvara->isNull(QStringLiteral("CdPastor")));
    }

    void calendarRunsFrom2000To2099WithConsecutiveCodes() {
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT Cod, CdMes, DataIni, DataFim, Ok FROM Periodo ORDER BY Cod"));
        // The first day expected for the next row. It moves on one month per row, so a missing,
        // doubled or misplaced period shows at the row where it occurs.
        QDate first(2000, 1, 1);
        int cod = 0;
        while (q.next()) {
            ++cod;
            QCOMPARE(q.value(0).toInt(), cod);
            QCOMPARE(q.value(1).toInt(), first.month());
            QCOMPARE(Dialect::dateAt(q, 2), first);
            // The day before the next month begins, which handles month lengths and leap years:
            // from 1 February 2024 to 1 March and back to 29 February.
            QCOMPARE(Dialect::dateAt(q, 3), first.addMonths(1).addDays(-1));
            QCOMPARE(Dialect::fromDb(q.value(4), ColType::Bool).toBool(), false);
            first = first.addMonths(1);
        }
        // 100 years of 12 months. Without this check an empty table would pass, as the loop would
        // never run.
        QCOMPARE(cod, 1200);

        // Read back through the shared object, with its month names.
        tab->TbPeriodo->open();
        QCOMPARE(tab->TbPeriodo->recordCount(), 1200);
        QVERIFY(tab->TbPeriodo->locate(QStringLiteral("Cod"), periodOf(2024, 2)));
        QCOMPARE(tab->TbPeriodo->value(QStringLiteral("DataFim")).toDate(), QDate(2024, 2, 29));
        // Me_s is not a column of the query above; the table object supplies the month's name for
        // CdMes.
        QCOMPARE(tab->TbPeriodo->text(QStringLiteral("Me_s")), QStringLiteral("Fevereiro"));
        tab->TbPeriodo->first();
        QCOMPARE(tab->TbPeriodo->value(QStringLiteral("DataIni")).toDate(), QDate(2000, 1, 1));
        QCOMPARE(tab->TbPeriodo->value(QStringLiteral("DataFim")).toDate(), QDate(2000, 1, 31));
        tab->TbPeriodo->last();
        QCOMPARE(tab->TbPeriodo->value(QStringLiteral("DataIni")).toDate(), QDate(2099, 12, 1));
        QCOMPARE(tab->TbPeriodo->value(QStringLiteral("DataFim")).toDate(), QDate(2099, 12, 31));
    }

    void everyTableExistsWithItsColumns() {
        // With equal sizes and each listed name found below, the schema can hold no table that the
        // list lacks. A new table therefore has to be added to kTables as well.
        QCOMPARE(treasurySchema().tables().size(), kTables.size());
        for (const QString& table : kTables) {
            const TableDef* def = treasurySchema().table(table);
            QVERIFY2(def, qPrintable(table + " is missing from the schema"));
            QVERIFY2(db().tableExists(table), qPrintable(table + " was not created"));
            // The column names are put into a query that returns no rows: the engine still has to
            // resolve each name, so the check works on empty tables.
            QStringList cols;
            for (const ColumnDef& c : def->columns)
                cols << c.name;
            // Throws with the engine's text when a column is missing.
            db().exec(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(cols.join(", "), table));
        }
    }

    void valuesKeepTheirTypesAndWidths() {
        // An argon2id hash string fits the password column whole.
        const QString hash =
            QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$") + QString(96, QLatin1Char('a'));
        db().exec(QStringLiteral("INSERT INTO Login (Usuario, Senha, Master, Salvar) VALUES "
                                 "(?, ?, ?, ?)"),
                  {QStringLiteral("tesoureiro"), hash, true, true});
        tab->TbLogin->open();
        QVERIFY(tab->TbLogin->locate(QStringLiteral("Usuario"), QStringLiteral("tesoureiro")));
        // The stored text is 127 characters long, 31 of prefix and 96 of filler. SQLite does not
        // enforce declared text widths, so a column that is too narrow would show only on an
        // engine that does.
        QCOMPARE(tab->TbLogin->text(QStringLiteral("Senha")), hash);
        QCOMPARE(tab->TbLogin->asBool(QStringLiteral("Master")), true);

        // The access log keeps times of day.
        tab->TbAcesso->open();
        tab->TbAcesso->append();
        tab->TbAcesso->setValue(QStringLiteral("Usuario"), QStringLiteral("tesoureiro"));
        tab->TbAcesso->setValue(QStringLiteral("DataIni"), QDate(2024, 3, 1));
        tab->TbAcesso->setValue(QStringLiteral("HoraIni"), QTime(23, 50, 10));
        // A duration of 25 minutes, kept as the time 00:25.
        tab->TbAcesso->setValue(QStringLiteral("Tempo"), QTime(0, 25, 0));
        tab->TbAcesso->post();
        // Closing and opening again makes the checks read what the database stored rather than the
        // row just edited.
        tab->TbAcesso->close();
        tab->TbAcesso->open();
        QCOMPARE(tab->TbAcesso->value(QStringLiteral("HoraIni")).toTime(), QTime(23, 50, 10));
        QCOMPARE(tab->TbAcesso->value(QStringLiteral("Tempo")).toTime(), QTime(0, 25, 0));
        QCOMPARE(tab->TbAcesso->value(QStringLiteral("DataIni")).toDate(), QDate(2024, 3, 1));
    }

    // "(48) 99999-1111" fits every phone column, also in a database made
    // before the columns were widened.
    void phoneColumnsHoldAMobileWithAreaCode() {
        int phones = 0;
        for (const TableDef& t : treasurySchema().tables())
            for (const ColumnDef& c : t.columns)
                if (PhoneColumns::isPhone(c.name)) {
                    ++phones;
                    QVERIFY2(c.size >= 15, qPrintable(t.name + "." + c.name));
                }
        QVERIFY(phones >= 8);
        if (db().engine() == Engine::PostgreSQL)
            db().exec(QStringLiteral("ALTER TABLE Doador ALTER COLUMN Fone TYPE VARCHAR(12)"));
        // The step that widens them, run again on the narrowed column.
        PhoneColumns::widen(db());
        const QString mobile = QStringLiteral("(48) 99999-1111");
        const QVariant cod = insert(
            QStringLiteral("INSERT INTO Doador (Nome, Fone, Celular, Ativo) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("Maria"), mobile, mobile, true});
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT Fone FROM Doador WHERE Cod = ?"), {cod}).toString(),
            mobile);
        tab->TbDoador->open();
        QCOMPARE(tab->TbDoador->fieldInfo(QStringLiteral("Fone"))->size, PhoneColumns::kSize);
    }

    // A church past 32767 donors: the codes that point at a donor keep it.
    void donorCodesPastTheSixteenBitLimit() {
        const int donor = 40001;
        db().exec(QStringLiteral("INSERT INTO Doador (Cod, Nome, Ativo) VALUES (?, ?, ?)"),
                  {donor, QStringLiteral("Último Doador"), true});
        db().exec(QStringLiteral("UPDATE Zelvara SET CdPastor = ?, CdTesoureiro = ?"),
                  {donor, donor});
        db().exec(QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                                 "CdCongreg, CdMinisterio, Credito, Baixa) VALUES (?, ?, 1, 1, 1, "
                                 "1, 10, ?)"),
                  {QDate(2024, 3, 1), donor, false});
        db().exec(QStringLiteral("INSERT INTO ChqReceb (CdDoador, Valor) VALUES (?, 5)"), {donor});
        for (const QString& sql : {QStringLiteral("SELECT CdDoador FROM Creditos"),
                                   QStringLiteral("SELECT CdDoador FROM ChqReceb"),
                                   QStringLiteral("SELECT CdTesoureiro FROM Zelvara")})
            QCOMPARE(db().scalar(sql).toInt(), donor);
        QCOMPARE(db().scalar(QStringLiteral("SELECT D.Nome FROM Creditos C JOIN Doador D ON D.Cod "
                                            "= C.CdDoador"))
                     .toString(),
                 QStringLiteral("Último Doador"));
    }

    void startingAgainUpgradesInsteadOfRecreating() {
        // Start the program the way main does, through the settings file, on
        // the database this test owns.
        const ConnectionSettings cs = tdb.settings();
        tab.reset();
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Zelvara.ini"));
        {
            QSettings s(ini, QSettings::IniFormat);
            s.beginGroup(QStringLiteral("Database"));
            if (cs.engine == Engine::SQLite) {
                s.setValue(QStringLiteral("Engine"), QStringLiteral("sqlite"));
                s.setValue(QStringLiteral("File"), cs.sqliteFile);
            } else {
                s.setValue(QStringLiteral("Engine"), QStringLiteral("postgresql"));
                s.setValue(QStringLiteral("Host"), cs.host);
                s.setValue(QStringLiteral("Port"), cs.port);
                s.setValue(QStringLiteral("Name"), cs.database);
                s.setValue(QStringLiteral("User"), cs.user);
            }
        }
        qputenv("ZELVARA_INI", ini.toUtf8());

        {
            TTab first;
            first.DataModuleCreate(TTab::programSettings());
            QVERIFY(first.TbZelvara->isOpen());
            first.db().exec(QStringLiteral("INSERT INTO Doador (Nome, Ativo) VALUES (?, ?)"),
                            {QStringLiteral("Maria"), true});
            first.db().exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?"),
                            {QStringLiteral("Igreja Central")});
        }
        TTab second;
        second.DataModuleCreate(TTab::programSettings());
        qunsetenv("ZELVARA_INI");
        QCOMPARE(schemaVersion(second.db()), treasuryMigrations().last().version);
        QCOMPARE(second.db().scalar(QStringLiteral("SELECT count(*) FROM Doador")).toInt(), 1);
        QCOMPARE(second.db().scalar(QStringLiteral("SELECT count(*) FROM Periodo")).toInt(), 1200);
        QCOMPARE(second.db().scalar(QStringLiteral("SELECT count(*) FROM Mes")).toInt(), 12);
        QCOMPARE(second.TbZelvara->recordCount(), 1);
        QCOMPARE(second.TbZelvara->text(QStringLiteral("Igreja")),
                 QStringLiteral("Igreja Central"));
    }

    // Workstations starting together on a new database: one of them builds
    // it, the others wait and find it built; every one opens.
    void workstationsStartingTogetherBuildTheDatabaseOnce() {
        // This test uses a database of its own, target, so the module made by init() is not
        // needed.
        tab.reset();
        TestDatabase target;
        Database& empty = target.open();
        ConnectionSettings cs = target.settings();
        if (cs.engine == Engine::SQLite) {
            // A new church: the file does not exist yet.
            empty.close();
            // Closed first, because some platforms refuse to remove a file that is still open.
            QFile::remove(cs.sqliteFile);
        }
        // Must come before the workers start: a process receives its environment when it is
        // started, and the worker looks for its settings through ZELVARA_INI.
        ScopedIniFile ini("ZELVARA_INI", QStringLiteral("Zelvara.ini"), databaseIniValues(cs));
        QList<QProcess*> workers;
        for (int i = 0; i < 3; ++i) {
            // The test object is the parent, so a worker left over by a failed check below is
            // still deleted with it.
            workers << new QProcess(this);
        }
        // All are started before the first is waited for. Starting and waiting in one loop would
        // run them one after another, and they would never compete for the database.
        for (QProcess* worker : workers)
            worker->start(QStringLiteral(START_WORKER_PATH), {});
        for (QProcess* worker : workers) {
            // Up to 60 seconds for each, twice Qt's default, since a worker may first have to wait
            // for another to build the tables.
            QVERIFY(worker->waitForFinished(60000));
            const QString said = QString::fromUtf8(worker->readAllStandardOutput()).trimmed();
            // The worker prints the error text to standard output, so a failure here reports its
            // reason along with anything on standard error.
            QVERIFY2(said == QLatin1String("open"),
                     qPrintable(said + QString::fromUtf8(worker->readAllStandardError())));
            QCOMPARE(worker->exitCode(), 0);
            delete worker;
        }
        // A plain connection instead of a TTab, whose start would itself migrate the database and
        // so hide a missing step.
        Database check;
        check.open(cs, false);
        QCOMPARE(check.scalar(QStringLiteral("SELECT count(*) FROM SchemaVersion")).toInt(),
                 int(treasuryMigrations().size()));
        // Together with the count above this proves that each version was recorded once: a step
        // recorded twice would give seven rows but still six distinct versions.
        QCOMPARE(check.scalar(QStringLiteral("SELECT count(DISTINCT Version) FROM SchemaVersion"))
                     .toInt(),
                 int(treasuryMigrations().size()));
        QCOMPARE(check.scalar(QStringLiteral("SELECT count(*) FROM Mes")).toInt(), 12);
        QCOMPARE(check.scalar(QStringLiteral("SELECT count(*) FROM Periodo")).toInt(), 1200);
        QCOMPARE(check.scalar(QStringLiteral("SELECT count(*) FROM Zelvara")).toInt(), 1);
    }

    // Inactive rows disappear from the table objects but stay in the database, and credits that
    // refer to them stay listed.
    void inactiveDonorsAndDepartmentsAreHiddenButKept() {
        const QVariant ana =
            insert(QStringLiteral("INSERT INTO Doador (Nome, Ativo) VALUES (?, ?)"), {"Ana", true});
        const QVariant bia = insert(
            QStringLiteral("INSERT INTO Doador (Nome, Ativo) VALUES (?, ?)"), {"Bia", false});
        const QVariant missoes = insert(
            QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"), {"Missões", true});
        insert(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"), {"Antigo", false});
        const QString credit = QStringLiteral(
            "INSERT INTO Creditos (Data, CdDoador, CdDepart, Credito, Baixa) VALUES (?, ?, ?, ?, "
            "?)");
        db().exec(credit, {QDate(2024, 2, 5), ana, missoes, 1234.5, false});
        db().exec(credit, {QDate(2024, 2, 6), bia, missoes, 10.0, false});
        db().exec(credit, {QDate(2024, 2, 7), ana, missoes, 99.0, true});  // confirmed
        // A credit with no date and no amount, for which the next statement sets Baixa to NULL,
        // whatever value the insert left there.
        db().exec(QStringLiteral("INSERT INTO Creditos (CdDoador, Credito) VALUES (0, NULL)"));
        db().exec(QStringLiteral("UPDATE Creditos SET Baixa = NULL WHERE Data IS NULL"));

        tab->TbDoador->open();
        tab->TbDepart->open();
        // The table objects show one row each, while the counts below find both rows in the
        // database.
        QCOMPARE(column(*tab->TbDoador, QStringLiteral("Nome")), QStringList({"Ana"}));
        QCOMPARE(column(*tab->TbDepart, QStringLiteral("Nome")), QStringList({"Missões"}));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Doador")), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Depart")), 2);

        // Only the waiting credits, and the inactive donor's name stays empty.
        tab->TbCred->open();
        // Two of four credits remain: the one with Baixa true and the one with Baixa NULL are both
        // left out, so the filter wants an explicit false.
        QCOMPARE(tab->TbCred->recordCount(), 2);
        QCOMPARE(tab->TbCred->text(QStringLiteral("Doa_dor")), QStringLiteral("Ana"));
        QCOMPARE(tab->TbCred->fieldInfo(QStringLiteral("Doa_dor"))->caption,
                 QStringLiteral("Doador"));
        QCOMPARE(tab->TbCred->text(QStringLiteral("Departamen_to")), QStringLiteral("Missões"));
        // The display text uses Portuguese separators and two decimals, so 1234.5 becomes
        // 1.234,50.
        QCOMPARE(tab->TbCred->displayText(QStringLiteral("Credito")), QStringLiteral("1.234,50"));
        tab->TbCred->next();
        // The credit keeps the inactive donor's key; only the name looked up for it is empty.
        QCOMPARE(tab->TbCred->value(QStringLiteral("CdDoador")), bia);
        QCOMPARE(tab->TbCred->text(QStringLiteral("Doa_dor")), QString());
    }

    void departmentBalancesFollowTheOpenPeriod() {
        const QVariant dep = insert(
            QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"), {"Jovens", true});
        // A closed month, then two open ones as a month reversal leaves them:
        // the later month was opened first.
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, Ok) VALUES (?, ?, ?)"),
                  {periodOf(2024, 1), 1, true});
        // March (291) is stored before February (290), so the checks below can tell the order of
        // opening from the order of period codes.
        openPeriod(periodOf(2024, 3), 3);
        openPeriod(periodOf(2024, 2), 2);
        const QString balance = QStringLiteral(
            "INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, Entradas, Saidas, "
            "TransCred, TransDebi) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        // A balance for the closed month, which must not appear in TbDepSal.
        db().exec(balance, {periodOf(2024, 1), 1, dep, 1.0, 1.0, 0.0, 0.0, 0.0});
        db().exec(balance, {periodOf(2024, 3), 3, dep, 20.0, 100.0, 30.0, 10.0, 5.0});
        // The four movement amounts are left out on purpose, to test the calculation with NULL
        // values.
        db().exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni) "
                                 "VALUES (?, ?, ?, ?)"),
                  {periodOf(2024, 2), 2, dep, 7.5});

        // TbCaixaFech has been open since the module was created, before these rows existed, so it
        // has to be read again.
        tab->TbCaixaFech->open();
        QCOMPARE(tab->TbCaixaFech->recordCount(), 2);
        // The first row is the month opened first, although its code is the higher one.
        QCOMPARE(tab->TbCaixaFech->asInt(QStringLiteral("CdPeriodo")), periodOf(2024, 3));
        QCOMPARE(tab->TbCaixaFech->value(QStringLiteral("Data_Ini")).toDate(), QDate(2024, 3, 1));
        QCOMPARE(tab->TbCaixaFech->value(QStringLiteral("Data_Fim")).toDate(), QDate(2024, 3, 31));
        QCOMPARE(tab->TbCaixaFech->text(QStringLiteral("M_es")), QStringLiteral("Março"));

        tab->TbDepSal->open();
        // One of the three balances: only the one for the period TbCaixaFech stands on.
        QCOMPARE(tab->TbDepSal->recordCount(), 1);
        // Opening balance plus income less expenses, plus transfers in less transfers out: 20 +
        // 100 - 30 + 10 - 5 = 95.
        QCOMPARE(tab->TbDepSal->asDouble(QStringLiteral("Saldo_Fim")), 95.0);
        QCOMPARE(tab->TbDepSal->displayText(QStringLiteral("Saldo_Fim")), QStringLiteral("95,00"));
        QCOMPARE(tab->TbDepSal->fieldInfo(QStringLiteral("Saldo_Fim"))->caption,
                 QStringLiteral("SaldoFim"));
        QCOMPARE(tab->TbDepSal->text(QStringLiteral("Departame_nto")), QStringLiteral("Jovens"));

        // Moving to the other open month shows its balance; empty amounts count as 0.
        tab->TbCaixaFech->next();
        // TbDepSal is not opened again here; moving the cursor of TbCaixaFech is enough to change
        // its rows.
        QCOMPARE(tab->TbDepSal->recordCount(), 1);
        QCOMPARE(tab->TbDepSal->asInt(QStringLiteral("CdPeriodo")), periodOf(2024, 2));
        QCOMPARE(tab->TbDepSal->asDouble(QStringLiteral("Saldo_Fim")), 7.5);
    }

    void oneBalanceRowPerDepartmentAndPeriod() {
        const QString balance = QStringLiteral(
            "INSERT INTO DepartSaldo (CdPeriodo, CdDepart, SaldoIni) VALUES (?, ?, 0)");
        // Rows that share only the period or only the department are allowed: (291, 1), (291, 2)
        // and (292, 1) all go in. Only the pair must be unique.
        db().exec(balance, {periodOf(2024, 3), 1});
        db().exec(balance, {periodOf(2024, 3), 2});
        db().exec(balance, {periodOf(2024, 4), 1});
        // A second workstation writing the same department and period is refused.
        QVERIFY_THROWS_EXCEPTION(DbError, db().exec(balance, {periodOf(2024, 3), 1}));
        openPeriod(periodOf(2024, 3), 3);
        // The same rule for CaixaFech: a period can have one row only.
        QVERIFY_THROWS_EXCEPTION(DbError, openPeriod(periodOf(2024, 3), 3));
        // The refused inserts must have left nothing behind.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM DepartSaldo")), 3);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CaixaFech")), 1);
    }

    // The open period is February 2024 in each case. Today is moved to the nearest day inside it,
    // so 20 January gives 1 February and 2 April gives 29 February. The invalid QDate() stands for
    // no date at all.
    void newDebitIsDatedInsideTheOpenPeriod_data() {
        QTest::addColumn<bool>("autoData");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("before the period") << true << QDate(2024, 1, 20) << QDate(2024, 2, 1);
        QTest::newRow("inside the period") << true << QDate(2024, 2, 14) << QDate(2024, 2, 14);
        QTest::newRow("after the period") << true << QDate(2024, 4, 2) << QDate(2024, 2, 29);
        QTest::newRow("Auto Data off") << false << QDate(2024, 2, 14) << QDate();
    }
    void newDebitIsDatedInsideTheOpenPeriod() {
        QFETCH(bool, autoData);
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        openPeriod(periodOf(2024, 2), 2);
        // Read again before the debit is added, because the new row takes its date limits and
        // reference month from the open period.
        tab->TbCaixaFech->open();
        tab->autoData = autoData;
        // Replaces the module's clock with the day from the data row, so the result does not
        // depend on when the test runs.
        tab->today = [today] { return today; };

        tab->TbDebi->open();
        tab->TbDebi->append();
        // The defaults are filled in by append() alone, before anything is posted. An empty Data
        // converts to an invalid date, which equals the expected QDate().
        QCOMPARE(tab->TbDebi->value(QStringLiteral("Data")).toDate(), expected);
        // The reference month follows the open period in all four cases, also with Auto Data off
        // or today in another month.
        QCOMPARE(tab->TbDebi->text(QStringLiteral("MesRef")), QStringLiteral("02/2024"));
        // Compared as a QVariant, so that a NULL does not pass for false.
        QCOMPARE(tab->TbDebi->value(QStringLiteral("Baixa")), QVariant(false));
        QCOMPARE(tab->TbDebi->fieldInfo(QStringLiteral("MesRef"))->editMask,
                 QStringLiteral("!00/0000;1;_"));
        tab->TbDebi->cancel();
    }

    void newDonorIsActiveAndNamesSortInPortugueseOrder() {
        for (const char* name : {"Bruno", "Fábio", "Érica", "ana", "Álvaro"})
            db().exec(QStringLiteral("INSERT INTO Doador (Nome, Ativo) VALUES (?, ?)"),
                      {QString::fromUtf8(name), true});
        // Both lists, from the engine's kept folded name.
        const QStringList portuguese = {"Álvaro", "ana", "Bruno", "Érica", "Fábio"};
        tab->TbDoador->open();
        QCOMPARE(column(*tab->TbDoador, QStringLiteral("Nome")), portuguese);
        tab->TbDoadorNome->open();
        QCOMPARE(column(*tab->TbDoadorNome, QStringLiteral("Nome")), portuguese);

        // A donor renamed takes its new place.
        QVERIFY(tab->TbDoador->locate(QStringLiteral("Nome"), QStringLiteral("Bruno")));
        tab->TbDoador->edit();
        tab->TbDoador->setValue(QStringLiteral("Nome"), QStringLiteral("Élcio"));
        tab->TbDoador->post();
        QCOMPARE(db().scalar(QStringLiteral("SELECT NomeFold FROM Doador WHERE Nome = ?"),
                             {QStringLiteral("Élcio")})
                     .toString(),
                 QStringLiteral("elcio"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Doador WHERE NomeFold = ?"),
                       {QStringLiteral("bruno")}),
                 0);
        const QStringList renamed = {"Álvaro", "ana", "Élcio", "Érica", "Fábio"};
        tab->TbDoador->open();
        QCOMPARE(column(*tab->TbDoador, QStringLiteral("Nome")), renamed);
        tab->TbDoadorNome->open();
        QCOMPARE(column(*tab->TbDoadorNome, QStringLiteral("Nome")), renamed);

        // A donor needs a name; a new one is active.
        tab->TbDoador->append();
        QCOMPARE(tab->TbDoador->value(QStringLiteral("Ativo")), QVariant(true));
        try {
            tab->TbDoador->post();
            QFAIL("a donor without a name was saved");
        } catch (const RuleError& e) {
            QCOMPARE(e.field(), QStringLiteral("Nome"));
        }
        tab->TbDoador->setValue(QStringLiteral("Nome"), QStringLiteral("Carla"));
        tab->TbDoador->post();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Doador WHERE Nome = ? AND Ativo = ?"),
                       {QStringLiteral("Carla"), true}),
                 1);

        tab->TbDepart->open();
        tab->TbDepart->append();
        QCOMPARE(tab->TbDepart->value(QStringLiteral("Ativo")), QVariant(true));
        tab->TbDepart->cancel();
    }
};

// Runs under a QCoreApplication, so the tests need no display. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TreasuryDatabaseTest)
#include "treasury_database_test.moc"
