#include "access/login_guard.h"
#include "data/dataset.h"
#include "data/password_hash.h"
#include "shell/access_log.h"
#include "shell/gates.h"
#include "shell/login_rules.h"
#include "shell/system_init_rules.h"
#include "shell/user_rules.h"
#include "shell/user_store.h"
#include "shell_fixture.h"

#include <QtTest>

using Outcome = LoginRules::Outcome;

namespace {
// Leaves document, birth date and mother's name at their defaults. Callers keep the form in a
// named variable because addUser() and changeUser() can alter it: a master's salvar is turned on
// in the caller's copy.
UserForm userForm(const QString& name, const QString& password, bool master, bool salvar) {
    UserForm form;
    form.usuario = name;
    form.senha = password;
    form.master = master;
    form.salvar = salvar;
    return form;
}
}  // namespace

class ShellRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Reopening here is what lets tests expect exact counts, such as one row in Login or none in
    // Acesso. It also sets the hash cost back to Minimal if a test left it higher.
    void init() { f.open(); }

    void passwordHashesAreSaltedAndVerified();
    void aHashMadeAtFullCostStillVerifies();

    void loginRefusals_data();
    void loginRefusals();
    void loginWritesTheAccessRowAndSetsTheMode();
    void fifthPressEndsTheProgramEvenWhenRight();
    void wrongPasswordsLockTheNameAcrossRuns();

    void sessionLength_data();
    void sessionLength();
    void sessionEndIsWrittenAcrossMidnight();
    void readOnlySessionRefusesWritesButLogsItsEnd();

    void addUserChecksInOrder_data();
    void addUserChecksInOrder();
    void addedUserKeepsAHashAndMasterGetsSaveRight();
    void changeUserChecksInOrder_data();
    void changeUserChecksInOrder();
    void renameInAnotherCaseIsAllowed();
    void lastMasterGuard();
    void removeUser();
    void identifyMaster_data();
    void identifyMaster();
    void firstMaster();

    void passwordRecovery_data();
    void passwordRecovery();
    void recoveredPasswordLogsIn();

    void startablePeriodsEndWithTheCurrentMonth();
    void confirmationText();
    void confirmMonthWritesBothRows();
    void confirmMonthNeedsAnActiveDepartment();
    void confirmMonthIsOneTransaction();
    void confirmMonthRefusesASecondStart();
    void gates();

private:
    QString accessUser(int cod) {
        return f.db->scalar(QStringLiteral("SELECT Usuario FROM Acesso WHERE Cod = ?"), {cod})
            .toString();
    }
    // The column name is put into the SQL text because a placeholder can only stand for a value,
    // so pass column names written in the code. Dialect::fromDb() turns what the engine returned
    // into a time before the comparison.
    QTime accessTime(const QString& column, int cod) {
        return Dialect::fromDb(
                   f.db->scalar(QStringLiteral("SELECT %1 FROM Acesso WHERE Cod = ?").arg(column),
                                {cod}),
                   ColType::Time)
            .toTime();
    }
    // Checks the three things a form needs from a refusal: the text, the field to point at, and
    // whether it is a notice. The Qt Test macros return from this helper only, so after a failure
    // the calling test still runs its remaining lines. An exception of another type is not caught
    // here and fails the test.
    void expectRefusal(const std::function<void()>& action, const QString& message,
                       const QString& field, bool notice) {
        try {
            action();
            QFAIL(qPrintable(QStringLiteral("accepted; expected \"%1\"").arg(message)));
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.field(), field);
            // The catch is by reference, so the thrown object keeps its real type and the cast can
            // tell a NoticeError from a plain RuleError.
            QCOMPARE(dynamic_cast<const NoticeError*>(&e) != nullptr, notice);
        }
    }

    ShellFixture f;
};

// --- passwords ----------------------------------------------------------------

