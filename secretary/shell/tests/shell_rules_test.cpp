#include "shell_fixture.h"

#include "shell/agenda_reminder.h"
#include "shell/church_lines.h"
#include "shell/church_settings_row.h"
#include "host/login_rules.h"
#include "host/secretary_church.h"
#include "shell/user_rules.h"

#include "data/app_settings.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/testing/ini_file.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTest>

class SecretaryShellRulesTest : public QObject {
    Q_OBJECT
    ShellFixture f;

    // A view of LoginAcesso as the "Login Acesso" screen keeps it.
    std::unique_ptr<Dataset> usersView() {
        // The view works on the fixture's database, so it must not outlive the test that asked for
        // it: cleanup() closes the data module afterwards. Callers keep it in a local variable,
        // which is gone by then.
        auto users = std::make_unique<Dataset>(f.db());
        users->setTable(QStringLiteral("LoginAcesso"));
        users->setOrder(QStringLiteral("Nome"));
        users->open();
        return users;
    }

    // Runs the action and passes only if it throws RuleError with exactly this message and field.
    // Other exception types are not caught here. The Qt macros return from this helper alone, so
    // after a failure the calling test still goes on with its next step.
    template <class Action>
    void expectRefusal(Action action, const QString& message, const QString& field) {
        try {
            action();
            QFAIL("the action was not refused");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.field(), field);
        }
    }

