#include "shell_fixture.h"

#include "records/counselling_rules.h"
#include "records/counselling_screen.h"
#include "records/counselling_seal.h"
#include "records/counselling_sealed_edits.h"
#include "shell/login_access_screen.h"
#include "host/login_pastor_keys.h"
#include "host/login_rules.h"
#include "shell/login_screen.h"
#include "shell/maker_addresses.h"
#include "shell/user_rules.h"

#include "access/login_guard.h"
#include "access/text_seal.h"
#include "backup/backup_program.h"
#include "backup/backup_rules.h"
#include "data/migrations.h"
#include "database/membership_schema.h"
#include "register/register_area.h"
#include "ui/db_check_box.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

void pick(DbLookupCombo* combo, const QString& name) {
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
}

void enter(TFAconselhamento& screen, const QString& name, const QString& password) {
    screen.EdUsuario->setText(name);
    screen.EdSenha->setText(password);
    QTest::mouseClick(screen.BtnEntrar, Qt::LeftButton);
}

// The subjects of the listed consultations, as the screen shows them.
QStringList shownTitles(TFAconselhamento& screen) {
    QStringList out;
    Dataset* rows = screen.consultations();
    const int current = rows->recNo();
    for (int row = 0; row < rows->recordCount(); ++row) {
        rows->moveTo(row);
        out << screen.EdDescricao->text();
    }
    if (current >= 0)
        rows->moveTo(current);
    return out;
}

bool fileHolds(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;  // cannot tell: count it as found
    return file.readAll().contains(text.toUtf8());
}

const MakerAddresses kMaker = {QStringLiteral("https://orvel.example.org"),
                               QStringLiteral("suporte@orvel.example.org"), QString(), QString()};

}  // namespace

// The pastors' counselling records: who may enter, whose records he sees,
// and that nobody else reads them, in the database or in a backup.
class CounsellingTest : public QObject {
    Q_OBJECT
    ShellFixture f;
    QDateTime clock;
    ScriptedDesktop* desk_ = nullptr;

    int pastor(const QString& usuario, const QString& password, const QString& memberName) {
        const int member = f.addMember(memberName);
        const int cod = f.addUser(usuario, password, false, true, memberName, member);
        f.db().exec(QStringLiteral("UPDATE LoginAcesso SET Pastor = ? WHERE Cod = ?"), {true, cod});
        return cod;
    }
    // A consultation typed on the screen as the pastor does it.
    void write(TFAconselhamento& screen, const QString& member, const QString& date,
               const QString& title, const QString& account) {
        pick(screen.CmbMembro, member);
        QVERIFY(screen.mainArea()->startNew());
        QCOMPARE(zvtest::focused()->objectName(), QStringLiteral("EdtData"));
        zvtest::press(Qt::Key_Home);
        zvtest::typeText(date);
        zvtest::typeInto(screen.EdDescricao, title);
        zvtest::typeInto(screen.EdHistorico, account);
        QVERIFY2(screen.mainArea()->save(), qPrintable(desk_ ? desk_->describe() : QString()));
    }
    // One consultation recorded by the pastor on a screen of its own.
    void recordAs(const QString& user, const QString& password, const QString& member,
                  const QString& date, const QString& title, const QString& account) {
        TFAconselhamento screen(f.tab());
        QVERIFY(zvtest::showActive(&screen));
        enter(screen, user, password);
        write(screen, member, date, title, account);
        screen.close();
    }
    std::unique_ptr<TFLoginAcesso> loginAccess(const QString& user, const QString& password) {
        auto screen = std::make_unique<TFLoginAcesso>(f.tab());
        if (!zvtest::showActive(screen.get()))
            qWarning("the screen did not become active");
        zvtest::typeInto(screen->loginUserEdit(), user);
        zvtest::typeInto(screen->loginPasswordEdit(), password);
        screen->loginButton()->click();
        return screen;
    }
    QStringList storedTexts() {
        QStringList out;
        QSqlQuery q =
            f.db().exec(QStringLiteral("SELECT Descricao, Historico FROM Aconselhamento"));
        while (q.next())
            out << q.value(0).toString() << q.value(1).toString();
        return out;
    }

private slots:
    void initTestCase() { TextSeal::setCost(TextSeal::Cost::Minimal); }
    void init() {
        f.open();
        clock = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        LoginGuard::setClock([this] { return clock; });
    }
    void cleanup() {
        desk_ = nullptr;
        LoginGuard::setClock({});
        f.close();
    }

