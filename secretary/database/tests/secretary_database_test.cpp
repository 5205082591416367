#include "database/membership_schema.h"
#include "database/step12_name_fold.h"
#include "database/tab.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "data/phone_columns.h"
#include "data/testing/test_database.h"

#include <QDate>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <memory>

namespace {

// Every table of the membership file, named independently of the schema code
// so that a table left out of it is noticed.
const QStringList kTables = {
    "Orvel", "Membros", "FuncEclesMem", "FamiliaExtra", "Bairro", "Cidade", "Ceps", "EstadoCivil",
    "Sexo", "Profissao", "NivelEscolar", "Nacionalidade", "Sangue", "Congreg", "Admissao",
    "Remocao", "SituEclesia1", "SituEclesia2", "FuncEcles1", "FuncEcles2", "Credencial",
    "Parentesco", "FaixaEtaria", "Religiao", "VisitaSitu", "ContatosAtiv", "CelulaTipo",
    "CelulaChamada", "EscolaTipo", "EscolaChamada", "LoginAcesso", "Acesso", "CelulaLider",
    "CelulaMembros", "CelulaAmigos", "CelulaDataReu", "CelulaPresMem", "CelulaPresAmig",
    "EscolaLider", "EscolaMembros", "EscolaAmigos", "EscolaDataReu", "EscolaPresMem",
    "EscolaPresAmig", "Agenda", "Atas", "AtasVoto", "Contatos", "Documento", "Igrejas",
    "AgendaContato", "RedeSocial",
    // Letters, events and commemorative dates.
    "CartaAniver", "CartaApresen", "CartaConvite", "CartaEnvioTrans", "CartaPedidoTrans", "Evento",
    "Comemoracao", "Patrimonio", "Visita", "VisitaAtiv", "Aconselhamento", "PresencaCulto",
    // Counselling keys and failed logins.
    "ChaveAconselhamento", "LoginFalha",
    // The history of changes.
    "HistAlteracao"};

// Points ORVEL_INI at a settings file for the given connection while it lives.
class ProgramIni {
public:
    // Writes the keys that belong to the engine in use: a file for SQLite, or host, port, name and
    // user for PostgreSQL.
    explicit ProgramIni(const ConnectionSettings& cs) {
        path_ = dir_.filePath(QStringLiteral("Orvel.ini"));
        QSettings s(path_, QSettings::IniFormat);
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
        s.endGroup();
        // The file must be on disk before the variable names it, because the program reads it
        // through a settings object of its own.
        s.sync();
        qputenv("ORVEL_INI", path_.toUtf8());
    }
    // Removes the variable, so a later test does not look for a file that vanished along with the
    // temporary folder.
    ~ProgramIni() { qunsetenv("ORVEL_INI"); }
    QString path() const { return path_; }

private:
    // Owns the folder and deletes it with this object, so the settings file lasts exactly as long
    // as the ProgramIni.
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace

class SecretaryDatabaseTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Declared after tdb and therefore destroyed before it, as TTab needs its database to outlive
    // it.
    std::unique_ptr<TTab> tab;

    Database& db() { return tab->db(); }
    // Binds params to the question marks in order. A null result would read as 0.
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    // Returns the new row's value in the column `key`, so a test can link rows without assuming
    // which code the engine gave.
    QVariant insert(const QString& sql, const QVariantList& params,
                    const QString& key = QStringLiteral("Cod")) {
        return db().insertReturning(sql, params, key);
    }

private slots:
    // "(48) 99999-1111" fits every phone column, also in a database made
    // before the columns were widened.
    void phoneColumnsHoldAMobileWithAreaCode() {
        int phones = 0;
        for (const TableDef& t : membershipSchema().tables())
            for (const ColumnDef& c : t.columns)
                if (PhoneColumns::isPhone(c.name)) {
                    ++phones;
                    QVERIFY2(c.size >= 15, qPrintable(t.name + "." + c.name));
                }
        QVERIFY(phones >= 20);
        if (db().engine() == Engine::PostgreSQL)
            db().exec(QStringLiteral("ALTER TABLE Orvel ALTER COLUMN FonePst TYPE VARCHAR(12)"));
        // The step that widens them, run again on the narrowed column.
        PhoneColumns::widen(db());
        const QString mobile = QStringLiteral("(48) 99999-1111");
        db().exec(QStringLiteral("UPDATE Orvel SET FonePst = ?, CelularPst = ?"), {mobile, mobile});
        QCOMPARE(db().scalar(QStringLiteral("SELECT FonePst FROM Orvel")).toString(), mobile);
        QCOMPARE(tab->TbOrvel->fieldInfo(QStringLiteral("FonePst"))->size, PhoneColumns::kSize);
    }