void ShellRulesTest::passwordHashesAreSaltedAndVerified() {
    // The same password is hashed twice, so the two strings can differ only through the salt, and
    // both must still verify.
    const QString a = PasswordHash::make(QStringLiteral("Sião2024"));
    const QString b = PasswordHash::make(QStringLiteral("Sião2024"));
    // The prefix names the algorithm inside the stored string.
    QVERIFY(a.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(a != b);  // a new salt each time
    QVERIFY(!a.contains(QStringLiteral("Sião2024")));
    QVERIFY(PasswordHash::verify(QStringLiteral("Sião2024"), a));
    QVERIFY(PasswordHash::verify(QStringLiteral("Sião2024"), b));
    // Only the case of the first letter differs, which is enough to fail. The empty password on
    // the next line must fail too.
    QVERIFY(!PasswordHash::verify(QStringLiteral("sião2024"), a));
    QVERIFY(!PasswordHash::verify(QString(), a));
    // A password kept in clear is no hash: it never matches.
    QVERIFY(!PasswordHash::verify(QStringLiteral("1234"), QStringLiteral("1234")));
    // An empty stored hash matches no password, so a row without one cannot be logged into with
    // 1234.
    QVERIFY(!PasswordHash::verify(QStringLiteral("1234"), QString()));
}

// The cost is lowered between making and verifying, which shows that verify() works from the
// parameters kept in the hash and not from the current setting. Users whose hashes were made at
// another cost can therefore still log in.
void ShellRulesTest::aHashMadeAtFullCostStillVerifies() {
    PasswordHash::setCost(PasswordHash::Cost::Interactive);
    const QString strong = PasswordHash::make(QStringLiteral("tesouro"));
    PasswordHash::setCost(PasswordHash::Cost::Minimal);
    QVERIFY(PasswordHash::verify(QStringLiteral("tesouro"), strong));
    // One letter differs from the right password, so a verify() that accepted anything at a
    // foreign cost would be caught.
    QVERIFY(!PasswordHash::verify(QStringLiteral("tesoura"), strong));
}

// --- login ----------------------------------------------------------------------

void ShellRulesTest::loginRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    // The two texts differ in word order and one accent, so comparing them also tells which check
    // refused. The name is looked up first and the password is compared after it.
    const QString noUser = QStringLiteral("Usuario ou Senha Incorretos !");
    const QString noPassword = QStringLiteral("Senha ou Usuário Incorretos !");
    QTest::newRow("unknown name") << "Pedro"
                                  << "segredo" << noUser << LoginField::User;
    // Login wants the name in its exact case, although adding a user treats ADMIN and Admin as the
    // same name.
    QTest::newRow("name in another case") << "joão"
                                          << "segredo" << noUser << LoginField::User;
    QTest::newRow("empty name") << ""
                                << "segredo" << noUser << LoginField::User;
    QTest::newRow("wrong password") << "João"
                                    << "Segredo" << noPassword << LoginField::Password;
    // An empty password gets the same answer as a wrong one and has no message of its own.
    QTest::newRow("empty password") << "João"
                                    << "" << noPassword << LoginField::Password;
}

// The stored user is a master with save right, so nothing but the name or the password can be the
// cause of a refusal.
void ShellRulesTest::loginRefusals() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, field);
    f.addUser(QStringLiteral("João"), QStringLiteral("segredo"), true, true);
    LoginRules login(*f.db);
    const auto r = login.press(name, password);
    QCOMPARE(int(r.outcome), int(Outcome::Refused));
    QCOMPARE(r.message, message);
    QCOMPARE(r.field, field);
    // A refused press uses up one of the allowed presses, and it leaves no row in Acesso.
    QCOMPARE(login.pressCount(), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Acesso")), 0);
}

// Both users are non-masters and differ in salvar, so the access mode is seen to follow salvar:
// false gives SoLe, true gives Tudo.
void ShellRulesTest::loginWritesTheAccessRowAndSetsTheMode() {
    f.addUser(QStringLiteral("Maria"), QStringLiteral("abcd"), false, false);
    f.addUser(QStringLiteral("Tesoureiro"), QStringLiteral("efgh"), false, true);
    // The 512 milliseconds are there to show that they get dropped: HoraIni reads back as
    // 09:41:07.
    const QDateTime at(QDate(2026, 3, 14), QTime(9, 41, 7, 512));

    LoginRules login(*f.db);
    const auto r = login.press(QStringLiteral("Maria"), QStringLiteral("abcd"), at);
    QCOMPARE(int(r.outcome), int(Outcome::LoggedIn));
    QVERIFY(r.session.readOnly());
    QCOMPARE(r.session.accessMode(), QStringLiteral("SoLe"));
    // The session carries the code of its Acesso row, which AccessLog::finish() later needs to
    // write the end into the right row.
    const int cod = r.session.acessoCod;
    QVERIFY(cod > 0);
    QCOMPARE(accessUser(cod), QStringLiteral("Maria"));
    QCOMPARE(Dialect::fromDb(
                 f.db->scalar(QStringLiteral("SELECT DataIni FROM Acesso WHERE Cod = ?"), {cod}),
                 ColType::Date)
                 .toDate(),
             QDate(2026, 3, 14));
    QCOMPARE(accessTime(QStringLiteral("HoraIni"), cod), QTime(9, 41, 7));
    // DataFim stays NULL while the session is running, so an unfinished session can be told from a
    // finished one.
    QVERIFY(
        f.db->scalar(QStringLiteral("SELECT DataFim FROM Acesso WHERE Cod = ?"), {cod}).isNull());

    // A second LoginRules stands for another run of the program, with its own press count. Its
    // login adds a second row and does not reuse Maria's.
    LoginRules other(*f.db);
    const auto full = other.press(QStringLiteral("Tesoureiro"), QStringLiteral("efgh"), at);
    QCOMPARE(full.session.accessMode(), QStringLiteral("Tudo"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Acesso")), 2);
}

void ShellRulesTest::wrongPasswordsLockTheNameAcrossRuns() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("certa"), true, true);
    QDateTime clock(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    LoginGuard::setClock([&clock] { return clock; });
    const auto press = [](LoginRules& run, const QString& password) {
        return run.press(QStringLiteral("Admin"), password);
    };
    // Four wrong passwords in one run, the fifth in the next: locked.
    LoginRules first(*f.db);
    for (int i = 0; i < 4; ++i)
        press(first, QStringLiteral("errada"));
    LoginRules second(*f.db);
    press(second, QStringLiteral("errada"));
    // A locked name reads as a wrong password, the right one included.
    const auto locked = press(second, QStringLiteral("certa"));
    QCOMPARE(int(locked.outcome), int(Outcome::Refused));
    QCOMPARE(locked.message, QStringLiteral("Senha ou Usuário Incorretos !"));
    QCOMPARE(locked.field, QStringLiteral("Senha"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Acesso")), 0);
    clock = clock.addSecs(60);
    LoginRules third(*f.db);
    QCOMPARE(int(press(third, QStringLiteral("certa")).outcome), int(Outcome::LoggedIn));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginFalha")), 0);
    LoginGuard::setClock({});
}

// The limit counts presses, not only wrong passwords. After four refusals the fifth press gives
// EndProgram even with the right password, and no access row is written.
void ShellRulesTest::fifthPressEndsTheProgramEvenWhenRight() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("certa"), true, true);
    LoginRules login(*f.db);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(login.press(QStringLiteral("Admin"), QStringLiteral("errada")).outcome),
                 int(Outcome::Refused));
    QCOMPARE(int(login.press(QStringLiteral("Admin"), QStringLiteral("certa")).outcome),
             int(Outcome::EndProgram));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Acesso")), 0);

    // The fourth press may still succeed.
    LoginRules again(*f.db);
    // The lower-case name is refused, so these are three used presses. The next one is the fourth,
    // still below the limit, and logs in.
    for (int i = 0; i < 3; ++i)
        again.press(QStringLiteral("admin"), QStringLiteral("certa"));
    QCOMPARE(int(again.press(QStringLiteral("Admin"), QStringLiteral("certa")).outcome),
             int(Outcome::LoggedIn));
}