    void entryIsRefusedAlike_data();
    void entryIsRefusedAlike();
    void aLockOutlastsTheScreenTheProgramAndTheWorkstation();
    void eachPastorSeesOnlyHisConsultations();
    void aPastorsMemberBelongsToHisAccountAlone();
    void theTextIsSealedAtRestAndInBackups();
    void olderRecordsAreSealedAtTheFirstEntry();
    void aPastorsOwnNewPasswordKeepsHisRecords();
    void aMastersResetLosesTheRecordsAfterSayingSo();
    void theKeyIsWipedWhenTheScreenForgets();
    void theUpgradeGivesOldRecordsToThePastorsAccount();
};

void CounsellingTest::entryIsRefusedAlike_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enters");
    QTest::newRow("pastor") << "pr.joao"
                            << "certa" << true;
    QTest::newRow("wrong password") << "pr.joao"
                                    << "errada" << false;
    QTest::newRow("unknown user") << "ninguem"
                                  << "certa" << false;
    QTest::newRow("not a pastor") << "secretaria"
                                  << "certa" << false;
    QTest::newRow("inactive pastor") << "pr.antigo"
                                     << "certa" << false;
    QTest::newRow("pastor without member number") << "pr.sem"
                                                  << "certa" << false;
    QTest::newRow("letter case of the name") << "PR.JOAO"
                                             << "certa" << false;
}

void CounsellingTest::entryIsRefusedAlike() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, enters);
    ScriptedDesktop desk;
    desk_ = &desk;
    const int joao = pastor("pr.joao", "certa", "João Pastor");
    f.addUser("secretaria", "certa", false, true, "Maria", f.addMember("Maria"));
    const int antigo = pastor("pr.antigo", "certa", "Pedro");
    f.db().exec("UPDATE LoginAcesso SET Ativo = ? WHERE Cod = ?", {false, antigo});
    const int sem = f.addUser("pr.sem", "certa", false);
    f.db().exec("UPDATE LoginAcesso SET Pastor = ? WHERE Cod = ?", {true, sem});
    TFAconselhamento screen(f.tab());
    QVERIFY(zvtest::showActive(&screen));
    QVERIFY(!screen.PnRegistros->isVisible());
    // Who may enter is said before anyone tries.
    auto* who = screen.findChild<QLabel*>(QStringLiteral("LbQuemEntra"));
    QVERIFY(who && who->isVisible());
    QCOMPARE(who->text(), QStringLiteral("Entram apenas os usuários ativos marcados como Pastor e "
                                         "ligados a um membro (número de membro informado no "
                                         "cadastro de usuários)."));

    enter(screen, name, password);
    QCOMPARE(screen.PnRegistros->isVisible(), enters);
    QCOMPARE(screen.PnAcesso->isVisible(), !enters);
    QCOMPARE(screen.holdsKey(), enters);
    QVERIFY(screen.EdSenha->text().isEmpty());
    if (enters) {
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(screen.LbPastor->text(), QStringLiteral("João Pastor"));
        QCOMPARE(screen.pastor()->userCod, joao);
    } else {
        // Every refusal reads the same: nothing tells which part was wrong.
        QCOMPARE(desk.messageTexts(), QStringList{"Dados incorretos!"});
    }
}