    // The old module is released before tdb.open() runs. With the assignment alone, the new module
    // would be built while the old one was still there.
    void init() {
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
    }
    void cleanup() { tab.reset(); }

    void everyTableExistsWithItsColumns() {
        QCOMPARE(membershipSchema().tables().size(), kTables.size());
        for (const QString& table : kTables) {
            const TableDef* def = membershipSchema().table(table);
            QVERIFY2(def, qPrintable(table + " is missing from the schema"));
            QVERIFY2(db().tableExists(table), qPrintable(table + " was not created"));
            QStringList cols;
            for (const ColumnDef& c : def->columns)
                cols << c.name;
            // Throws with the engine's text when a column is missing.
            db().exec(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(cols.join(", "), table));
        }
        QCOMPARE(schemaVersion(db()), membershipMigrations().last().version);
    }

    // The position of a name in its list is the code expected for it, so the order matters:
    // Feminino, second in its list, must have code 2. Other tests and the lookups rely on these
    // codes.
    void deliveredRegisters_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("names");  // in code order, from 1
        QTest::newRow("sexes") << "Sexo" << QStringList{"Masculino", "Feminino"};
        QTest::newRow("main situations")
            << "SituEclesia1" << QStringList{"Membros", "Crianças", "Frequentadores", "Removidos"};
        QTest::newRow("cell roll-call marks") << "CelulaChamada" << QStringList{"P", "F", "J"};
        QTest::newRow("class roll-call marks") << "EscolaChamada" << QStringList{"P", "F", "J"};
        QTest::newRow("congregation of new members") << "Congreg" << QStringList{"Sede"};
        QTest::newRow("main function of new members") << "FuncEcles1" << QStringList{"Membro"};
        QTest::newRow("blood types")
            << "Sangue" << QStringList{"A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-"};
        QTest::newRow("age bands")
            << "FaixaEtaria"
            << QStringList{"Crianças", "Adolescentes", "Jovens", "Adultos", "Terceira Idade"};
        QTest::newRow("marital states")
            << "EstadoCivil"
            << QStringList{"Solteiro(a)", "Casado(a)", "Divorciado(a)", "Viúvo(a)", "Separado(a)"};
        // An empty list asks for a table without rows.
        QTest::newRow("users: none") << "LoginAcesso" << QStringList{};
        QTest::newRow("members: none") << "Membros" << QStringList{};
        QTest::newRow("neighbourhoods: none") << "Bairro" << QStringList{};
    }
    void deliveredRegisters() {
        QFETCH(QString, table);
        QFETCH(QStringList, names);
        // The key of Membros is Registro, while the other tables here use Cod. ORDER BY 1 sorts by
        // that first column, whichever it is.
        QSqlQuery q = db().exec(QStringLiteral("SELECT %1, Nome FROM %2 ORDER BY 1")
                                    .arg(table == "Membros" ? "Registro" : "Cod", table));
        QStringList found;
        int code = 0;
        while (q.next()) {
            // Codes must run 1, 2, 3 without a gap. A missing row in the middle fails here, a
            // missing one at the end in the comparison of the names.
            QCOMPARE(q.value(0).toInt(), ++code);
            found << q.value(1).toString();
        }
        QCOMPARE(found, names);
    }