// --- access log -------------------------------------------------------------------

void ShellRulesTest::sessionLength_data() {
    // Only times of day go in, so an end earlier than the start is read as the next day. From
    // 23:50 to 00:20 the plain difference is minus 23:30, and adding 24 hours gives 00:30.
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QTime>("length");
    QTest::newRow("across midnight") << QTime(23, 50) << QTime(0, 20) << QTime(0, 30);
    QTest::newRow("same day") << QTime(8, 0, 10) << QTime(9, 15, 5) << QTime(1, 14, 55);
    // Equal times mean zero length and not a full day. The wrap applies only when the end is
    // earlier, as in the next row, where 10:00 to 09:59 gives 23:59.
    QTest::newRow("at once") << QTime(10, 0) << QTime(10, 0) << QTime(0, 0);
    QTest::newRow("nearly a day") << QTime(10, 0) << QTime(9, 59) << QTime(23, 59);
}

void ShellRulesTest::sessionLength() {
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QTime, length);
    QCOMPARE(AccessLog::sessionLength(start, end), length);
}

// Two sessions of the same user are written so that an update by user name would be noticed:
// finish() must touch only the row whose code start() returned.
void ShellRulesTest::sessionEndIsWrittenAcrossMidnight() {
    const int first =
        AccessLog::start(*f.db, QStringLiteral("Ana"), QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    AccessLog::finish(*f.db, first, QDateTime(QDate(2026, 1, 5), QTime(12, 0)));
    const int cod =
        AccessLog::start(*f.db, QStringLiteral("Ana"), QDateTime(QDate(2026, 1, 5), QTime(23, 50)));
    AccessLog::finish(*f.db, cod, QDateTime(QDate(2026, 1, 6), QTime(0, 20)));

    // The end date moves on to 6 January while Tempo holds the length, 23:50 to 00:20 being 30
    // minutes.
    QCOMPARE(accessTime(QStringLiteral("HoraFim"), cod), QTime(0, 20));
    QCOMPARE(accessTime(QStringLiteral("Tempo"), cod), QTime(0, 30));
    QCOMPARE(Dialect::fromDb(
                 f.db->scalar(QStringLiteral("SELECT DataFim FROM Acesso WHERE Cod = ?"), {cod}),
                 ColType::Date)
                 .toDate(),
             QDate(2026, 1, 6));
    // The earlier session keeps its own end.
    QCOMPARE(accessTime(QStringLiteral("HoraFim"), first), QTime(12, 0));
    // 08:00 to 12:00 is four hours, and finishing the second session must not overwrite it.
    QCOMPARE(accessTime(QStringLiteral("Tempo"), first), QTime(4, 0));
}

void ShellRulesTest::readOnlySessionRefusesWritesButLogsItsEnd() {
    f.addUser(QStringLiteral("Leitor"), QStringLiteral("1234"), false, false);
    f.addDepartment(QStringLiteral("Missões"), true);
    LoginRules login(*f.db);
    const auto r = login.press(QStringLiteral("Leitor"), QStringLiteral("1234"));
    QVERIFY(r.session.readOnly());

    f.db->setReadOnly(true);
    UserForm form = userForm(QStringLiteral("Intruso"), QStringLiteral("9999"), false, true);
    try {
        UserRules::addUser(*f.db, form);
        QFAIL("a read-only session wrote a user");
    } catch (const DbError& e) {
        QCOMPARE(e.text(), QStringLiteral("Este usuário não tem permissão para salvar: a sessão é "
                                          "somente de leitura e nada foi "
                                          "alterado."));
    }
    QVERIFY_THROWS_EXCEPTION(DbError, f.db->exec(QStringLiteral("UPDATE Depart SET Nome = ?"),
                                                 {QStringLiteral("Outro")}));
    f.db->setReadOnly(false);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT Nome FROM Depart")).toString(),
             QStringLiteral("Missões"));

    AccessLog::finish(*f.db, r.session.acessoCod, QDateTime::currentDateTime());
    QVERIFY(accessTime(QStringLiteral("HoraFim"), r.session.acessoCod).isValid());
}