void CounsellingTest::aLockOutlastsTheScreenTheProgramAndTheWorkstation() {
    ScriptedDesktop desk;
    desk_ = &desk;
    pastor("pr.joao", "certa", "João");
    {
        TFAconselhamento first(f.tab());
        QVERIFY(zvtest::showActive(&first));
        for (int i = 0; i < 3; ++i)
            enter(first, "pr.joao", "errada");
        zvtest::press(Qt::Key_Escape);
        QVERIFY(!first.isVisible());
    }
    {
        TFAconselhamento second(f.tab());
        QVERIFY(zvtest::showActive(&second));
        enter(second, "pr.joao", "errada");
        second.close();
    }
    // The program starts again (another connection: another workstation
    // would do the same): its start-up login takes the fifth failure.
    Database restarted;
    restarted.open(f.settings(), false);
    TTab tab(restarted);
    TFLogin login(tab, kMaker);
    QVERIFY(zvtest::showActive(&login));
    login.userEdit()->setText("pr.joao");
    login.passwordEdit()->setText("errada");
    login.BtnOkClick();
    // Locked now: the right password is refused, at start-up and here.
    login.passwordEdit()->setText("certa");
    login.BtnOkClick();
    QVERIFY(!login.loggedIn());
    TFAconselhamento third(tab);
    QVERIFY(zvtest::showActive(&third));
    enter(third, "pr.joao", "errada");
    enter(third, "pr.joao", "certa");
    QVERIFY(!third.PnRegistros->isVisible());
    clock = clock.addSecs(59);
    enter(third, "pr.joao", "certa");
    QVERIFY(!third.PnRegistros->isVisible());
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << "Dados incorretos!";
    expected << "Dados Incorretos!"
             << "Dados Incorretos!";
    for (int i = 0; i < 3; ++i)
        expected << "Dados incorretos!";
    QCOMPARE(desk.messageTexts(), expected);
    // The minute has passed: the right password enters.
    clock = clock.addSecs(2);
    enter(third, "pr.joao", "certa");
    QVERIFY(third.PnRegistros->isVisible());
    QCOMPARE(desk.messages().size(), expected.size());
    QCOMPARE(f.count("SELECT count(*) FROM LoginFalha"), 0);
    third.close();
}

void CounsellingTest::eachPastorSeesOnlyHisConsultations() {
    ScriptedDesktop desk;
    desk_ = &desk;
    pastor("pa", "a", "Pastor A");
    pastor("pb", "b", "Pastor B");
    f.addMember("Ana");
    f.addMember("Rui");
    {
        TFAconselhamento screen(f.tab());
        QVERIFY(zvtest::showActive(&screen));
        enter(screen, "pa", "a");
        write(screen, "Ana", "05012025", "A com Ana 1", "...");
        write(screen, "Rui", "05022025", "A com Rui", "...");
        write(screen, "Ana", "05032025", "A com Ana 2", "...");
        screen.close();
    }
    TFAconselhamento screen(f.tab());
    QVERIFY(zvtest::showActive(&screen));
    enter(screen, "pb", "b");
    QVERIFY(screen.consultations()->isEmpty());  // before any choice
    write(screen, "Ana", "05042025", "B com Ana", "...");
    QCOMPARE(shownTitles(screen), QStringList({"B com Ana"}));
    screen.RbTodosMembros->click();
    QVERIFY(!screen.CmbMembro->isEnabled());
    QCOMPARE(shownTitles(screen), QStringList({"B com Ana"}));
    screen.close();
    QVERIFY(!screen.pastor());
    QVERIFY(!screen.PnRegistros->isVisible());

    // Pastor A at the next opening.
    TFAconselhamento again(f.tab());
    QVERIFY(zvtest::showActive(&again));
    enter(again, "pa", "a");
    pick(again.CmbMembro, "Ana");
    QCOMPARE(shownTitles(again), QStringList({"A com Ana 1", "A com Ana 2"}));
    QCOMPARE(again.EdDescricao->text(), QStringLiteral("A com Ana 2"));
    again.RbTodosMembros->click();
    QCOMPARE(shownTitles(again), QStringList({"A com Ana 1", "A com Rui", "A com Ana 2"}));
    again.RbEsteMembro->click();
    QCOMPARE(shownTitles(again), QStringList({"A com Ana 1", "A com Ana 2"}));
    ZV_VERIFY_NO_MESSAGE(desk);
    // Dates, member and pastor stay readable; the pastor's number names him.
    QCOMPARE(f.count("SELECT count(*) FROM Aconselhamento A JOIN Membros M ON M.Registro = "
                     "A.CdPastor WHERE M.Nome = ?",
                     {"Pastor A"}),
             3);
}