    // The settings table holds exactly one row from the start, and saving must change that row and
    // not add another.
    void settingsRowIsOpenAndSavesByKey() {
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Orvel")), 1);
        Dataset& orvel = *tab->TbOrvel;
        QVERIFY(orvel.isOpen());
        QCOMPARE(orvel.recordCount(), 1);
        QVERIFY(orvel.isNull(QStringLiteral("Igreja")));

        orvel.setValue(QStringLiteral("Pastor"), QStringLiteral("Pr. João Batista"));
        orvel.setValue(QStringLiteral("CNPJ"), QStringLiteral("12.345.678/0001-90"));
        orvel.post();
        // Closing and opening again makes the values come from the database and not from the
        // dataset's memory.
        orvel.close();
        orvel.open();
        QCOMPARE(orvel.text(QStringLiteral("Pastor")), QStringLiteral("Pr. João Batista"));
        QCOMPARE(orvel.text(QStringLiteral("CNPJ")), QStringLiteral("12.345.678/0001-90"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Orvel")), 1);
    }

    void memberRequiresNameSexAndSituation_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("shown");  // never the column's name
        QTest::newRow("name") << "Nome"
                              << "Nome";
        QTest::newRow("sex") << "CdSexo"
                             << "Sexo";
        QTest::newRow("main situation") << "CdSituEcl1"
                                        << "Situação Eclesiástica 1";
    }
    void memberRequiresNameSexAndSituation() {
        QFETCH(QString, missing);
        Dataset& m = *tab->TbMembros;
        m.open();
        m.append();
        const QList<QPair<QString, QVariant>> values = {
            {"Nome", "Maria"}, {"CdSexo", 2}, {"CdSituEcl1", 1}};
        for (const auto& [field, value] : values)
            if (field != missing)
                m.setValue(field, value);
        try {
            m.post();
            QFAIL("a member was saved without a required field");
        } catch (const RuleError& e) {
            QCOMPARE(e.field(), missing);
            QFETCH(QString, shown);
            QCOMPARE(e.message(), QStringLiteral("O campo '%1' deve ser preenchido.").arg(shown));
        }
        QVERIFY(m.isEditing());
        m.cancel();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Membros")), 0);
    }

    // Saves one member with codes, dates, long texts and flags, reads it back through a new
    // opening of the table, and then checks that a lookup follows a change in its register.
    void memberValuesAndLookupsReadBack() {
        const QVariant bairro =
            insert(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"), {"Centro"});
        const QVariant cidade =
            insert(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"), {"Recife", "PE"});
        // Two cities with different states, because the home and birth lookups read the same
        // register; if their keys were mixed up, the names would come out swapped.
        const QVariant natal =
            insert(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"), {"Natal", "RN"});
        const QVariant remocao =
            insert(QStringLiteral("INSERT INTO Remocao (Nome) VALUES (?)"), {"Mudança"});

        Dataset& m = *tab->TbMembros;
        m.open();
        m.append();
        m.setValue(QStringLiteral("Nome"), QStringLiteral("Zélia Araújo"));
        m.setValue(QStringLiteral("CdSexo"), 2);
        m.setValue(QStringLiteral("CdSituEcl1"), 4);
        m.setValue(QStringLiteral("CdEstadoCivil"), 2);
        m.setValue(QStringLiteral("CdBairro"), bairro);
        m.setValue(QStringLiteral("CdCidade"), cidade);
        m.setValue(QStringLiteral("CdCidadeNasc"), natal);
        m.setValue(QStringLiteral("CdRem"), remocao);
        // Code 7 is the seventh delivered blood type, O+, counted from A+ as 1.
        m.setValue(QStringLiteral("CdSangue"), 7);
        m.setValue(QStringLiteral("CdProfissao"), 99);  // no such row
        m.setValue(QStringLiteral("DataNascimento"), QDate(1980, 3, 5));
        // The text has the month first, so 5 March is 03/05.
        m.setValue(QStringLiteral("DiaAniv"), QStringLiteral("03/05"));
        // A 16-bit column holds at most 32767, so this value comes back whole only from a wider
        // one.
        m.setValue(QStringLiteral("CdFamilia"), 70000);  // 32-bit
        // A memo has no such width as Conjuge below: the 3000 characters must all come back, while
        // the 60 of Conjuge come back as 50.
        m.setValue(QStringLiteral("Historico"), QString(3000, QLatin1Char('h')));
        // Texts longer than their column are cut at its width.
        m.setValue(QStringLiteral("Conjuge"), QString(60, QLatin1Char('c')));
        m.setValue(QStringLiteral("Ativo"), false);
        m.post();
        const QVariant registro = m.value(QStringLiteral("Registro"));
        // The key was not set above, so the engine gave it and post() brought it back into the
        // row.
        QVERIFY(registro.toInt() > 0);

        // Through a fresh read of the table.
        m.close();
        m.open();
        QVERIFY(m.locate(QStringLiteral("Registro"), registro));
        QCOMPARE(m.text(QStringLiteral("Se_xo")), QStringLiteral("Feminino"));
        QCOMPARE(m.text(QStringLiteral("Situ_Ecles1")), QStringLiteral("Removidos"));
        QCOMPARE(m.text(QStringLiteral("Estado_Civil")), QStringLiteral("Casado(a)"));
        QCOMPARE(m.text(QStringLiteral("Bair_ro")), QStringLiteral("Centro"));
        QCOMPARE(m.text(QStringLiteral("Cida_de")), QStringLiteral("Recife"));
        QCOMPARE(m.text(QStringLiteral("UF_Cid")), QStringLiteral("PE"));
        QCOMPARE(m.text(QStringLiteral("Cid_Nasc")), QStringLiteral("Natal"));
        QCOMPARE(m.text(QStringLiteral("UF_Nasc")), QStringLiteral("RN"));
        QCOMPARE(m.text(QStringLiteral("Mot_Remocao")), QStringLiteral("Mudança"));
        QCOMPARE(m.text(QStringLiteral("San_gue")), QStringLiteral("O+"));
        // A code without a matching row and a code that was never set both show as empty text:
        // CdProfissao is 99 here, and CdSituEcl2 was left out.
        QCOMPARE(m.text(QStringLiteral("Poris_sao")), QString());
        QCOMPARE(m.text(QStringLiteral("Situ_Ecles2")), QString());
        QCOMPARE(m.value(QStringLiteral("DataNascimento")).toDate(), QDate(1980, 3, 5));
        // A date that was not given reads back as a null date, not as some default day.
        QVERIFY(m.value(QStringLiteral("DataCasamento")).toDate().isNull());
        QCOMPARE(m.asInt(QStringLiteral("CdFamilia")), 70000);
        QCOMPARE(m.text(QStringLiteral("Historico")).size(), 3000);
        QCOMPARE(m.text(QStringLiteral("Conjuge")).size(), 50);
        QCOMPARE(m.asBool(QStringLiteral("Ativo")), false);
        QCOMPARE(m.asBool(QStringLiteral("LiderFamilia")), false);  // written without: False

        // A name added to a register shows at once in the member's lookup.
        tab->TbProfissao->open();
        tab->TbProfissao->append();
        tab->TbProfissao->setValue(QStringLiteral("Nome"), QStringLiteral("Professora"));
        tab->TbProfissao->post();
        // The dataset m still stands on the member found by locate(). It is neither closed nor
        // opened again before the lookup is read, so the lookup must notice the new profession by
        // itself.
        m.setValue(QStringLiteral("CdProfissao"), tab->TbProfissao->value(QStringLiteral("Cod")));
        m.post();
        QCOMPARE(m.text(QStringLiteral("Poris_sao")), QStringLiteral("Professora"));
    }

    // The key of this table is the typed code itself, not a number given by the engine.
    void postalCodesAreKeyedByTheCode() {
        const QVariant bairro =
            insert(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"), {"Sé"});
        const QVariant cidade = insert(
            QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"), {"São Paulo", "SP"});
        Dataset& ceps = *tab->TbCeps;
        ceps.open();
        QCOMPARE(ceps.fieldInfo(QStringLiteral("Cep"))->editMask, QStringLiteral("99999-999;1;_"));
        ceps.append();
        ceps.setValue(QStringLiteral("Cep"), QStringLiteral("01001-000"));
        ceps.setValue(QStringLiteral("Nome"), QStringLiteral("Praça da Sé"));
        ceps.setValue(QStringLiteral("CdBairro"), bairro);
        ceps.setValue(QStringLiteral("CdCidade"), cidade);
        ceps.post();
        // The second post() must find the saved row again by its text key. The query below asks
        // for the code and the new remark together, so it counts 1 only if that same row was
        // updated.
        ceps.setValue(QStringLiteral("Obs"), QStringLiteral("lado ímpar"));
        ceps.post();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Ceps WHERE Cep = ? AND Obs = ?"),
                       {QStringLiteral("01001-000"), QStringLiteral("lado ímpar")}),
                 1);
        QCOMPARE(ceps.text(QStringLiteral("Bair_ro")), QStringLiteral("Sé"));
        QCOMPARE(ceps.text(QStringLiteral("Ci_dade")), QStringLiteral("São Paulo"));
        QCOMPARE(ceps.text(QStringLiteral("U_F")), QStringLiteral("SP"));
    }

    // The codes 7 and 3 are set before post(), and the rows must be stored under them and not
    // under numbers of the engine's choosing.
    void rowsKeyedByCodesOfTheirOwn() {
        // Cell types and cell friends carry codes that their screens give.
        Dataset& tipo = *tab->TbCelulaTipo;
        tipo.open();
        tipo.append();
        tipo.setValue(QStringLiteral("Cod"), 7);
        tipo.setValue(QStringLiteral("Nome"), QStringLiteral("Jovens"));
        tipo.post();
        // Changes the row just inserted without reading it again, so the update has to use the
        // code the test gave.
        tipo.setValue(QStringLiteral("Nome"), QStringLiteral("Casais"));
        tipo.post();
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT Nome FROM CelulaTipo WHERE Cod = 7")).toString(),
            QStringLiteral("Casais"));

        Dataset& amigos = *tab->TbCelulaAmigos;
        amigos.open();
        amigos.append();
        amigos.setValue(QStringLiteral("Cod"), 3);
        amigos.setValue(QStringLiteral("CdCelula"), 1);
        amigos.setValue(QStringLiteral("Nome"), QStringLiteral("Rui"));
        amigos.post();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CelulaAmigos WHERE Cod = 3")), 1);

        // Meetings keep their hour; the agenda keeps a time of day.
        const QDateTime meeting(QDate(2025, 6, 12), QTime(19, 30));
        tab->TbCelulaDataReu->open();
        tab->TbCelulaDataReu->append();
        tab->TbCelulaDataReu->setValue(QStringLiteral("CdCelula"), 1);
        tab->TbCelulaDataReu->setValue(QStringLiteral("Data"), meeting);
        tab->TbCelulaDataReu->post();
        // Opened again so the value comes from the database; a column that kept only the date
        // would lose the 19:30.
        tab->TbCelulaDataReu->close();
        tab->TbCelulaDataReu->open();
        QCOMPARE(tab->TbCelulaDataReu->value(QStringLiteral("Data")).toDateTime(), meeting);

        db().exec(QStringLiteral("INSERT INTO Agenda (Data, Hora, Atividade) VALUES (?, ?, ?)"),
                  {QDate(2025, 6, 13), QTime(8, 5), QStringLiteral("Visita")});
        tab->TbAgenda->open();
        // The leading zero comes from the format HH:mm that TTab sets on Hora. Realizado was left
        // out of the INSERT and must read as false.
        QCOMPARE(tab->TbAgenda->displayText(QStringLiteral("Hora")), QStringLiteral("08:05"));
        QCOMPARE(tab->TbAgenda->asBool(QStringLiteral("Realizado")), false);
    }

    // Follows one register through three states: no screen, a living screen and a destroyed one.
    // The counter shows in which of them the callback ran.
    void newRegisterRowFocusesItsScreenWhileItLives() {
        int focused = 0;
        Dataset* bairro = tab->TbBairro;
        bairro->open();
        // No screen: a new row starts as usual.
        bairro->append();
        QCOMPARE(focused, 0);
        // Each trial row is cancelled so the next append() starts afresh, and only the last one is
        // saved for the count below.
        bairro->cancel();

        auto screen = std::make_unique<QObject>();
        QVERIFY(tab->setInsertFocus(bairro, screen.get(), [&focused] { ++focused; }));
        bairro->append();
        QCOMPARE(focused, 1);
        bairro->cancel();

        // Destroying the screen is all that happens here; nobody unregisters the callback. The
        // counter must stay at 1, and the row must still be usable and saved.
        screen.reset();
        bairro->append();
        QCOMPARE(focused, 1);
        bairro->setValue(QStringLiteral("Nome"), QStringLiteral("Boa Vista"));
        bairro->post();
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Bairro")), 1);

        // Only the registers whose screens ask for it.
        QObject other;
        QVERIFY(tab->setInsertFocus(tab->TbIgrejas, &other, [] {}));
        // TbProfissao is a register too, but not one of those TTab prepared, so the call is
        // refused.
        QVERIFY(!tab->setInsertFocus(tab->TbProfissao, &other, [] {}));
    }

    // 40,000 members in families of four, each family with a relative who is
    // no member: the leaders' numbers pass 32767 and every link keeps them.
    void aLargeMembershipKeepsEveryFamily() {
        const int members = 40000;
        const QString series = db().engine() == Engine::PostgreSQL
                                   ? QStringLiteral("generate_series(1, %1) AS s(n)")
                                   : QStringLiteral(
                                         "(WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL "
                                         "SELECT n + 1 FROM s WHERE n < %1) SELECT n "
                                         "FROM s) AS s");
        Transaction t(db());
        db().exec(QStringLiteral("INSERT INTO Membros (Registro, Nome, CdSexo, CdSituEcl1, Ativo, "
                                 "LiderFamilia, CdFamilia) SELECT n, 'Membro ' || n, 1, 1, ?, "
                                 "n % 4 = 1, n - (n - 1) % 4 FROM ") +
                      series.arg(members),
                  {true});
        db().exec(QStringLiteral("INSERT INTO FamiliaExtra (CdFamilia, Nome) SELECT n, 'Parente "
                                 "' || n FROM ") +
                  series.arg(members) + QStringLiteral(" WHERE n % 4 = 1"));
        db().exec(QStringLiteral("INSERT INTO FuncEclesMem (CdMembro, CdFuncEcles1) VALUES (?, 1)"),
                  {members});
        db().exec(
            QStringLiteral("INSERT INTO LoginAcesso (CdMembro, Usuario) VALUES (?, 'ultimo')"),
            {members});
        db().exec(QStringLiteral("INSERT INTO RedeSocial (CdMembro, Nome) VALUES (?, 'blog')"),
                  {members});
        t.commit();

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Membros")), members);
        const QString lastLeader = QStringLiteral("SELECT max(CdFamilia) FROM FamiliaExtra");
        QCOMPARE(count(lastLeader), members - 3);
        // Every relative beyond the old limit is found through its leader.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM FamiliaExtra F JOIN Membros M ON "
                                      "M.Registro = F.CdFamilia AND M.LiderFamilia = ? WHERE "
                                      "F.CdFamilia > 32767"),
                       {true}),
                 1808);  // the leaders 32769, 32773, ..., 39997
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Membros WHERE CdFamilia = ?"),
                       {members - 3}),
                 4);
        for (const QString& table : {QStringLiteral("FuncEclesMem"), QStringLiteral("LoginAcesso"),
                                     QStringLiteral("RedeSocial")})
            QCOMPARE(count(QStringLiteral("SELECT max(CdMembro) FROM ") + table), members);
        QCOMPARE(membershipSchema()
                     .table(QStringLiteral("FamiliaExtra"))
                     ->column(QStringLiteral("CdFamilia"))
                     ->type,
                 ColType::Int32);
    }

    void startingAgainUpgradesInsteadOfRecreating() {
        const ConnectionSettings cs = tdb.settings();
        tab.reset();
        ProgramIni ini(cs);
        {
            TTab first;
            first.DataModuleCreate(TTab::programSettings());
            QVERIFY(first.TbOrvel->isOpen());
            first.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?"),
                            {QStringLiteral("Igreja Esperança")});
            first.db().exec(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"),
                            {QStringLiteral("Centro")});
        }
        TTab second;
        second.DataModuleCreate(TTab::programSettings());
        QCOMPARE(schemaVersion(second.db()), membershipMigrations().last().version);
        QCOMPARE(second.TbOrvel->text(QStringLiteral("Igreja")),
                 QStringLiteral("Igreja Esperança"));
        QCOMPARE(second.db().scalar(QStringLiteral("SELECT count(*) FROM Bairro")).toInt(), 1);
        QCOMPARE(second.db().scalar(QStringLiteral("SELECT count(*) FROM Sexo")).toInt(), 2);
        QCOMPARE(second.db().scalar(QStringLiteral("SELECT count(*) FROM Orvel")).toInt(), 1);
    }

    // A server whose folding changed: the members' kept folded names are
    // folded again by the upgrade.
    void upgradingFoldsTheKeptMemberNamesAgain() {
        if (db().engine() != Engine::PostgreSQL)
            QSKIP("SQLite keeps no folded names");
        // The folding of an older program: lower case only.
        db().exec(
            QStringLiteral("CREATE OR REPLACE FUNCTION zv_fold(text) RETURNS text AS "
                           "$$ SELECT lower($1) $$ LANGUAGE sql IMMUTABLE STRICT"));
        insert(QStringLiteral("INSERT INTO Membros (Nome, CdSexo, CdSituEcl1) VALUES (?, 1, 1)"),
               {QStringLiteral("ŸVONNE ŁUKASZ STRAẞE")}, QStringLiteral("Registro"));
        QCOMPARE(db().scalar(QStringLiteral("SELECT NomeFold FROM Membros")).toString(),
                 QStringLiteral("ÿvonne łukasz straße"));
        // The next start puts the present folding back, then the step runs.
        Database again;
        again.open(tdb.settings(), false);
        {
            Transaction t(again);
            step12::apply(again);
            t.commit();
        }
        QCOMPARE(again.scalar(QStringLiteral("SELECT NomeFold FROM Membros")).toString(),
                 QStringLiteral("yvonne lukasz strasse"));
    }

    // A failed start must name the database in its error, leave the connection closed and, for
    // SQLite, leave the file's content untouched.
    void aDatabaseThatCannotBeOpenedIsNamedAndLeftAlone() {
        tab.reset();
        QTemporaryDir dir;
        ConnectionSettings cs;
        QString named;
        // The failure differs by engine. A missing SQLite file would simply be created, so a file
        // with ordinary text is used; on PostgreSQL a database name that does not exist is enough.
        if (TestDatabase::engineUnderTest() == Engine::SQLite) {
            cs.engine = Engine::SQLite;
            cs.sqliteFile = dir.filePath(QStringLiteral("bd_Orvel.db"));
            QFile junk(cs.sqliteFile);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("isto não é um banco de dados, é uma carta qualquer");
            junk.close();
            named = cs.sqliteFile;
        } else {
            // Only the database name changes. The server and user still work, so the error is
            // about the database.
            cs = tdb.settings();
            cs.database = QStringLiteral("zv_no_such_database");
            named = cs.database;
        }
        ProgramIni ini(cs);
        TTab failing;
        try {
            failing.DataModuleCreate(TTab::programSettings());
            QFAIL("a database that cannot be opened was accepted");
        } catch (const DbError& e) {
            // The error must contain the file path or the database name, so the user can tell
            // which one failed.
            QVERIFY2(e.text().contains(named), qPrintable(e.text()));
        }
        QVERIFY(!failing.db().isOpen());
        // Only SQLite has a file to look at. Its first words must still be there, which shows that
        // it was not overwritten with a new database.
        if (cs.engine == Engine::SQLite) {
            QFile junk(cs.sqliteFile);
            QVERIFY(junk.open(QIODevice::ReadOnly));
            QVERIFY(junk.readAll().startsWith("isto não é"));
        }
    }
};

// No window system is needed, since the screens in these tests are plain QObjects.
QTEST_GUILESS_MAIN(SecretaryDatabaseTest)
#include "secretary_database_test.moc"