// --- user administration ------------------------------------------------------

void ShellRulesTest::addUserChecksInOrder_data() {
    // The first three rows break more than one rule at once, which fixes the order: empty name,
    // empty password, short name, short password. Moving a check in addUser() changes which
    // message the user sees first and fails one of them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("notice");
    QTest::newRow("both empty") << ""
                                << ""
                                << "Digite o nome do Usuário!" << UserField::User << false;
    // The name abc is also too short, yet the empty password is reported, so both empty checks
    // come before the length checks.
    QTest::newRow("no password") << "abc"
                                 << ""
                                 << "Peencha o campo Senha!" << UserField::Password << false;
    QTest::newRow("short name before short password")
        << "abc"
        << "12"
        << "Usuário deve ter no mínimo 4 caracteres!" << UserField::User << false;
    QTest::newRow("short password")
        << "Marcos"
        << "123"
        << "Senha deve ter no mínimo 4 caracteres!" << UserField::Password << false;
    // A taken name comes as a notice, and it points at the password field although the name is at
    // fault. When an existing user is changed, the same message points at the new name field.
    QTest::newRow("name taken") << "Admin"
                                << "1234"
                                << "Usuário já cadastrado! Tente outro nome!" << UserField::Password
                                << true;
    // Names are compared without regard to case here, so two users cannot differ by case alone.
    QTest::newRow("name taken in another case")
        << "ADMIN"
        << "1234"
        << "Usuário já cadastrado! Tente outro nome!" << UserField::Password << true;
    // Bartolomeu123 has 13 characters, one over the limit of 12.
    QTest::newRow("name too long")
        << "Bartolomeu123"
        << "1234"
        << "Usuário deve ter no máximo 12 caracteres!" << UserField::User << false;
}

// One user exists beforehand so that the taken names have something to collide with. The final
// count of 1 shows that a refused form inserted nothing.
void ShellRulesTest::addUserChecksInOrder() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(bool, notice);
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    UserForm form = userForm(name, password, false, false);
    expectRefusal([&] { UserRules::addUser(*f.db, form); }, message, field, notice);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
}

// The form asks for a master without save right. addUser() turns salvar on, both in the caller's
// form and in the stored row, so a master can never be added as a read-only user.
void ShellRulesTest::addedUserKeepsAHashAndMasterGetsSaveRight() {
    UserForm form{QStringLiteral("Débora"),
                  QStringLiteral("minhasenha"),
                  true,
                  false,
                  QStringLiteral("12.345.678-9"),
                  QDate(1980, 2, 29),
                  QStringLiteral("Raquel")};
    UserRules::addUser(*f.db, form);
    QVERIFY(form.salvar);
    const auto row = UserStore::find(*f.db, QStringLiteral("Débora"));
    QVERIFY(row);
    QVERIFY(row->master);
    QVERIFY(row->salvar);
    // The stored value must not be the typed password and must verify against it. The two checks
    // together rule out clear text as well as a broken hash.
    QVERIFY(row->senha != QStringLiteral("minhasenha"));
    QVERIFY(PasswordHash::verify(QStringLiteral("minhasenha"), row->senha));
    QCOMPARE(row->doc, QStringLiteral("12.345.678-9"));
    QCOMPARE(row->dataNasc, QDate(1980, 2, 29));
    QCOMPARE(row->nomeMae, QStringLiteral("Raquel"));

    // For a user who is not a master salvar stays as given. The form has no birth date, and that
    // must reach the table as NULL.
    UserForm plain = userForm(QStringLiteral("Caixa1"), QStringLiteral("4321"), false, false);
    UserRules::addUser(*f.db, plain);
    QVERIFY(f.db->scalar(QStringLiteral("SELECT DataNasc FROM Login WHERE Usuario = ?"),
                         {QStringLiteral("Caixa1")})
                .isNull());
    QVERIFY(!UserStore::find(*f.db, QStringLiteral("Caixa1"))->salvar);
}