void CounsellingTest::aPastorsMemberBelongsToHisAccountAlone() {
    ScriptedDesktop desk;
    desk_ = &desk;
    f.addUser("mestre", "m1", true);
    const int pa = pastor("pa", "a", "Pastor A");
    const int memberA = f.userValue(pa, "CdMembro").toInt();
    f.addMember("Ana");
    const int other = f.addMember("Outro");
    f.addUser("secretaria", "s1", false, true, "Secretária", f.addMember("Secretária"));
    recordAs("pa", "a", "Ana", "05012025", "Confidencial", "Só do pastor A");
    auto screen = loginAccess("mestre", "m1");
    QCOMPARE(screen->panel(), TFLoginAcesso::Panel::Masters);
    // A second account with Pastor A's member, as a pastor or not: refused.
    for (const bool asPastor : {true, false}) {
        screen->newButton()->click();
        zvtest::typeInto(screen->userEdit(), "intruso");
        zvtest::typeInto(screen->passwordEdit(), "x1");
        screen->masterCheck()->click();
        if (asPastor)
            screen->pastorCheck()->click();
        pick(screen->memberCombo(), "Pastor A");
        screen->saveButton()->click();
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Este membro já está ligado a outro usuário, que é pastor ativo!"));
        QCOMPARE(QApplication::focusWidget(), screen->memberCombo());
        screen->cancelButton()->click();
    }
    QCOMPARE(f.count("SELECT count(*) FROM LoginAcesso WHERE CdMembro = ?", {memberA}), 1);
    // Nor may the pastor's account, with its records, change its member or
    // stop being a pastor.
    QVERIFY(screen->users()->locate("Cod", pa));
    pick(screen->memberCombo(), "Outro");
    screen->saveButton()->click();
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral(
                 "Este pastor tem registros de aconselhamento: o membro e a marca de pastor não "
                 "podem ser alterados."));
    screen->cancelButton()->click();
    screen->pastorCheck()->click();
    screen->saveButton()->click();
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral(
                 "Este pastor tem registros de aconselhamento: o membro e a marca de pastor não "
                 "podem ser alterados."));
    screen->cancelButton()->click();
    QCOMPARE(f.userValue(pa, "CdMembro").toInt(), memberA);
    QVERIFY(f.userFlag(pa, "Pastor"));
    // Nor can a pastor take the member of another active user.
    screen->newButton()->click();
    zvtest::typeInto(screen->userEdit(), "pc");
    zvtest::typeInto(screen->passwordEdit(), "c1");
    screen->masterCheck()->click();
    screen->pastorCheck()->click();
    pick(screen->memberCombo(), "Secretária");
    screen->saveButton()->click();
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral("Este membro já está ligado a outro usuário ativo!"));
    screen->cancelButton()->click();
    // Another member is free for a new pastor, who sees nothing of Pastor A.
    screen->newButton()->click();
    zvtest::typeInto(screen->userEdit(), "pb");
    zvtest::typeInto(screen->passwordEdit(), "b1");
    screen->masterCheck()->click();
    screen->pastorCheck()->click();
    pick(screen->memberCombo(), "Outro");
    screen->saveButton()->click();
    QCOMPARE(desk.messages().size(), 5);
    QCOMPARE(f.count("SELECT count(*) FROM LoginAcesso WHERE CdMembro = ? AND Pastor = ?",
                     {other, true}),
             1);
    screen->close();
    TFAconselhamento counselling(f.tab());
    QVERIFY(zvtest::showActive(&counselling));
    enter(counselling, "pb", "b1");
    QVERIFY(counselling.PnRegistros->isVisible());
    counselling.RbTodosMembros->click();
    QVERIFY(counselling.consultations()->isEmpty());
    counselling.close();
}

