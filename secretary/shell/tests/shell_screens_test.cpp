#include "shell_fixture.h"

#include "shell/church_lines.h"
#include "shell/church_settings_screen.h"
#include "shell/first_master_dialog.h"
#include "shell/login_access_screen.h"
#include "host/login_rules.h"
#include "shell/login_screen.h"
#include "shell/maker_addresses.h"
#include "host/secretary_church.h"
#include "shell/startup.h"
#include "shell/user_rules.h"

#include "data/app_settings.h"
#include "data/dataset.h"
#include "data/testing/ini_file.h"
#include "ui/church_identity_box.h"
#include "ui/db_check_box.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using zvtest::showActive;
using zvtest::typeInto;

namespace {

// Clears the field with a key press instead of setText(), because QLineEdit emits textEdited for
// keys but not for setText(). On an empty field the selection and the Backspace change nothing, so
// it can be used there too.
void replaceText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeInto(edit, text);
}

// Writes a small one-coloured picture and returns its full path, ready to be stored in LogoLink or
// LogoOrg. The file lives only as long as dir, so dir must outlast the window that shows it.
QString writePicture(const QTemporaryDir& dir, const QString& name, const QColor& colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path, "BMP");
    return path;
}

const MakerAddresses kMaker = {QStringLiteral("https://orvel.example.org"),
                               QStringLiteral("suporte@orvel.example.org"), QString(), QString()};

}  // namespace

class SecretaryShellScreensTest : public QObject {
    Q_OBJECT
    ShellFixture f;

    // Reads the column itself, past any dataset or widget, so that two calls can be compared
    // around a save.
    QString storedHash(int cod) { return f.userValue(cod, QStringLiteral("Senha")).toString(); }