// Each row has a single fault, so it names the check that must catch it. Where demotion is not the
// subject master stays true, since otherwise the guard for the last master could answer instead.
void ShellRulesTest::changeUserChecksInOrder_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("currentPassword");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<bool>("master");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("notice");
    QTest::newRow("unknown user") << "Fulano"
                                  << "1111"
                                  << "Novo"
                                  << "2222" << true << "Usuário não encontrado!"
                                  << UserField::OldUser << false;
    QTest::newRow("no current password")
        << "Admin"
        << ""
        << "Novo"
        << "2222" << true << "Entre com uma senha válida!" << UserField::OldPassword << false;
    // A wrong current password gets the same text and field as a missing one.
    QTest::newRow("wrong current password")
        << "Admin"
        << "xxxx"
        << "Novo"
        << "2222" << true << "Entre com uma senha válida!" << UserField::OldPassword << false;
    QTest::newRow("short new name") << "Admin"
                                    << "admin"
                                    << "Nov"
                                    << "2222" << true << "Usuário deve ter no mínimo 4 caracteres!"
                                    << UserField::NewUser << false;
    QTest::newRow("short new password") << "Admin"
                                        << "admin"
                                        << "Novo"
                                        << "222" << true << "Senha deve ter no mínimo 4 caracteres!"
                                        << UserField::NewPassword << false;
    // The stored name is Operador, so the lower-case form shows that renaming also compares names
    // without regard to case.
    QTest::newRow("new name taken") << "Admin"
                                    << "admin"
                                    << "operador"
                                    << "2222" << true << "Usuário já cadastrado! Tente outro nome!"
                                    << UserField::NewUser << true;
    // The name stays Admin, which is no collision with the user's own row. Operador is not a
    // master, so taking the right from Admin would leave none.
    QTest::newRow("only master demoted")
        << "Admin"
        << "admin"
        << "Admin"
        << "2222" << false << "Você ficará sem Usuário Master!" << UserField::Master << true;
}

// Operador serves as the taken name and, not being a master, leaves Admin as the only one.
void ShellRulesTest::changeUserChecksInOrder() {
    QFETCH(QString, current);
    QFETCH(QString, currentPassword);
    QFETCH(QString, newName);
    QFETCH(QString, newPassword);
    QFETCH(bool, master);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(bool, notice);
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    f.addUser(QStringLiteral("Operador"), QStringLiteral("oper"), false, true);
    UserForm changed = userForm(newName, newPassword, master, true);
    expectRefusal([&] { UserRules::changeUser(*f.db, current, currentPassword, changed); }, message,
                  field, notice);
    // After a refusal Admin must still be there under the old name, still a master and with the
    // old password, so nothing may be written before the last check has passed.
    const auto admin = UserStore::find(*f.db, QStringLiteral("Admin"));
    QVERIFY(admin && admin->master && PasswordHash::verify(QStringLiteral("admin"), admin->senha));
}

// The names josé and José count as equal in the uniqueness check, so the check has to leave out
// the row being changed. Otherwise a user could not correct the case of his own name.
void ShellRulesTest::renameInAnotherCaseIsAllowed() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    f.addUser(QStringLiteral("josé"), QStringLiteral("velha"), false, false, QStringLiteral("77"));
    UserForm changed{
        QStringLiteral("José"), QStringLiteral("nova1"), false, false, QStringLiteral("77"),
        QDate(1975, 6, 1),      QStringLiteral("Isabel")};
    UserRules::changeUser(*f.db, QStringLiteral("josé"), QStringLiteral("velha"), changed);
    const auto rows = UserStore::all(*f.db);
    // Still two rows: the change updates the old row and does not insert a second one.
    QCOMPARE(rows.size(), 2);
    const auto jose = UserStore::find(*f.db, QStringLiteral("José"));
    QCOMPARE(jose->usuario, QStringLiteral("José"));
    // The new password, birth date and mother's name are stored along with the new name, though
    // the old row had neither a date nor a mother's name.
    QVERIFY(PasswordHash::verify(QStringLiteral("nova1"), jose->senha));
    QCOMPARE(jose->dataNasc, QDate(1975, 6, 1));
    QCOMPARE(jose->nomeMae, QStringLiteral("Isabel"));
}

// At least one master must remain, since the right is needed to pass identifyMaster(). The test
// moves it from Admin to Pastor and back, and tries to drop the last one by removal and by
// demotion.
void ShellRulesTest::lastMasterGuard() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    expectRefusal(
        [&] { UserRules::removeUser(*f.db, QStringLiteral("Admin"), QStringLiteral("admin")); },
        QStringLiteral("Você ficará sem Usuário Master!"), UserField::User, true);

    // With a second master both demoting and removing one are allowed.
    f.addUser(QStringLiteral("Pastor"), QStringLiteral("pastor"), true, true);
    UserForm demoted = userForm(QStringLiteral("Admin"), QStringLiteral("admin"), false, true);
    // Pastor is a master too, so Admin may step down, which leaves a count of 1.
    UserRules::changeUser(*f.db, QStringLiteral("Admin"), QStringLiteral("admin"), demoted);
    QCOMPARE(UserStore::masterCount(*f.db), 1);
    // Now Pastor is the only master again.
    UserForm pastor = userForm(QStringLiteral("Pastor"), QStringLiteral("pastor"), false, true);
    // The same guard answers with the same notice, but it points at the Master field for a
    // demotion and at the user field for a removal.
    expectRefusal(
        [&] {
            UserRules::changeUser(*f.db, QStringLiteral("Pastor"), QStringLiteral("pastor"),
                                  pastor);
        },
        QStringLiteral("Você ficará sem Usuário Master!"), UserField::Master, true);
    // Promotion turns salvar on just as adding a master does, in the form and in the row, although
    // the form says false.
    UserForm promoted = userForm(QStringLiteral("Admin"), QStringLiteral("admin"), true, false);
    UserRules::changeUser(*f.db, QStringLiteral("Admin"), QStringLiteral("admin"), promoted);
    QVERIFY(promoted.salvar);
    QVERIFY(UserStore::find(*f.db, QStringLiteral("Admin"))->salvar);
    // Admin is a master again, so Pastor can go. In the other order, removal before promotion, the
    // guard would refuse it.
    UserRules::removeUser(*f.db, QStringLiteral("Pastor"), QStringLiteral("pastor"));
    QCOMPARE(UserStore::masterCount(*f.db), 1);
    QVERIFY(!UserStore::find(*f.db, QStringLiteral("Pastor")));
}