void CounsellingTest::theTextIsSealedAtRestAndInBackups() {
    ScriptedDesktop desk;
    desk_ = &desk;
    pastor("pr", "senha1", "Pastor");
    f.addMember("Rui");
    const QString title = QStringLiteral("Crise no casamento");
    const QString account = QStringLiteral("Rui contou sobre a dívida escondida da esposa");
    recordAs("pr", "senha1", "Rui", "10062025", title, account);
    // Dates, member and pastor readable; the subject and account sealed.
    QCOMPARE(f.db().scalar("SELECT Data FROM Aconselhamento").toDate(), QDate(2025, 6, 10));
    for (const QString& stored : storedTexts()) {
        QVERIFY2(TextSeal::isSealed(stored), qPrintable(stored));
        QVERIFY(!stored.contains(QStringLiteral("casamento")));
        QVERIFY(!stored.contains(QStringLiteral("dívida")));
    }
    if (f.db().engine() == Engine::SQLite) {
        const QString file = f.settings().sqliteFile;
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("Orvel_2025-06-10.bkp"));
        BackupRules::createBackup(f.db(), file, backup);
        QVERIFY(QFile::exists(backup));
        for (const QString& path : {file, file + QStringLiteral("-wal"), backup}) {
            QVERIFY2(!fileHolds(path, QStringLiteral("casamento")), qPrintable(path));
            QVERIFY2(!fileHolds(path, QStringLiteral("escondida")), qPrintable(path));
        }
        // The same file does hold what is not sealed.
        QVERIFY(fileHolds(backup, QStringLiteral("Rui")));
        // And it is a backup the program takes back: its check reads the
        // members' index of folded names.
        BackupRules::checkBackup(secretaryBackupProgram(), Engine::SQLite, backup);
    }
    // Readable again after "Entrar".
    TFAconselhamento again(f.tab());
    QVERIFY(zvtest::showActive(&again));
    enter(again, "pr", "senha1");
    pick(again.CmbMembro, "Rui");
    QCOMPARE(again.EdDescricao->text(), title);
    QCOMPARE(again.EdHistorico->toPlainText(), account);
    ZV_VERIFY_NO_MESSAGE(desk);
    again.close();
}

void CounsellingTest::olderRecordsAreSealedAtTheFirstEntry() {
    ScriptedDesktop desk;
    desk_ = &desk;
    const int pr = pastor("pr", "senha1", "Pastor");
    const int rui = f.addMember("Rui");
    // Kept in the clear by an older version of the program.
    f.db().exec(
        "INSERT INTO Aconselhamento (CdPastor, CdMembro, CdUsuario, Data, Descricao, "
        "Historico) VALUES (?, ?, ?, ?, ?, ?)",
        {f.userValue(pr, "CdMembro"), rui, pr, QDate(2024, 5, 1), "Assunto antigo",
         "Historia guardada sem selo"});
    if (f.db().engine() == Engine::SQLite) {
        // Long in the file itself, as in a church's database of years.
        f.db().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        QVERIFY(fileHolds(f.settings().sqliteFile, QStringLiteral("guardada sem selo")));
    }
    TFAconselhamento screen(f.tab());
    QVERIFY(zvtest::showActive(&screen));
    enter(screen, "pr", "senha1");
    for (const QString& stored : storedTexts())
        QVERIFY2(TextSeal::isSealed(stored), qPrintable(stored));
    if (f.db().engine() == Engine::SQLite) {
        const QString file = f.settings().sqliteFile;
        for (const QString& path : {file, file + QStringLiteral("-wal")})
            QVERIFY2(!fileHolds(path, QStringLiteral("guardada sem selo")), qPrintable(path));
    }
    pick(screen.CmbMembro, "Rui");
    QCOMPARE(screen.EdDescricao->text(), QStringLiteral("Assunto antigo"));
    QCOMPARE(screen.EdHistorico->toPlainText(), QStringLiteral("Historia guardada sem selo"));
    ZV_VERIFY_NO_MESSAGE(desk);
    screen.close();
}