    // Opens "Login Acesso" and logs in.
    std::unique_ptr<TFLoginAcesso> loginAccess(const QString& user, const QString& password) {
        auto screen = std::make_unique<TFLoginAcesso>(f.tab());
        // QVERIFY returns without a value when it fails, which does not compile in a function with
        // a result, so a failure here only leaves a warning in the log. The screen comes back
        // whether or not the login passed; the caller tells by panel().
        if (!showActive(screen.get()))
            qWarning("the screen did not become active");
        typeInto(screen->loginUserEdit(), user);
        typeInto(screen->loginPasswordEdit(), password);
        screen->loginButton()->click();
        return screen;
    }

private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    // Each row runs startUpLogin() once with a newly opened fixture. The failing rows with a name
    // typed are wrong in one respect each: "SECRETÁRIA" differs only in case, "paz124" in the last
    // digit, and "Antigo" has the right password but an inactive account.
    void startUpLogin_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passes");
        QTest::newRow("right") << "Secretária"
                               << "paz123" << true;
        QTest::newRow("name in capitals") << "SECRETÁRIA"
                                          << "paz123" << false;
        QTest::newRow("wrong password") << "Secretária"
                                        << "paz124" << false;
        QTest::newRow("inactive user") << "Antigo"
                                       << "velha" << false;
        QTest::newRow("nothing typed") << ""
                                       << "" << false;
    }
    void startUpLogin() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, passes);
        ScriptedDesktop desk;
        f.addUser(QStringLiteral("Secretária"), QStringLiteral("paz123"), false);
        // Master is true and active is false, so this row also shows that being a master does not
        // let an inactive user in.
        f.addUser(QStringLiteral("Antigo"), QStringLiteral("velha"), true, false);
        f.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?, Endereco = ?, Bairro = ?, "
                                   "Cidade = ?, Uf = ?"),
                    {QStringLiteral("Igreja Esperança"), QStringLiteral("Rua da Aurora, 10"),
                     QStringLiteral("Boa Vista"), QStringLiteral("Recife"), QStringLiteral("PE")});
        // The UPDATE went round the dataset, so TbOrvel is read again before the window takes the
        // church's name and city for its labels.
        f.tab().TbOrvel->refresh();

        TFLogin login(f.tab(), kMaker);
        // A fixed clock keeps the greeting independent of when the test runs, and it is set before
        // the window is shown. Noon is the edge: 12:00 already gives the afternoon greeting.
        login.now = [] { return QTime(12, 0); };
        QVERIFY(showActive(&login));
        QCOMPARE(login.greeting(), QStringLiteral("BOA TARDE !"));
        QVERIFY(login.userEdit()->text().isEmpty());
        QVERIFY(login.passwordEdit()->text().isEmpty());
        QCOMPARE(login.passwordEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(login.findChild<QLabel*>("LblIgreja")->text(), QStringLiteral("Igreja Esperança"));
        QCOMPARE(login.findChild<QLabel*>("LblCidade")->text(), QStringLiteral("Recife - PE"));

        typeInto(login.userEdit(), user);
        QTest::keyClick(login.userEdit(), Qt::Key_Return);  // Enter moves on
        QCOMPARE(QApplication::focusWidget(), login.passwordEdit());
        typeInto(login.passwordEdit(), password);
        login.findChild<QPushButton*>("BtnOk")->click();
        QCOMPARE(login.loggedIn(), passes);
        if (passes) {
            QCOMPARE(login.result(), int(QDialog::Accepted));
            ZV_VERIFY_NO_MESSAGE(desk);
        } else {
            // Comparing the whole list also proves that there was just one message. Wrong
            // password, wrong case, inactive user and empty fields all give this same text, so it
            // does not tell which part failed. "Incorretos" has a capital here, unlike in the
            // message of TFLoginAcesso.
            QCOMPARE(desk.messageTexts(), QStringList{"Dados Incorretos!"});
            QVERIFY(login.isVisible());
            // The fields keep what was typed, for another try.
            QCOMPARE(login.userEdit()->text(), user);
            QCOMPARE(login.passwordEdit()->text(), password);
        }
    }

    // Leaving without logging in must be a deliberate click on "BtnSair". The other ways out are
    // tried first, while the window has to stay visible, and the button comes last because it ends
    // the dialog.
    void startUpLoginIsLeftOnlyThroughItsButtons() {
        ScriptedDesktop desk;
        TFLogin login(f.tab(), kMaker);
        // One minute before six still counts as the small hours, which pins the upper edge of that
        // greeting.
        login.now = [] { return QTime(5, 59); };
        login.show();
        QCOMPARE(login.greeting(), QStringLiteral("JÁ É MADRUGADA !"));
        QVERIFY(!(login.windowFlags() & Qt::WindowCloseButtonHint));
        // close() returns false when the window ignores the close event. Removing the title bar
        // button alone would not stop a close that comes from the keyboard or the system.
        QVERIFY(!login.close());  // Alt+F4, the system's close
        QTest::keyClick(login.userEdit(), Qt::Key_Escape);
        QVERIFY(login.isVisible());
        login.findChild<QPushButton*>("BtnSair")->click();
        QVERIFY(!login.isVisible());
        QVERIFY(!login.loggedIn());
        QCOMPARE(login.result(), int(QDialog::Rejected));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void loginAccessRefusesWrongData() {
        ScriptedDesktop desk;
        f.addUser(QStringLiteral("Ana"), QStringLiteral("a1"), true);
        f.addUser(QStringLiteral("Bia"), QStringLiteral("b1"), true, false);
        // Each pair fails for one reason: "ana" in the wrong case, "a2" as the wrong password, Bia
        // as an inactive user. Every round opens a new screen, so nothing typed before is left
        // over, and the three rounds must add up to three messages.
        for (const auto& [user, password] :
             {std::pair{"ana", "a1"}, std::pair{"Ana", "a2"}, std::pair{"Bia", "b1"}}) {
            auto screen = loginAccess(QString::fromUtf8(user), QString::fromUtf8(password));
            // A refused login leaves the screen on its login panel, so neither the Masters nor the
            // Ordinary panel is reached.
            QCOMPARE(screen->panel(), TFLoginAcesso::Panel::Login);
            QCOMPARE(desk.lastMessage().text, QStringLiteral("Dados incorretos!"));
        }
        QCOMPARE(desk.messages().size(), 3);
    }

    void administratorsSeeEveryUser() {
        ScriptedDesktop desk;
        const int ana = f.addUser(QStringLiteral("Ana"), QStringLiteral("a1"), true, true,
                                  QStringLiteral("Ana Lima"));
        f.addUser(QStringLiteral("Bia"), QStringLiteral("b1"), false, true,
                  QStringLiteral("Beatriz Reis"));
        // Caio is neither a master nor active. He is there to show that the list includes inactive
        // users, while Ana remains the only active master for the steps below.
        f.addUser(QStringLiteral("Caio"), QStringLiteral("c1"), false, false,
                  QStringLiteral("Caio Prado"));
        auto screen = loginAccess(QStringLiteral("Ana"), QStringLiteral("a1"));
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(screen->panel(), TFLoginAcesso::Panel::Masters);
        QCOMPARE(screen->users()->recordCount(), 3);
        // The current row is Ana's own, and the edits that follow rely on it: they change her
        // without choosing a row in the grid.
        QCOMPARE(screen->users()->asInt(QStringLiteral("Cod")), ana);
        // The grid shows the names only; the password field never shows the hash.
        QCOMPARE(screen->usersGrid()->model()->columnCount(), 1);
        // Row 1 is the second user, and the text is her full name from Nome, not the login name
        // "Bia".
        QCOMPARE(screen->usersGrid()->model()->index(1, 0).data().toString(),
                 QStringLiteral("Beatriz Reis"));
        QVERIFY(screen->passwordEdit()->text().isEmpty());
        QCOMPARE(screen->passwordEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(screen->newButton()->isEnabled());
        QVERIFY(!screen->saveButton()->isEnabled());

        // Unchecking "Master" on the only active administrator: both stay checked.
        screen->masterCheck()->click();
        // The click alone puts the row into editing. While it lasts, "Novo" and the grid are
        // locked, so the user cannot move to another row with the change unsaved.
        QVERIFY(screen->saveButton()->isEnabled());
        QVERIFY(!screen->newButton()->isEnabled());
        QVERIFY(!screen->usersGrid()->isEnabled());
        // activeMasters() reads the stored rows, where Ana is still a master because the unchecked
        // box has not been posted. It gives her Cod alone, so saveUser() takes her for the last
        // master and sets both flags again before it posts. This happens without a message.
        screen->saveButton()->click();
        ZV_VERIFY_NO_MESSAGE(desk);
        QVERIFY(screen->masterCheck()->isChecked());
        QVERIFY(screen->activeCheck()->isChecked());
        QVERIFY(f.userFlag(ana, QStringLiteral("Master")));

        // A new password for Ana, stored as a hash; the field empties again.
        const QString before = storedHash(ana);
        typeInto(screen->passwordEdit(), QStringLiteral("nova9"));
        // Typing a password is enough to enable saving, although no other field of the row has
        // changed.
        QVERIFY(screen->saveButton()->isEnabled());
        screen->saveButton()->click();
        QVERIFY(screen->passwordEdit()->text().isEmpty());
        QVERIFY(storedHash(ana) != before);
        // A different hash only shows that something was written; logging in with "nova9" shows
        // that it belongs to the typed password.
        QVERIFY(LoginRules::authenticate(f.db(), QStringLiteral("Ana"), QStringLiteral("nova9")));

        // Changing the name only keeps the password.
        const QString after = storedHash(ana);
        replaceText(screen->nameEdit(), QStringLiteral("Ana Lima Souza"));
        // The password field is empty at this point, and saveUser() leaves the stored password
        // alone when nothing was typed. Hashing again would show up in the comparison, because
        // each hash gets its own random salt.
        screen->saveButton()->click();
        QCOMPARE(storedHash(ana), after);
        QCOMPARE(f.userValue(ana, QStringLiteral("Nome")).toString(),
                 QStringLiteral("Ana Lima Souza"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void newUsersAndPastors() {
        ScriptedDesktop desk;
        f.addUser(QStringLiteral("Ana"), QStringLiteral("a1"), true);
        // João is added before Álvaro so that the order of entry differs from the order by name,
        // which the check on the combo needs.
        const int joao = f.addMember(QStringLiteral("João Batista"));
        f.addMember(QStringLiteral("Álvaro Dias"));
        auto screen = loginAccess(QStringLiteral("Ana"), QStringLiteral("a1"));

        // "Novo" saved as it is: an active administrator.
        screen->newButton()->click();
        QCOMPARE(QApplication::focusWidget(), screen->userEdit());
        QVERIFY(screen->masterCheck()->isChecked());
        QVERIFY(screen->activeCheck()->isChecked());
        QVERIFY(!screen->pastorCheck()->isChecked());
        screen->saveButton()->click();
        ZV_VERIFY_NO_MESSAGE(desk);
        // Ana is one of the two, so the count is reached only if the new row was stored with the
        // same three flags.
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginAcesso WHERE Master = ? AND "
                                        "Ativo = ? AND Pastor = ?"),
                         {true, true, false}),
                 2);

        // A pastor without a member is refused, with the focus on "Membro".
        screen->newButton()->click();
        typeInto(screen->userEdit(), QStringLiteral("Pr. João"));
        // A new row starts with "Master" checked, so this click removes it and the next one sets
        // "Pastor". Two active masters are stored by now, which is why saveUser() lets the new
        // user stay an ordinary one; with none stored it would set the flag again.
        screen->masterCheck()->click();
        screen->pastorCheck()->click();
        screen->saveButton()->click();
        QCOMPARE(desk.messageTexts(), QStringList{"Escolha o Pastor antes de continuar!"});
        QCOMPARE(QApplication::focusWidget(), screen->memberCombo());
        // The rule throws before the row is posted, so the table still has two rows. The new row
        // stays open on the screen, and the steps below complete that same row instead of starting
        // another.
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginAcesso")), 2);

        // Members are offered by name, in Portuguese order.
        QCOMPARE(screen->memberCombo()->itemText(0), QStringLiteral("Álvaro Dias"));
        screen->memberCombo()->setCurrentIndex(screen->memberCombo()->findText("João Batista"));
        typeInto(screen->passwordEdit(), QStringLiteral("pr"));
        screen->saveButton()->click();
        // The list still holds only the earlier refusal, so the second save went through without a
        // word.
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM LoginAcesso WHERE Usuario = ? AND "
                                        "Pastor = ? AND Master = ? AND CdMembro = ?"),
                         {QStringLiteral("Pr. João"), true, false, joao}),
                 1);
        QVERIFY(LoginRules::authenticate(f.db(), QStringLiteral("Pr. João"), QStringLiteral("pr")));
    }

    void ordinaryUsersKeepOnlyTheirOwnRow() {
        ScriptedDesktop desk;
        f.addUser(QStringLiteral("Ana"), QStringLiteral("a1"), true);
        const int bia = f.addUser(QStringLiteral("Bia"), QStringLiteral("b1"), false, true,
                                  QStringLiteral("Beatriz"));
        auto screen = loginAccess(QStringLiteral("Bia"), QStringLiteral("b1"));
        QCOMPARE(screen->panel(), TFLoginAcesso::Panel::Ordinary);
        // The dataset itself holds one row, so the other users are not merely hidden by the panel:
        // nothing on this screen could step to them.
        QCOMPARE(screen->users()->recordCount(), 1);
        QCOMPARE(screen->ownUserEdit()->text(), QStringLiteral("Bia"));
        QCOMPARE(screen->ownNameEdit()->text(), QStringLiteral("Beatriz"));
        QVERIFY(screen->ownPasswordEdit()->text().isEmpty());
        // button() gives null for a button that the navigator does not have. With a single row
        // there is nowhere to move to.
        QVERIFY(!screen->ownNavigator()->button(DbNavigator::First));

        // Her own password, saved through the navigator, goes in as a hash.
        typeInto(screen->ownPasswordEdit(), QStringLiteral("b2"));
        QToolButton* post = screen->ownNavigator()->button(DbNavigator::Post);
        QVERIFY(post->isEnabled());
        post->click();
        ZV_VERIFY_NO_MESSAGE(desk);
        // Stored as an argon2id hash, never as typed (a random hash may contain
        // "b2" by chance, so the check is on its form, not on a substring).
        QVERIFY(storedHash(bia).startsWith(QLatin1String("$argon2id$")));
        QVERIFY(storedHash(bia) != QLatin1String("b2"));
        QVERIFY(LoginRules::authenticate(f.db(), QStringLiteral("Bia"), QStringLiteral("b2")));
        // Saving her password must not raise her rights. Ana is the only active master, but her
        // Cod differs from Bia's, so the last-master rule in saveUser() leaves Bia's flags as they
        // are.
        QVERIFY(!f.userFlag(bia, QStringLiteral("Master")));

        // Cancel drops a change.
        replaceText(screen->ownNameEdit(), QStringLiteral("Outra"));
        screen->ownNavigator()->button(DbNavigator::Cancel)->click();
        QCOMPARE(screen->ownNameEdit()->text(), QStringLiteral("Beatriz"));
        // The edit showing the old name proves only that the widget was reset; the column shows
        // that nothing had been written before the cancel.
        QCOMPARE(f.userValue(bia, QStringLiteral("Nome")).toString(), QStringLiteral("Beatriz"));
    }

    // One window goes through the whole sequence, and each step starts from what the one before it
    // saved. Logo 2, for example, is blue at the end only because it was saved halfway, so the
    // steps cannot be reordered freely.
    void churchSettings() {
        ScriptedDesktop desk;
        QTemporaryDir dir;
        const QString red = writePicture(dir, "logo1.bmp", Qt::red);
        const QString blue = writePicture(dir, "logo2.bmp", Qt::blue);
        // No file is ever written at this path, so the row points to a picture that does not
        // exist.
        const QString moved = dir.filePath("sumiu.bmp");
        f.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?, LogoLink = ?, LogoOrg = ?"),
                    {QStringLiteral("Igreja Esperança"), red, moved});
        f.tab().TbOrvel->refresh();

        TFRegistro screen(f.tab());
        screen.show();
        // Logo 1 shows; logo 2's file went away: its place stays empty.
        QVERIFY(screen.logoPreview(1)->hasPicture());
        QVERIFY(!screen.logoPreview(2)->hasPicture());
        QVERIFY(!screen.saveButton()->isEnabled());
        QCOMPARE(screen.findChild<QLabel*>("LblIgreja")->text(),
                 QStringLiteral("Igreja Esperança"));

        // Typing starts the edit; "Salvar" writes it.
        typeInto(screen.edit("Pastor"), QStringLiteral("Pr. Elião"));
        QVERIFY(screen.saveButton()->isEnabled());
        typeInto(screen.edit("CNPJ"), QStringLiteral("12.345.678/0001-90"));
        screen.saveButton()->click();
        QCOMPARE(f.db().scalar("SELECT Pastor FROM Orvel").toString(), QStringLiteral("Pr. Elião"));
        QCOMPARE(f.db().scalar("SELECT CNPJ FROM Orvel").toString(),
                 QStringLiteral("12.345.678/0001-90"));

        // A logo chosen and then "Cancelar": the stored path stays.
        desk.answerFileName(blue);
        screen.newLogoButton(1)->click();
        QCOMPARE(desk.fileDialogs().last().filter, TFRegistro::pictureFilter());
        // Choosing a file counts as an edit of the row, even though nothing was typed.
        QVERIFY(screen.cancelButton()->isEnabled());
        screen.cancelButton()->click();
        QCOMPARE(f.db().scalar("SELECT LogoLink FROM Orvel").toString(), red);

        // A cancelled dialog keeps the logo.
        screen.newLogoButton(1)->click();  // no answer queued: cancelled
        // click() does nothing on a disabled button, so the check holds whether or not the
        // cancelled dialog left the row in editing: the red logo must survive both ways.
        screen.saveButton()->click();
        QCOMPARE(f.db().scalar("SELECT LogoLink FROM Orvel").toString(), red);

        // Logo 2 chosen and saved.
        desk.answerFileName(blue);
        screen.newLogoButton(2)->click();
        // A chosen picture shows at once, before the row is saved, whereas a cleared one stays
        // visible until the save.
        QVERIFY(screen.logoPreview(2)->hasPicture());
        screen.saveButton()->click();
        QCOMPARE(f.db().scalar("SELECT LogoOrg FROM Orvel").toString(), blue);

        // "Limpar" on logo 1: the preview goes when the row is saved.
        screen.clearLogoButton(1)->click();
        QVERIFY(screen.logoPreview(1)->hasPicture());
        screen.saveButton()->click();
        // An empty result covers both NULL and an empty text, so the test does not fix which of
        // them "Limpar" stores.
        QVERIFY(f.db().scalar("SELECT LogoLink FROM Orvel").toString().isEmpty());
        QVERIFY(!screen.logoPreview(1)->hasPicture());

        // A path longer than its column is refused, not cut.
        const QString deep = dir.filePath(QString(130, QLatin1Char('p')) + ".bmp");
        desk.answerFileName(deep);
        screen.newLogoButton(2)->click();
        QVERIFY(desk.lastMessage().text.contains(QStringLiteral("máximo de 120 caracteres")));
        screen.cancelButton()->click();
        // The blue logo saved earlier is still there, neither replaced nor shortened.
        QCOMPARE(f.db().scalar("SELECT LogoOrg FROM Orvel").toString(), blue);
    }

    // Typing starts the edit whether the settings row was held open or not
    // (the backup screen lets it go), and closing with a change asks.
    void churchSettingsAskBeforeDroppingChanges_data() {
        QTest::addColumn<bool>("heldOpen");
        QTest::newRow("row held open") << true;
        QTest::newRow("row closed before") << false;
    }
    void churchSettingsAskBeforeDroppingChanges() {
        QFETCH(bool, heldOpen);
        ScriptedDesktop desk;
        if (!heldOpen)
            f.tab().TbOrvel->close();
        TFRegistro screen(f.tab());
        QVERIFY(zvtest::showActive(&screen));
        QVERIFY(!screen.saveButton()->isEnabled());
        typeInto(screen.edit("Secretario"), QStringLiteral("Maria"));
        QVERIFY(screen.saveButton()->isEnabled());
        QVERIFY(screen.cancelButton()->isEnabled());
        desk.answer(Desktop::Yes);
        QVERIFY(!screen.close());
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("Deseja salvar as alterações antes de sair ?")});
        desk.answer(Desktop::Cancel);
        QVERIFY(screen.close());
        QVERIFY(f.db().scalar("SELECT Secretario FROM Orvel").isNull());
    }

    // The identification: shown to everyone, changed by a master only.
    void churchIdentificationIsEditableForAMaster() {
        ScriptedDesktop desk;
        {
            // The inner scope destroys this window before the next one opens, so the two never
            // work on TbOrvel together. edit() gives null for a field that the window does not
            // offer; the name is then there only as a label.
            TFRegistro plain(f.tab(), false);
            QVERIFY(!plain.edit("Igreja"));
            QVERIFY(plain.findChild<QLabel*>("LblIgreja"));
        }
        TFRegistro screen(f.tab(), true);
        QVERIFY(zvtest::showActive(&screen));
        typeInto(screen.edit("Igreja"), QStringLiteral("Igreja Nova Vida"));
        typeInto(screen.edit("Uf"), QStringLiteral("MG"));
        QVERIFY(screen.saveButton()->isEnabled());
        screen.saveButton()->click();
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(f.db().scalar("SELECT Igreja FROM Orvel").toString(),
                 QStringLiteral("Igreja Nova Vida"));
        QCOMPARE(f.db().scalar("SELECT Uf FROM Orvel").toString(), QStringLiteral("MG"));
    }

    void firstMasterDialog() {
        ScriptedDesktop desk;
        TFPrimeiroAcesso dialog(f.db());
        QVERIFY(zvtest::showActive(&dialog));
        typeInto(dialog.userEdit(), QStringLiteral("secretaria"));
        typeInto(dialog.passwordEdit(), QStringLiteral("abc"));
        typeInto(dialog.confirmEdit(), QStringLiteral("abd"));
        dialog.okButton()->click();
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("A confirmação não confere com a senha!")});

        // Three characters are too few; then the church's name is missing.
        replaceText(dialog.confirmEdit(), QStringLiteral("abc"));
        dialog.okButton()->click();
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("A senha deve ter no mínimo 4 caracteres!"));
        replaceText(dialog.passwordEdit(), QStringLiteral("abcd"));
        replaceText(dialog.confirmEdit(), QStringLiteral("abcd"));
        dialog.okButton()->click();
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Informe o nome da Igreja!"));
        QCOMPARE(zvtest::focused(), dialog.churchBox()->edit(QStringLiteral("Igreja")));
        QVERIFY(FirstMaster::needed(f.db()));

        typeInto(dialog.churchBox()->edit(QStringLiteral("Igreja")),
                 QStringLiteral("Igreja Esperança"));
        typeInto(dialog.churchBox()->edit(QStringLiteral("Cidade")), QStringLiteral("Campinas"));
        typeInto(dialog.churchBox()->edit(QStringLiteral("Uf")), QStringLiteral("SP"));
        dialog.okButton()->click();
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Usuário master cadastrado com sucesso!"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto user =
            LoginRules::authenticate(f.db(), QStringLiteral("secretaria"), QStringLiteral("abcd"));
        QVERIFY(user && user->master);
        QCOMPARE(f.db().scalar("SELECT Igreja FROM Orvel").toString(),
                 QStringLiteral("Igreja Esperança"));
        QCOMPARE(f.db().scalar("SELECT Uf FROM Orvel").toString(), QStringLiteral("SP"));
    }

    void startUpWithoutUsersAsksForTheMaster() {
        ScriptedDesktop desk;
        const ScopedIniFile ini("ORVEL_INI", QStringLiteral("Orvel.ini"));
        AppSettings settings = TTab::programSettings();
        // The dialog comes up; giving up ends the start.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TFPrimeiroAcesso*>(w))
                    d->cancelButton()->click();
        });
        QVERIFY(!StartUp::ensureFirstMaster(f.tab(), settings));
        QVERIFY(FirstMaster::needed(f.db()));

        // With users there is nothing to ask.
        f.addUser(QStringLiteral("Ana"), QStringLiteral("a"), true);
        QVERIFY(StartUp::ensureFirstMaster(f.tab(), settings));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void theChurchTypedOnTheFirstStartIsShownInTheSameSession() {
        ScriptedDesktop desk;
        const ScopedIniFile ini("ORVEL_INI", QStringLiteral("Orvel.ini"));
        AppSettings settings = TTab::programSettings();
        QVERIFY(f.tab().TbOrvel->isOpen());
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TFPrimeiroAcesso*>(w)) {
                    typeInto(d->userEdit(), QStringLiteral("secretaria"));
                    typeInto(d->passwordEdit(), QStringLiteral("abcd"));
                    typeInto(d->confirmEdit(), QStringLiteral("abcd"));
                    typeInto(d->churchBox()->edit(QStringLiteral("Igreja")),
                             QStringLiteral("Igreja Esperança"));
                    typeInto(d->churchBox()->edit(QStringLiteral("Bairro")),
                             QStringLiteral("Centro"));
                    typeInto(d->churchBox()->edit(QStringLiteral("Cidade")),
                             QStringLiteral("Campinas"));
                    typeInto(d->churchBox()->edit(QStringLiteral("Uf")), QStringLiteral("SP"));
                    d->okButton()->click();
                }
        });
        QVERIFY(StartUp::ensureFirstMaster(f.tab(), settings));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Usuário master cadastrado com sucesso!"));
        // Login, caption and report headers read the row as it is now.
        TFLogin login(f.tab(), MakerAddresses{});
        QCOMPARE(login.findChild<QLabel*>(QStringLiteral("LblIgreja"))->text(),
                 QStringLiteral("Igreja Esperança"));
        QCOMPARE(login.findChild<QLabel*>(QStringLiteral("LblCidade"))->text(),
                 QStringLiteral("Campinas - SP"));
        QCOMPARE(ChurchLines::mainCaption(*f.tab().TbOrvel),
                 QStringLiteral("Orvel: Secretaria de Igreja .:. Igreja Esperança - Campinas"));
        const ChurchIdentity header = secretaryChurch(*f.tab().TbOrvel);
        QCOMPARE(QStringList({header.igreja, header.bairro, header.cidade, header.uf}),
                 QStringList({"Igreja Esperança", "Centro", "Campinas", "SP"}));
    }

    void aDatabaseThatCannotBeOpenedGivesOneClearMessage() {
        ScriptedDesktop desk;
        ScopedIniFile ini("ORVEL_INI", QStringLiteral("Orvel.ini"));
        const QString file = ini.folder() + QStringLiteral("/bd_Orvel.db");
        {
            // The inner scope closes the file, so its text is on disk before the database is
            // opened.
            QFile junk(file);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            // SQLite does not look at a file's header until it first reads from it, so opening
            // this file can seem to work and fail only later. Such a late failure must also end in
            // one message and a closed database.
            junk.write("não sou um banco de dados, sou uma lista de compras");
        }
        ini.write({{"Database/Engine", "sqlite"}, {"Database/File", file}});
        const AppSettings settings = TTab::programSettings();
        TTab tab;
        QVERIFY(!StartUp::openDatabase(tab, settings));
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Error);
        // The message has to name the file, so that the user knows which one is meant; on failure
        // the log shows the text that came instead.
        QVERIFY2(desk.lastMessage().text.contains(file), qPrintable(desk.lastMessage().text));
        QVERIFY(!tab.db().isOpen());

        // A new file beside it is created whole, with the church from the settings.
        const QString fresh = ini.folder() + QStringLiteral("/novo.db");
        // Nothing exists at the new path. The settings are read again after this write, so the
        // second start works with the new file and the church's name.
        ini.write(
            {{"Database/File", fresh}, {"Igreja/Igreja", QStringLiteral("Igreja Nova Aliança")}});
        const AppSettings second = TTab::programSettings();
        TTab tab2;
        QVERIFY(StartUp::openDatabase(tab2, second));
        QCOMPARE(tab2.TbOrvel->text("Igreja"), QStringLiteral("Igreja Nova Aliança"));
        // The one word on it says where the new file is.
        QCOMPARE(desk.messages().size(), 2);
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Information);
        // The expected path is made absolute and given the platform's separators, because the
        // message shows it that way and not as written in the ini file.
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("O banco de dados foi criado em %1.")
                     .arg(QDir::toNativeSeparators(QFileInfo(fresh).absoluteFilePath())));
    }
};

QTEST_MAIN(SecretaryShellScreensTest)
#include "shell_screens_test.moc"