private slots:
    // Qt Test calls this before each test and also before each data row, so every row of a
    // table-driven test starts from a newly opened database and may insert the same users again.
    void init() { f.open(); }
    void cleanup() { f.close(); }

    // Names and passwords must match exactly: another letter case or a trailing blank is enough to
    // be refused. Each row is tried against the same set of users, which authentication() inserts.
    void authentication_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");  // the user let in; empty: refused
        QTest::newRow("right name and password") << "Ana"
                                                 << "s3nha"
                                                 << "Ana";
        QTest::newRow("name in other case") << "ana"
                                            << "s3nha"
                                            << "";
        QTest::newRow("name with a blank after it") << "Ana "
                                                    << "s3nha"
                                                    << "";
        QTest::newRow("wrong password") << "Ana"
                                        << "S3nha"
                                        << "";
        QTest::newRow("empty password") << "Ana"
                                        << ""
                                        << "";
        // The password is the right one for Bia, so the refusal can come only from her cleared
        // Ativo mark.
        QTest::newRow("inactive user") << "Bia"
                                       << "b1a"
                                       << "";
        QTest::newRow("accented name") << "Zélia"
                                       << "ção"
                                       << "Zélia";
        // The typed password is empty and the stored one is absent; the two must not count as a
        // match.
        QTest::newRow("user without a password") << "Sem"
                                                 << ""
                                                 << "";
        QTest::newRow("empty name") << ""
                                    << ""
                                    << "";
        // Two rows of one name: each password lets its own user in.
        QTest::newRow("same name, active row") << "Caio"
                                               << "novo"
                                               << "Caio";
        QTest::newRow("same name, inactive row") << "Caio"
                                                 << "velho"
                                                 << "";
    }
    void authentication() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        f.addUser(QStringLiteral("Ana"), QStringLiteral("s3nha"), true);
        f.addUser(QStringLiteral("Bia"), QStringLiteral("b1a"), false, false);
        f.addUser(QStringLiteral("Zélia"), QStringLiteral("ção"), false);
        f.addUser(QStringLiteral("Caio"), QStringLiteral("velho"), false, false);
        // The inactive Caio is inserted first and the active one second. A lookup that stopped at
        // the first row of that name would refuse "novo", so the Cod is kept to check which row
        // let the user in.
        const int caio = f.addUser(QStringLiteral("Caio"), QStringLiteral("novo"), false);
        // addUser() puts whatever password it gets through PasswordHash::make, so the row that has
        // no Senha value is inserted by hand.
        f.db().exec(QStringLiteral("INSERT INTO LoginAcesso (Usuario, Ativo) VALUES (?, ?)"),
                    {QStringLiteral("Sem"), true});

        const auto user = LoginRules::authenticate(f.db(), name, password);
        // A refusal gives an empty optional, turned here into a null QString, which compares equal
        // to the empty expected text.
        QCOMPARE(user ? user->usuario : QString(), expected);
        if (user && expected == QLatin1String("Ana"))
            QVERIFY(user->master);
        if (user && expected == QLatin1String("Caio"))
            QCOMPARE(user->cod, caio);
    }

    void passwordsAreStoredOnlyAsSaltedHashes() {
        auto users = usersView();
        UserRules::startNewUser(*users);
        users->setValue(UserField::User, QStringLiteral("Ana"));
        UserRules::saveUser(*users, QStringLiteral("segredo"));
        const int ana = users->asInt(QStringLiteral("Cod"));
        const QString first = f.userValue(ana, UserField::Password).toString();
        QVERIFY(first.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!first.contains(QLatin1String("segredo")));
        QVERIFY(LoginRules::authenticate(f.db(), QStringLiteral("Ana"), QStringLiteral("segredo")));

        // An empty password field leaves the stored hash as it is.
        users->setValue(UserField::Name, QStringLiteral("Ana Souza"));
        UserRules::saveUser(*users, QString());
        QCOMPARE(f.userValue(ana, UserField::Password).toString(), first);
        QCOMPARE(f.userValue(ana, UserField::Name).toString(), QStringLiteral("Ana Souza"));

        // The same password typed again gets a new salt.
        users->edit();
        UserRules::saveUser(*users, QStringLiteral("segredo"));
        const QString second = f.userValue(ana, UserField::Password).toString();
        QVERIFY(second != first);
        QVERIFY(LoginRules::authenticate(f.db(), QStringLiteral("Ana"), QStringLiteral("segredo")));

        // Longer than the edits allow: refused, nothing written.
        users->edit();
        expectRefusal([&] { UserRules::saveUser(*users, QString(13, QLatin1Char('x'))); },
                      QStringLiteral("A senha deve ter no máximo 12 caracteres!"),
                      UserField::Password);
        users->cancel();
        QCOMPARE(f.userValue(ana, UserField::Password).toString(), second);
    }

    // The values are column names, passed straight to setValue() as the mark to clear.
    void lastActiveAdministratorKeepsBothMarks_data() {
        QTest::addColumn<QString>("cleared");
        QTest::newRow("Master unchecked") << "Master";
        QTest::newRow("Ativo unchecked") << "Ativo";
    }
    // Clearing either mark of the only active administrator is undone by the save without an
    // exception. For "Ativo", Ana is briefly Master = true, Ativo = false in the view and ends
    // with both true again.
    void lastActiveAdministratorKeepsBothMarks() {
        QFETCH(QString, cleared);
        const int ana = f.addUser(QStringLiteral("Ana"), QStringLiteral("a"), true);
        // An inactive master and an ordinary user do not count.
        f.addUser(QStringLiteral("Bia"), QStringLiteral("b"), true, false);
        f.addUser(QStringLiteral("Caio"), QStringLiteral("c"), false);
        auto users = usersView();
        QVERIFY(users->locate(QStringLiteral("Cod"), ana));
        users->setValue(cleared, false);
        UserRules::saveUser(*users, QString());
        // Both the view and the database are checked: if the correction reached only the table,
        // the screen would go on showing the cleared mark.
        QVERIFY(users->asBool(UserField::Master));
        QVERIFY(users->asBool(UserField::Active));
        QVERIFY(f.userFlag(ana, UserField::Master));
        QVERIFY(f.userFlag(ana, UserField::Active));
    }

    // The same kind of change is allowed or undone depending on who is left. With Ana and Bia both
    // active masters, Bia may lose Master; that leaves Ana alone, so clearing her Active mark
    // afterwards has no effect.
    void anotherAdministratorMayLoseHisMarks() {
        const int ana = f.addUser(QStringLiteral("Ana"), QStringLiteral("a"), true);
        const int bia = f.addUser(QStringLiteral("Bia"), QStringLiteral("b"), true);
        auto users = usersView();
        QVERIFY(users->locate(QStringLiteral("Cod"), bia));
        users->setValue(UserField::Master, false);
        UserRules::saveUser(*users, QString());
        QVERIFY(!f.userFlag(bia, UserField::Master));
        // Taking away Master must not touch Active: Bia remains an ordinary user who can still log
        // in.
        QVERIFY(f.userFlag(bia, UserField::Active));
        QCOMPARE(UserRules::activeMasters(f.db()), QList<int>{ana});

        // Now Ana is the last one.
        QVERIFY(users->locate(QStringLiteral("Cod"), ana));
        users->setValue(UserField::Active, false);
        UserRules::saveUser(*users, QString());
        QVERIFY(f.userFlag(ana, UserField::Active));
    }

    // Ticking Master on an inactive user switches Active on as well. Ana is an active master
    // already, so Bia's change comes from this rule and not from the one protecting the last
    // administrator; the count goes from 1 to 2.
    void aMasterIsAlwaysActive() {
        f.addUser(QStringLiteral("Ana"), QStringLiteral("a"), true);
        const int bia = f.addUser(QStringLiteral("Bia"), QStringLiteral("b"), false, false);
        auto users = usersView();
        QVERIFY(users->locate(QStringLiteral("Cod"), bia));
        users->setValue(UserField::Master, true);
        UserRules::saveUser(*users, QString());
        QVERIFY(f.userFlag(bia, UserField::Active));
        QCOMPARE(UserRules::activeMasters(f.db()).size(), 2);
    }

    void newUsers() {
        // Without any active administrator a new user becomes one, whatever
        // was ticked.
        f.addUser(QStringLiteral("Velho"), QStringLiteral("v"), true, false);
        // Velho is a master but inactive, so he does not count and the database has no active
        // administrator at this point.
        auto users = usersView();
        UserRules::startNewUser(*users);
        // startNewUser() only proposes these marks in the view. The save decides again, which is
        // why both are unticked below and still come back as true.
        QVERIFY(users->asBool(UserField::Master));
        QVERIFY(users->asBool(UserField::Active));
        QVERIFY(!users->asBool(UserField::Pastor));
        users->setValue(UserField::Master, false);
        users->setValue(UserField::Active, false);
        UserRules::saveUser(*users, QString());
        const int first = users->asInt(QStringLiteral("Cod"));
        QVERIFY(f.userFlag(first, UserField::Master));
        QVERIFY(f.userFlag(first, UserField::Active));

        // With one, a new ordinary user stays ordinary; saved untouched it is
        // an active administrator.
        UserRules::startNewUser(*users);
        users->setValue(UserField::User, QStringLiteral("Comum"));
        // Only Master is unticked, so Active keeps the proposed value and is expected to be true
        // in the saved row.
        users->setValue(UserField::Master, false);
        UserRules::saveUser(*users, QStringLiteral("c"));
        const int ordinary = users->asInt(QStringLiteral("Cod"));
        QVERIFY(!f.userFlag(ordinary, UserField::Master));
        QVERIFY(f.userFlag(ordinary, UserField::Active));
        UserRules::startNewUser(*users);
        UserRules::saveUser(*users, QString());
        const int untouched = users->asInt(QStringLiteral("Cod"));
        QVERIFY(f.userFlag(untouched, UserField::Master));
        QVERIFY(f.userFlag(untouched, UserField::Active));
        QVERIFY(!f.userFlag(untouched, UserField::Pastor));
    }

    // A user marked as pastor has to point to a member. A missing CdMembro and the value 0 both
    // count as no choice and are refused with the same message.
    void aPastorNeedsAMember() {
        f.addUser(QStringLiteral("Ana"), QStringLiteral("a"), true);
        const int member = f.addMember(QStringLiteral("João"));
        auto users = usersView();
        UserRules::startNewUser(*users);
        users->setValue(UserField::User, QStringLiteral("Pr. João"));
        users->setValue(UserField::Pastor, true);
        expectRefusal([&] { UserRules::saveUser(*users, QStringLiteral("p")); },
                      QStringLiteral("Escolha o Pastor antes de continuar!"), UserField::Member);
        // The refused row stays in editing with what was typed, so the user can choose the member
        // and save again. The table still holds Ana alone, hence the count of 1.
        QVERIFY(users->isEditing());
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginAcesso")), 1);
        users->setValue(UserField::Member, 0);
        expectRefusal([&] { UserRules::saveUser(*users, QStringLiteral("p")); },
                      QStringLiteral("Escolha o Pastor antes de continuar!"), UserField::Member);

        // The same pending row is completed and saved here; a second startNewUser() is not needed.
        users->setValue(UserField::Member, member);
        UserRules::saveUser(*users, QStringLiteral("p"));
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginAcesso WHERE Pastor = ? AND "
                                        "CdMembro = ?"),
                         {true, member}),
                 1);
    }

    void firstMaster() {
        QVERIFY(FirstMaster::needed(f.db()));
        expectRefusal([&] { FirstMaster::create(f.db(), QStringLiteral("  "), {}, "x"); },
                      QStringLiteral("Informe o nome do usuário!"), UserField::User);
        expectRefusal([&] { FirstMaster::create(f.db(), QStringLiteral("Adm"), {}, {}); },
                      QStringLiteral("Informe a senha!"), UserField::Password);
        expectRefusal(
            [&] { FirstMaster::create(f.db(), QStringLiteral("Adm"), {}, QString(13, 'x')); },
            QStringLiteral("A senha deve ter no máximo 12 caracteres!"), UserField::Password);
        expectRefusal([&] { FirstMaster::create(f.db(), QStringLiteral("Adm"), {}, "123"); },
                      QStringLiteral("A senha deve ter no mínimo 4 caracteres!"),
                      UserField::Password);
        // The church's name comes in the same step: without it, no master either.
        const QList<QPair<QString, QString>> church = {{"Igreja", "Igreja Esperança"},
                                                       {"Endereco", "Rua A, 1"},
                                                       {"Bairro", "Centro"},
                                                       {"Cidade", "Campinas"},
                                                       {"Uf", "SP"},
                                                       {"Cep", "13010-000"}};
        QList<QPair<QString, QString>> unnamed = church;
        unnamed[0].second = QStringLiteral("   ");
        expectRefusal(
            [&] { FirstMaster::create(f.db(), QStringLiteral("Adm"), {}, "1234", unnamed); },
            QStringLiteral("Informe o nome da Igreja!"), QStringLiteral("Igreja"));
        QVERIFY(FirstMaster::needed(f.db()));
        QVERIFY(f.db().scalar("SELECT Igreja FROM Orvel").toString().isEmpty());

        FirstMaster::create(f.db(), QStringLiteral("Adm"), QStringLiteral("Administrador"),
                            QStringLiteral("1234"), church);
        QVERIFY(!FirstMaster::needed(f.db()));
        const auto user =
            LoginRules::authenticate(f.db(), QStringLiteral("Adm"), QStringLiteral("1234"));
        QVERIFY(user && user->master);
        QCOMPARE(user->nome, QStringLiteral("Administrador"));
        QSqlQuery row = f.db().exec(
            QStringLiteral("SELECT Igreja, Endereco, Bairro, Cidade, Uf, Cep FROM Orvel"));
        QVERIFY(row.next());
        for (int i = 0; i < church.size(); ++i)
            QCOMPARE(row.value(i).toString(), church.at(i).second);
        // Only once.
        expectRefusal([&] { FirstMaster::create(f.db(), QStringLiteral("Outro"), {}, "12345"); },
                      QStringLiteral("O usuário master já foi cadastrado."), UserField::User);
    }

    void firstMasterFromTheSettingsFile() {
        // The file has to be in place before programSettings() is called, and its path is used
        // again further down, so the object is kept for the whole test.
        const ScopedIniFile ini(
            "ORVEL_INI", QStringLiteral("Orvel.ini"),
            {{"FirstRun/MasterUser", "secretaria"}, {"FirstRun/MasterPassword", "123456"}});
        AppSettings settings = TTab::programSettings();
        QVERIFY(FirstMaster::createFromSettings(f.db(), settings));
        QVERIFY(LoginRules::authenticate(f.db(), QStringLiteral("secretaria"),
                                         QStringLiteral("123456")));
        // The password does not stay in the file.
        QSettings after(ini.path(), QSettings::IniFormat);
        // The keys are looked up in the file through a separate QSettings, not through the object
        // that was handed to createFromSettings().
        QVERIFY(!after.contains(QStringLiteral("FirstRun/MasterPassword")));
        QVERIFY(!after.contains(QStringLiteral("FirstRun/MasterUser")));
        // A later run with nothing in the file changes nothing.
        QVERIFY(!FirstMaster::createFromSettings(f.db(), settings));
        // The second call has two grounds for doing nothing, the removed keys and the master that
        // now exists; this test does not tell them apart.
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginAcesso")), 1);
    }

    // A task is due when it is not done and its date is at most three days ahead, that day
    // included. There is no limit backwards: a task 20 days overdue still reminds.
    void agendaReminder_data() {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<QVariant>("done");
        QTest::addColumn<bool>("reminds");
        QTest::newRow("undone, today + 3") << 3 << QVariant(false) << true;
        QTest::newRow("undone, today") << 0 << QVariant(false) << true;
        QTest::newRow("undone, overdue") << -20 << QVariant(false) << true;
        QTest::newRow("undone, today + 4") << 4 << QVariant(false) << false;
        QTest::newRow("done, today") << 0 << QVariant(true) << false;
        QTest::newRow("done, overdue") << -1 << QVariant(true) << false;
        // An invalid QVariant is stored as NULL, and a task with no mark counts as undone.
        QTest::newRow("never marked, today + 1") << 1 << QVariant() << true;
        // 99999 is not a date offset but a marker telling agendaReminder() to insert no task of
        // its own.
        QTest::newRow("no task") << 99999 << QVariant() << false;
    }
    void agendaReminder() {
        QFETCH(int, daysAhead);
        QFETCH(QVariant, done);
        QFETCH(bool, reminds);
        // The date is passed to the rule instead of being read from the clock, so the result does
        // not depend on the day of the run. Three days on is 2 March, still due; four days on is 3
        // March, not due.
        const QDate today(2025, 2, 27);  // today + 3 crosses into March
        // A done task of today and an undone one far ahead are always there.
        const QString task = QStringLiteral(
            "INSERT INTO Agenda (Data, Hora, Atividade, Realizado) VALUES (?, ?, ?, ?)");
        // Neither of these two rows may cause a reminder: one is due today but done, the other is
        // undone but falls on 29 March. A rule that checked only the mark or only the date would
        // fail the "no task" row.
        f.db().exec(task, {today, QTime(9, 0), QStringLiteral("Feito"), true});
        f.db().exec(task, {today.addDays(30), QTime(9, 0), QStringLiteral("Longe"), false});
        if (daysAhead != 99999)
            f.db().exec(task,
                        {today.addDays(daysAhead), QTime(20, 0), QStringLiteral("Culto"), done});
        Dataset view(f.db());
        // The Dataset gets no table or order here; prepareView() has to set it up before
        // hasDueTasks() looks through it.
        AgendaReminder::prepareView(view);
        QCOMPARE(AgendaReminder::hasDueTasks(view, today), reminds);
    }

    // Empty fields do not remove the separators around them. With no church data the city line is
    // just " - ", and the status line is two blanks followed by " - " twice.
    void churchLinesKeepTheirSeparators() {
        Dataset& orvel = *f.tab().TbOrvel;
        QCOMPARE(ChurchLines::mainCaption(orvel),
                 QStringLiteral("Orvel: Secretaria de Igreja .:.  - "));
        QCOMPARE(ChurchLines::statusLine(orvel), QStringLiteral("   -  - "));
        QCOMPARE(ChurchLines::cityLine(orvel), QStringLiteral(" - "));
        orvel.setValue(QStringLiteral("Igreja"), QStringLiteral("Igreja Esperança"));
        orvel.setValue(QStringLiteral("Bairro"), QStringLiteral("Boa Vista"));
        orvel.setValue(QStringLiteral("Cidade"), QStringLiteral("Recife"));
        orvel.setValue(QStringLiteral("Uf"), QStringLiteral("PE"));
        orvel.post();
        QCOMPARE(ChurchLines::mainCaption(orvel),
                 QStringLiteral("Orvel: Secretaria de Igreja .:. Igreja Esperança - Recife"));
        QCOMPARE(ChurchLines::statusLine(orvel),
                 QStringLiteral("  Igreja Esperança - Boa Vista - Recife"));
        QCOMPARE(ChurchLines::cityLine(orvel), QStringLiteral("Recife - PE"));
    }

    void reportHeadersTakeTheChurchFromItsRow() {
        // Each column gets a different value, including those the report header does not use, so a
        // field filled from the wrong column shows up in the comparisons.
        f.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?, Missao = ?, Endereco = ?, "
                                   "Bairro = ?, Cidade = ?, Uf = ?, Cep = ?, LogoLink = ?, "
                                   "LogoOrg = ?, IgrFone = ?, IgrMail = ?, IgrSite = ?, CNPJ = ?, "
                                   "FonePst = ? WHERE Cod = 1"),
                    {"Igreja Esperança", "Missão Nordeste", "Rua da Aurora, 45", "Boa Vista",
                     "Recife", "PE", "50050-000", "/igreja/logo.png", "/igreja/org.png",
                     "(81) 3222-1000", "secretaria@esperanca.org", "www.esperanca.org",
                     "12.345.678/0001-90", "81 9999-0000"});
        Dataset& orvel = *f.tab().TbOrvel;
        // The update went to the table by SQL while the data module held its own copy of the row,
        // so the dataset is read again before the identity is taken from it.
        orvel.refresh();
        const ChurchIdentity church = secretaryChurch(orvel);
        QCOMPARE(church.igreja, QStringLiteral("Igreja Esperança"));
        QCOMPARE(church.endereco, QStringLiteral("Rua da Aurora, 45"));
        QCOMPARE(church.bairro, QStringLiteral("Boa Vista"));
        QCOMPARE(church.cidade, QStringLiteral("Recife"));
        QCOMPARE(church.uf, QStringLiteral("PE"));
        QCOMPARE(church.cep, QStringLiteral("50050-000"));
        // The church's own logo, phone, mail and site, not the organisation's
        // logo or the pastor's phone.
        QCOMPARE(church.logoPath, QStringLiteral("/igreja/logo.png"));
        QCOMPARE(church.fone, QStringLiteral("(81) 3222-1000"));
        QCOMPARE(church.mail, QStringLiteral("secretaria@esperanca.org"));
        QCOMPARE(church.site, QStringLiteral("www.esperanca.org"));
        QCOMPARE(church.cnpj, QStringLiteral("12.345.678/0001-90"));

        // A row that is not open gives an empty church instead of failing.
        Dataset closed(f.db());
        // The table is set but open() is deliberately left out, which is the state being tested.
        closed.setTable(QStringLiteral("Orvel"));
        QVERIFY(secretaryChurch(closed).igreja.isEmpty());
    }

    // The first call copies the church from the settings into the row that has no name yet; the
    // second finds a name and returns false.
    void churchIdentityComesFromTheSettingsFileOnce() {
        const ScopedIniFile ini("ORVEL_INI", QStringLiteral("Orvel.ini"),
                                {{"Igreja/Igreja", "Igreja Batista da Paz"},
                                 {"Igreja/Cidade", "Olinda"},
                                 {"Igreja/Uf", "PEX"}});
        const AppSettings settings = TTab::programSettings();
        QVERIFY(ChurchSettingsRow::fillFromSettings(f.db(), settings));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT Igreja FROM Orvel")).toString(),
                 QStringLiteral("Igreja Batista da Paz"));
        // The file gives "PEX" but the row holds "PE": a state longer than two characters is cut
        // and does not make the whole fill fail.
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT Uf FROM Orvel")).toString(),
                 QStringLiteral("PE"));
        // Once the row has a name, the file no longer touches it.
        f.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?"), {QStringLiteral("Outra")});
        // The same settings object is passed again, so what differs from the first call is the
        // name now in the row.
        QVERIFY(!ChurchSettingsRow::fillFromSettings(f.db(), settings));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT Igreja FROM Orvel")).toString(),
                 QStringLiteral("Outra"));
    }
};

// This main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SecretaryShellRulesTest)
#include "shell_rules_test.moc"