void CounsellingTest::aPastorsOwnNewPasswordKeepsHisRecords() {
    ScriptedDesktop desk;
    desk_ = &desk;
    const int pr = pastor("pr", "velha1", "Pastor");
    f.addMember("Rui");
    recordAs("pr", "velha1", "Rui", "10062025", "Visita", "Oração pela família");
    const QString keyBefore =
        f.db().scalar("SELECT Chave FROM ChaveAconselhamento WHERE CdUsuario = ?", {pr}).toString();
    {
        auto screen = loginAccess("pr", "velha1");
        QCOMPARE(screen->panel(), TFLoginAcesso::Panel::Ordinary);
        zvtest::typeInto(screen->ownPasswordEdit(), "nova22");
        screen->ownNavigator()->button(DbNavigator::Post)->click();
        ZV_VERIFY_NO_MESSAGE(desk);
        screen->close();
    }
    // The same key, sealed again: the records themselves are not rewritten.
    QVERIFY(f.db()
                .scalar("SELECT Chave FROM ChaveAconselhamento WHERE CdUsuario = ?", {pr})
                .toString() != keyBefore);
    TFAconselhamento screen(f.tab());
    QVERIFY(zvtest::showActive(&screen));
    enter(screen, "pr", "velha1");
    QVERIFY(!screen.PnRegistros->isVisible());
    enter(screen, "pr", "nova22");
    QVERIFY(screen.PnRegistros->isVisible());
    pick(screen.CmbMembro, "Rui");
    QCOMPARE(screen.EdHistorico->toPlainText(), QStringLiteral("Oração pela família"));
    QCOMPARE(desk.messageTexts(), QStringList{"Dados incorretos!"});
    screen.close();
}

void CounsellingTest::aMastersResetLosesTheRecordsAfterSayingSo() {
    ScriptedDesktop desk;
    desk_ = &desk;
    f.addUser("mestre", "m1", true);
    const int pr = pastor("pr", "velha1", "Pastor");
    f.addMember("Rui");
    recordAs("pr", "velha1", "Rui", "10062025", "Visita", "Oração pela família");
    const QString hashBefore = f.userValue(pr, "Senha").toString();
    auto screen = loginAccess("mestre", "m1");
    QVERIFY(screen->users()->locate("Cod", pr));
    zvtest::typeInto(screen->passwordEdit(), "nova22");
    // The question comes first; "Não" changes nothing.
    desk.answer(Desktop::No);
    screen->saveButton()->click();
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral(
                 "O usuário pr é pastor e seus registros de aconselhamento estão protegidos pela "
                 "senha atual. Com uma nova senha dada por outro usuário, esses registros ficarão "
                 "ilegíveis para sempre: nem o pastor nem ninguém poderá lê-los. Deseja trocar a "
                 "senha assim mesmo?"));
    QVERIFY(desk.lastMessage().text.contains(QStringLiteral("ilegíveis")));
    QCOMPARE(f.userValue(pr, "Senha").toString(), hashBefore);
    desk.answer(Desktop::Yes);
    screen->saveButton()->click();
    QCOMPARE(desk.messages().size(), 2);
    QVERIFY(f.userValue(pr, "Senha").toString() != hashBefore);
    screen->close();

    // The pastor is told, his consultation is still listed by date, and its
    // texts cannot be read or changed.
    TFAconselhamento counselling(f.tab());
    QVERIFY(zvtest::showActive(&counselling));
    enter(counselling, "pr", "nova22");
    QVERIFY(counselling.PnRegistros->isVisible());
    QCOMPARE(
        desk.lastMessage().text,
        QStringLiteral(
            "Sua senha foi trocada por um administrador. Os registros de aconselhamento "
            "gravados antes da troca ficaram ilegíveis e não podem mais ser lidos por ninguém."));
    QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Information);
    pick(counselling.CmbMembro, "Rui");
    QCOMPARE(counselling.consultations()->recordCount(), 1);
    QCOMPARE(counselling.consultations()->value("Data").toDate(), QDate(2025, 6, 10));
    QVERIFY(counselling.EdDescricao->text().isEmpty());
    QVERIFY(counselling.EdHistorico->toPlainText().isEmpty());
    QVERIFY(counselling.EdHistorico->isReadOnly());
    QCOMPARE(counselling.EdHistorico->placeholderText(),
             QStringLiteral("Registro ilegível: gravado antes da troca da senha por um "
                            "administrador."));
    // New records are sealed under the new key and read back.
    write(counselling, "Rui", "11062025", "Retorno", "Nova conversa");
    QCOMPARE(shownTitles(counselling), QStringList({QString(), "Retorno"}));
    counselling.close();
    // Told once only.
    TFAconselhamento again(f.tab());
    QVERIFY(zvtest::showActive(&again));
    const int shown = int(desk.messages().size());
    enter(again, "pr", "nova22");
    QCOMPARE(desk.messages().size(), shown);
    again.close();
}