// Caixa is no master, so the guard for the last master plays no part and only the name and
// password checks are seen.
void ShellRulesTest::removeUser() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    f.addUser(QStringLiteral("Caixa"), QStringLiteral("caixa"), false, true);
    expectRefusal(
        [&] { UserRules::removeUser(*f.db, QStringLiteral("Ninguém"), QStringLiteral("x")); },
        QStringLiteral("Usuário Inválido!"), UserField::User, false);
    // The password differs only in case and is refused. Both refusals must leave the two rows in
    // place.
    expectRefusal(
        [&] { UserRules::removeUser(*f.db, QStringLiteral("Caixa"), QStringLiteral("CAIXA")); },
        QStringLiteral("Senha não confere!"), UserField::Password, false);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 2);
    UserRules::removeUser(*f.db, QStringLiteral("Caixa"), QStringLiteral("caixa"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
}

void ShellRulesTest::identifyMaster_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::newRow("unknown") << "Ninguem"
                             << "1234"
                             << "Usuário Inválido!" << UserField::User;
    QTest::newRow("wrong password") << "Admin"
                                    << "1234"
                                    << "Senha Inválida!" << UserField::Password;
    // Caixa gives the right password, so the refusal comes from the missing master right alone.
    QTest::newRow("not a master") << "Caixa"
                                  << "caixa"
                                  << "Somente para usuários Master!" << UserField::User;
    QTest::newRow("master") << "Admin"
                            << "admin"
                            << ""
                            << "";
}

void ShellRulesTest::identifyMaster() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, field);
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    f.addUser(QStringLiteral("Caixa"), QStringLiteral("caixa"), false, true);
    // An empty message marks the row that must be accepted. There the check is that no exception
    // leaves the call, since one would fail the test.
    if (message.isEmpty()) {
        UserRules::identifyMaster(*f.db, name, password);
        return;
    }
    expectRefusal([&] { UserRules::identifyMaster(*f.db, name, password); }, message, field, false);
}

// Starts from an empty Login table, the only state in which a first master may be made. The limits
// are 4 to 12 characters: Adm has 3, the password 12 has 2, and 1234567890123 has 13.
void ShellRulesTest::firstMaster() {
    QVERIFY(!UserRules::hasUsers(*f.db));
    expectRefusal(
        [&] {
            UserRules::createFirstMaster(*f.db, QStringLiteral("Adm"), QStringLiteral("123456"));
        },
        QStringLiteral("Usuário deve ter no mínimo 4 caracteres!"), UserField::User, false);
    expectRefusal(
        [&] { UserRules::createFirstMaster(*f.db, QStringLiteral("Admin"), QStringLiteral("12")); },
        QStringLiteral("Senha deve ter no mínimo 4 caracteres!"), UserField::Password, false);
    expectRefusal(
        [&] {
            UserRules::createFirstMaster(*f.db, QStringLiteral("Admin"),
                                         QStringLiteral("1234567890123"));
        },
        QStringLiteral("Senha deve ter no máximo 12 caracteres!"), UserField::Password, false);
    // None of the three refusals may leave a user behind, or the program would take the first
    // master as already made.
    QVERIFY(!UserRules::hasUsers(*f.db));

    // Only a name and a password are given. The master and save rights are set by
    // createFirstMaster() itself.
    UserRules::createFirstMaster(*f.db, QStringLiteral("Tesoureiro"), QStringLiteral("abcd"));
    const auto row = UserStore::find(*f.db, QStringLiteral("Tesoureiro"));
    QVERIFY(row && row->master && row->salvar);
    QVERIFY(PasswordHash::verify(QStringLiteral("abcd"), row->senha));
    // A second workstation that also found the table empty makes no second master.
    QVERIFY_THROWS_EXCEPTION(RuleError, UserRules::createFirstMaster(*f.db, QStringLiteral("Outro"),
                                                                     QStringLiteral("abcd")));
    // The second call had a valid name and password, so it was refused because a user already
    // exists.
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
}

// --- password recovery ------------------------------------------------------------