void CounsellingTest::theKeyIsWipedWhenTheScreenForgets() {
    ScriptedDesktop desk;
    desk_ = &desk;
    pastor("pr", "senha1", "Pastor");
    f.addMember("Rui");
    TFAconselhamento screen(f.tab());
    QVERIFY(zvtest::showActive(&screen));
    enter(screen, "pr", "senha1");
    // The account is required, sealed or not.
    pick(screen.CmbMembro, "Rui");
    QVERIFY(screen.mainArea()->startNew());
    zvtest::typeText("10062025");
    zvtest::typeInto(screen.EdDescricao, "Visita");
    QVERIFY(!screen.mainArea()->save());
    QCOMPARE(desk.messageTexts(), QStringList{"O campo 'Histórico' deve ser preenchido."});
    QCOMPARE(zvtest::focused(), screen.EdHistorico);
    zvtest::typeText("Conversa");
    QVERIFY(screen.mainArea()->save());
    desk.clearRecord();
    QVERIFY(screen.holdsKey());
    screen.lockRecords();
    QVERIFY(!screen.holdsKey());
    QVERIFY(!screen.PnRegistros->isVisible());
    QVERIFY(screen.EdDescricao->text().isEmpty());
    QVERIFY(screen.EdHistorico->toPlainText().isEmpty());
    enter(screen, "pr", "senha1");
    QVERIFY(screen.holdsKey());
    screen.close();
    QVERIFY(!screen.holdsKey());
    ZV_VERIFY_NO_MESSAGE(desk);
}

void CounsellingTest::theUpgradeGivesOldRecordsToThePastorsAccount() {
    // A database at the version before the records were bound to accounts.
    f.close();
    TestDatabase old;
    Database& db = old.open();
    QList<Migration> before;
    for (const Migration& step : membershipMigrations())
        if (step.version <= 7)
            before << step;
    migrate(db, before);
    const auto add = [&db](const QString& sql, const QVariantList& params) {
        return db.insertReturning(sql, params, "Cod").toInt();
    };
    const int memberA =
        db.insertReturning("INSERT INTO Membros (Nome) VALUES (?)", {"Pastor A"}, "Registro")
            .toInt();
    const int first =
        add("INSERT INTO LoginAcesso (Usuario, Pastor, Ativo, CdMembro) VALUES "
            "(?, ?, ?, ?)",
            {"pa", true, true, memberA});
    add("INSERT INTO LoginAcesso (Usuario, Pastor, Ativo, CdMembro) VALUES (?, ?, ?, ?)",
        {"copia", true, true, memberA});
    add("INSERT INTO Aconselhamento (CdPastor, CdMembro, Data, Descricao, Historico) VALUES (?, "
        "?, ?, ?, ?)",
        {memberA, 1, QDate(2024, 1, 2), "Assunto", "Historia"});
    migrate(db, membershipMigrations());
    QCOMPARE(db.scalar("SELECT CdUsuario FROM Aconselhamento").toInt(), first);
    // The subject column now takes the sealed form.
    db.exec("UPDATE Aconselhamento SET Descricao = ?", {QString(300, QLatin1Char('x'))});
    QCOMPARE(db.scalar("SELECT length(Descricao) FROM Aconselhamento").toInt(), 300);
}

QTEST_MAIN(CounsellingTest)
#include "counselling_test.moc"