void ShellRulesTest::passwordRecovery_data() {
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QDate>("born");
    QTest::addColumn<QString>("mother");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    // One text covers a wrong document, date or mother's name, and it points at the document field
    // each time, so the answer does not tell which value was wrong. Only missing values get a
    // message of their own.
    const QString mismatch = QStringLiteral("Os dados dinformados não conferem!");
    const QDate born(1970, 12, 31);
    QTest::newRow("no document") << "" << born << "Ana"
                                 << "Prencha o Campo Documento!" << LoginField::Document;
    QTest::newRow("no date") << "RG-1" << QDate() << "Ana"
                             << "Data inválida!" << LoginField::BirthDate;
    QTest::newRow("no mother") << "RG-1" << born << ""
                               << "Prencha o Campo Mãe!" << LoginField::MotherName;
    // One day off is enough to fail: the stored date is 31 December.
    QTest::newRow("another date of birth")
        << "RG-1" << QDate(1970, 12, 30) << "Ana" << mismatch << LoginField::Document;
    QTest::newRow("mother in another case")
        << "RG-1" << born << "ana" << mismatch << LoginField::Document;
    QTest::newRow("unknown document")
        << "RG-9" << born << "Ana" << mismatch << LoginField::Document;
    QTest::newRow("match") << "RG-1" << born << "Ana"
                           << ""
                           << "";
}

// The stored user has all three values, and a row changes at most one of them. On a match
// identify() returns the user name, which setPassword() takes as its key.
void ShellRulesTest::passwordRecovery() {
    QFETCH(QString, doc);
    QFETCH(QDate, born);
    QFETCH(QString, mother);
    QFETCH(QString, message);
    QFETCH(QString, field);
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true, QStringLiteral("RG-1"),
              QDate(1970, 12, 31), QStringLiteral("Ana"));
    if (message.isEmpty()) {
        QCOMPARE(PasswordRecovery::identify(*f.db, doc, born, mother), QStringLiteral("Admin"));
        return;
    }
    expectRefusal([&] { PasswordRecovery::identify(*f.db, doc, born, mother); }, message, field,
                  false);
}

// The minimum length of 4 holds for a recovered password too. After the change the old password
// must fail and the new one must work.
void ShellRulesTest::recoveredPasswordLogsIn() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("esquecida"), true, true,
              QStringLiteral("RG-1"), QDate(1970, 12, 31), QStringLiteral("Ana"));
    expectRefusal(
        [&] {
            PasswordRecovery::setPassword(*f.db, QStringLiteral("Admin"), QStringLiteral("abc"));
        },
        QStringLiteral("Senha deve ter no mínimo 4 caracteres!"), UserField::Password, false);
    PasswordRecovery::setPassword(*f.db, QStringLiteral("Admin"), QStringLiteral("lembrada"));
    LoginRules login(*f.db);
    // Both presses go to one LoginRules. They are the first and second, so the press limit does
    // not come into it.
    QCOMPARE(int(login.press(QStringLiteral("Admin"), QStringLiteral("esquecida")).outcome),
             int(Outcome::Refused));
    QCOMPARE(int(login.press(QStringLiteral("Admin"), QStringLiteral("lembrada")).outcome),
             int(Outcome::LoggedIn));
}

// --- system initialisation and gates ---------------------------------------------

void ShellRulesTest::startablePeriodsEndWithTheCurrentMonth() {
    // The Periodo rows come from the migrations, as the fixture inserts none. The call narrows the
    // dataset to months that have begun by the given date.
    Dataset periodo(*f.db);
    periodo.setTable(QStringLiteral("Periodo"));
    SystemInit::showStartablePeriods(periodo, QDate(2026, 3, 15));
    // January 2000 to December 2025 is 26 years of 12 months, and January to March 2026 adds 3, so
    // 315 rows.
    QCOMPARE(periodo.recordCount(), 26 * 12 + 3);
    // No move is made before reading, so the call itself must leave the cursor on the latest
    // month. Reading has to come before first() moves it away.
    QCOMPARE(periodo.value(QStringLiteral("DataIni")).toDate(), QDate(2026, 3, 1));
    QCOMPARE(periodo.value(QStringLiteral("DataFim")).toDate(), QDate(2026, 3, 31));
    periodo.first();
    QCOMPARE(periodo.value(QStringLiteral("DataIni")).toDate(), QDate(2000, 1, 1));

    // On the first day of a month that month is already listed.
    SystemInit::showStartablePeriods(periodo, QDate(2026, 4, 1));
    QCOMPARE(periodo.value(QStringLiteral("DataIni")).toDate(), QDate(2026, 4, 1));
}

// The month name is passed in and the date is written as day, month and year. Amounts have a dot
// for thousands, a comma for decimals and two places, so -0.5 becomes -0,50. The double spaces
// belong to the text.
void ShellRulesTest::confirmationText() {
    QCOMPARE(SystemInit::confirmationText(QStringLiteral("Março"), QDate(2026, 3, 1), 1234.56),
             QStringLiteral("Você irá iniciar o Caixa no mês de  Março - 01/03/2026  Com saldo "
                            "inicial de  1.234,56"));
    QCOMPARE(SystemInit::confirmationText(QStringLiteral("Janeiro"), QDate(2025, 1, 1), -0.5),
             QStringLiteral("Você irá iniciar o Caixa no mês de  Janeiro - 01/01/2025  Com saldo "
                            "inicial de  -0,50"));
}

void ShellRulesTest::confirmMonthWritesBothRows() {
    f.addDepartment(QStringLiteral("Missões"), true);
    f.addDepartment(QStringLiteral("Abrigo"), false);
    f.addDepartment(QStringLiteral("Ágape"), true);
    f.addDepartment(QStringLiteral("Louvor"), true);
    const int agape =
        f.count(QStringLiteral("SELECT Cod FROM Depart WHERE Nome = ?"), {QStringLiteral("Ágape")});
    QCOMPARE(SystemInit::firstActiveDepartment(*f.db), agape);

    const int marco2026 =
        f.count(QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni = ?"), {QDate(2026, 3, 1)});
    SystemInit::confirmMonth(*f.db, marco2026, 1500.255, agape);

    QSqlQuery q =
        f.db->exec(QStringLiteral("SELECT CdPeriodo, CdMes, SaldoIni, Ok FROM CaixaFech"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), marco2026);
    QCOMPARE(q.value(1).toInt(), 3);
    QCOMPARE(q.value(2).toDouble(), 1500.255);
    QCOMPARE(Dialect::fromDb(q.value(3), ColType::Bool).toBool(), false);
    QVERIFY(!q.next());

    QSqlQuery s = f.db->exec(
        QStringLiteral("SELECT CdPeriodo, CdMes, CdDepart, SaldoIni, Entradas FROM DepartSaldo"));
    QVERIFY(s.next());
    QCOMPARE(s.value(0).toInt(), marco2026);
    QCOMPARE(s.value(1).toInt(), 3);
    QCOMPARE(s.value(2).toInt(), agape);
    QCOMPARE(s.value(3).toDouble(), 1500.255);
    QCOMPARE(s.value(4).toDouble(), 0.0);
    QVERIFY(!s.next());
}

void ShellRulesTest::confirmMonthNeedsAnActiveDepartment() {
    // The opening balance belongs to a registered, active department.
    f.addDepartment(QStringLiteral("Fechado"), false);
    const int fechado = f.count(QStringLiteral("SELECT Cod FROM Depart"));
    QCOMPARE(SystemInit::activeDepartments(*f.db), (QList<QPair<int, QString>>{}));
    for (int cd : {0, fechado, fechado + 1})
        expectRefusal([&] { SystemInit::confirmMonth(*f.db, 1, -20.0, cd); },
                      QStringLiteral("Qual o departamento do saldo inicial?"),
                      QStringLiteral("CdDepart"), false);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM CaixaFech")), 0);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM DepartSaldo")), 0);

    f.addDepartment(QStringLiteral("Missões"), true);
    f.addDepartment(QStringLiteral("Ágape"), true);
    const QList<QPair<int, QString>> active = SystemInit::activeDepartments(*f.db);
    QCOMPARE(active.size(), 2);
    QCOMPARE(active.at(0).second, QStringLiteral("Ágape"));
    QCOMPARE(active.at(1).second, QStringLiteral("Missões"));
    SystemInit::confirmMonth(*f.db, 1, -20.0, active.at(1).first);
    QCOMPARE(f.count(QStringLiteral("SELECT CdDepart FROM DepartSaldo")), active.at(1).first);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT SaldoIni FROM DepartSaldo")).toDouble(), -20.0);
}

void ShellRulesTest::confirmMonthIsOneTransaction() {
    // The second row cannot be written: the first must not stay behind.
    f.db->exec(QStringLiteral("DROP TABLE DepartSaldo"));
    f.addDepartment(QStringLiteral("Geral"), true);
    QVERIFY_THROWS_EXCEPTION(DbError, SystemInit::confirmMonth(*f.db, 10, 100.0, 1));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM CaixaFech")), 0);
    QCOMPARE(Gates::openPeriodCount(*f.db), 0);
}

void ShellRulesTest::confirmMonthRefusesASecondStart() {
    f.addDepartment(QStringLiteral("Geral"), true);
    SystemInit::confirmMonth(*f.db, 10, 100.0, 1);
    expectRefusal([&] { SystemInit::confirmMonth(*f.db, 11, 50.0, 1); },
                  QStringLiteral("O Caixa já foi iniciado!"), QString(), false);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM CaixaFech")), 1);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM DepartSaldo")), 1);
}

void ShellRulesTest::gates() {
    QCOMPARE(Gates::openPeriodCount(*f.db), 0);
    QCOMPARE(Gates::bankAccountCount(*f.db), 0);
    f.db->exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, Ok) VALUES (?, ?, ?)"),
               {5, 5, true});
    QCOMPARE(Gates::openPeriodCount(*f.db), 0);  // a closed period opens nothing
    f.addDepartment(QStringLiteral("Geral"), true);
    SystemInit::confirmMonth(*f.db, 6, 0.0, 1);
    QCOMPARE(Gates::openPeriodCount(*f.db), 1);
    f.db->exec(QStringLiteral("INSERT INTO BanAgen (Agencia, Conta, Nome) VALUES (?, ?, ?)"),
               {QStringLiteral("0001"), QStringLiteral("12345-6"), QStringLiteral("Conta")});
    QCOMPARE(Gates::bankAccountCount(*f.db), 1);
}

// The tests need no window, so a main without a GUI is enough and they can run where there is no
// display. The .moc include must stay after the class, because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(ShellRulesTest)
#include "shell_rules_test.moc"
