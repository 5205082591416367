#include "shell/login_screen.h"
#include "data/dataset.h"
#include "data/password_hash.h"
#include "database/tab.h"
#include "screen_fixture.h"
#include "shell/main_window.h"
#include "shell/new_password_dialog.h"
#include "shell/system_init_screen.h"
#include "shell/user_store.h"
#include "ui/click_label.h"
#include "ui/db_date_edit.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

class LoginScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so access rows and failed
    // attempts do not carry over from one to the next. Admin also gets a document, a birth date
    // and a mother's name, which the forgotten-password test has to match.
    void init() {
        f.start();
        f.addUser(QStringLiteral("Admin"), QStringLiteral("segredo"), true, true,
                  QStringLiteral("RG123"), QDate(1970, 5, 20), QStringLiteral("Ana"));
        f.addUser(QStringLiteral("Leitor"), QStringLiteral("leitura"), false, false);
    }
    void cleanup() { f.stop(); }

    void refusals_data();
    void refusals();
    void keyboardLoginWritesTheAccessRow();
    void fifthPressEndsEvenWhenRight();
    void leftOnlyThroughItsButtons();
    void forgottenPasswordIsReplaced();
    void mainWindowLogsInOnShowAndEndsTheSession();
    void readOnlySessionRefusesWritesAndStillLogsItsEnd();
    void leavingAtTheLoginWritesNothing();

private:
    // Clears both fields first, because keyClicks adds to what is there and several tests type
    // more than once into the same window.
    void type(TFAcesso& login, const QString& user, const QString& password) {
        login.userEdit()->clear();
        login.passwordEdit()->clear();
        QTest::keyClicks(login.userEdit(), user);
        QTest::keyClicks(login.passwordEdit(), password);
    }
    void pressOk(QWidget& window) {
        QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("BtnOk")), Qt::LeftButton);
    }
    int accessRows() { return f.count(QStringLiteral("SELECT count(*) FROM Acesso")); }

    ScreenFixture f;
};

// One row for each way to be refused. The two messages differ in word order, and the focus differs
// too: an unknown name sends the user back to EdtUsuario, a wrong password to EdtSenha.
void LoginScreenTest::refusals_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("wrong name") << "Adm"
                                << "segredo"
                                << "Usuario ou Senha Incorretos !"
                                << "EdtUsuario";
    // Only the capital differs from the stored "Admin", so this row pins names as case-sensitive;
    // the next row does the same for the password.
    QTest::newRow("name in another case") << "admin"
                                          << "segredo"
                                          << "Usuario ou Senha Incorretos !"
                                          << "EdtUsuario";
    QTest::newRow("wrong password") << "Admin"
                                    << "Segredo"
                                    << "Senha ou Usuário Incorretos !"
                                    << "EdtSenha";
}

void LoginScreenTest::refusals() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    TFAcesso login(*f.tab);
    login.show();
    // The link is hidden until an attempt has failed; it is checked again after the refusal.
    QVERIFY(!child<QWidget>(&login, QStringLiteral("LblEsqueceu"))->isVisible());
    type(login, user, password);
    pressOk(login);

    QCOMPARE(f.desk->messages().size(), 1);
    const auto m = f.desk->lastMessage();
    QCOMPARE(int(m.kind), int(Desktop::Kind::Error));
    QCOMPARE(m.title, QStringLiteral("Acesso"));
    QCOMPARE(m.text, message);
    QCOMPARE(login.focusWidget()->objectName(), focus);
    QVERIFY(child<QWidget>(&login, QStringLiteral("LblEsqueceu"))->isVisible());
    QVERIFY(login.isVisible());
    QVERIFY(!login.loggedIn());
    // A refused attempt leaves no trace in Acesso.
    QCOMPARE(accessRows(), 0);
}

// Goes through the whole login without the mouse, so it also pins the focus order: name, password,
// BtnOk.
void LoginScreenTest::keyboardLoginWritesTheAccessRow() {
    TFAcesso login(*f.tab);
    login.show();
    QVERIFY(login.windowTitle().endsWith(QStringLiteral(".:.     16,0530")));
    // Keyboard focus is only dependable in an active window, so the test waits for that before it
    // sends keys.
    login.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&login));
    login.userEdit()->setFocus();
    QTest::keyClicks(login.userEdit(), QStringLiteral("Admin"));
    QTest::keyClick(login.userEdit(), Qt::Key_Return);  // Enter moves on, as Tab does
    QCOMPARE(login.focusWidget(), login.passwordEdit());
    QTest::keyClicks(login.passwordEdit(), QStringLiteral("segredo"));
    QTest::keyClick(login.passwordEdit(), Qt::Key_Return);
    QCOMPARE(login.focusWidget()->objectName(), QStringLiteral("BtnOk"));
    // Sent to whichever widget holds the focus, which the line above has shown to be BtnOk.
    QTest::keyClick(login.focusWidget(), Qt::Key_Return);

    ZV_VERIFY_NO_MESSAGE(*f.desk);
    QVERIFY(login.loggedIn());
    QVERIFY(!login.isVisible());
    QCOMPARE(login.result(), int(QDialog::Accepted));
    QCOMPARE(login.session().accessMode(), QStringLiteral("Tudo"));
    QCOMPARE(accessRows(), 1);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT Usuario FROM Acesso")).toString(),
             QStringLiteral("Admin"));
    // The scalar comes back without a column type, so Dialect::fromDb turns it into a date before
    // the comparison.
    QCOMPARE(
        Dialect::fromDb(f.db->scalar(QStringLiteral("SELECT DataIni FROM Acesso")), ColType::Date)
            .toDate(),
        QDate::currentDate());
}

// Four wrong attempts give four messages and leave the window open. The fifth press ends the login
// although its name and password are right, so the limit counts presses and is applied before the
// password can help.
void LoginScreenTest::fifthPressEndsEvenWhenRight() {
    TFAcesso login(*f.tab);
    login.show();
    for (int i = 0; i < 4; ++i) {
        type(login, QStringLiteral("Admin"), QStringLiteral("errada"));
        pressOk(login);
    }
    QCOMPARE(f.desk->messages().size(), 4);
    QVERIFY(login.isVisible());
    type(login, QStringLiteral("Admin"), QStringLiteral("segredo"));
    pressOk(login);
    QCOMPARE(f.desk->messages().size(), 4);  // no fifth message: the program ends
    QVERIFY(!login.isVisible());
    QCOMPARE(login.result(), int(QDialog::Rejected));
    QVERIFY(!login.loggedIn());
    QCOMPARE(accessRows(), 0);
}

// Closing and Escape must both leave the window up; only BtnSair ends it, as a rejection.
void LoginScreenTest::leftOnlyThroughItsButtons() {
    TFAcesso login(*f.tab);
    login.show();
    QVERIFY(!(login.windowFlags() & Qt::WindowCloseButtonHint));
    login.close();  // Alt+F4 and the close box
    QVERIFY(login.isVisible());
    QTest::keyClick(&login, Qt::Key_Escape);
    QVERIFY(login.isVisible());
    QTest::mouseClick(child<QPushButton>(&login, QStringLiteral("BtnSair")), Qt::LeftButton);
    QVERIFY(!login.isVisible());
    QCOMPARE(login.result(), int(QDialog::Rejected));
    QCOMPARE(accessRows(), 0);
}

// Follows the replacement from start to end: a failed login reveals the link, the link opens the
// panel, matching data opens the new-password dialog, and the new password then logs in through
// the same window.
void LoginScreenTest::forgottenPasswordIsReplaced() {
    TFAcesso login(*f.tab);
    login.show();
    // Needed only to make the link appear.
    type(login, QStringLiteral("Admin"), QStringLiteral("esqueci"));
    pressOk(login);
    auto* forgot = child<ClickLabel>(&login, QStringLiteral("LblEsqueceu"));
    QTest::mouseClick(forgot, Qt::LeftButton);
    auto* panel = child<QFrame>(&login, QStringLiteral("PnlLembrar"));
    QVERIFY(panel->isVisible());
    auto* doc = child<QLineEdit>(panel, QStringLiteral("EdtDocumento"));
    auto* born = child<DbDateEdit>(panel, QStringLiteral("EdtDataNasc"));
    auto* mother = child<QLineEdit>(panel, QStringLiteral("EdtNomeMae"));
    auto* ok = child<QPushButton>(panel, QStringLiteral("BtnLembrarOk"));
    // Drops the refusal just recorded, so the messages read below come from the panel.
    f.desk->clearRecord();

    // A matching document with another date of birth is refused.
    QTest::keyClicks(doc, QStringLiteral("RG123"));
    // One day off the stored 20 May 1970, while document and mother's name are right: a single
    // mismatch is enough to refuse.
    born->setDate(QDate(1970, 5, 21));
    QTest::keyClicks(mother, QStringLiteral("Ana"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Os dados dinformados não conferem!"));
    QVERIFY(panel->isVisible());

    // Only the date is corrected. The other two fields are not typed again, so this also shows
    // that the refusal kept them.
    born->setDate(QDate(1970, 5, 20));
    // Registered before the click, which returns only after the dialog has been dealt with; the
    // success message can therefore be checked right after it.
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFNovaSenha*>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->passwordEdit(), QStringLiteral("lembrei"));
        QTest::keyClicks(dialog->confirmEdit(), QStringLiteral("lembrei"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Senha alterada com sucesso!"));
    QVERIFY(!panel->isVisible());
    // The personal data must not stay in the hidden panel.
    QVERIFY(doc->text().isEmpty());
    QVERIFY(mother->text().isEmpty());
    const auto admin = UserStore::find(*f.db, QStringLiteral("Admin"));
    // The stored value is a hash, so it is verified against the new password, not compared as
    // text.
    QVERIFY(PasswordHash::verify(QStringLiteral("lembrei"), admin->senha));

    type(login, QStringLiteral("Admin"), QStringLiteral("lembrei"));
    pressOk(login);
    QVERIFY(login.loggedIn());
}

void LoginScreenTest::mainWindowLogsInOnShowAndEndsTheSession() {
    TFMenu menu(*f.tab, MakerAddresses{});
    bool systemStartOffered = false;
    whenModal([&systemStartOffered](QWidget* modal) {
        auto* login = qobject_cast<TFAcesso*>(modal);
        QVERIFY(login);
        // The master's first day: the cash book is not started yet, so
        // "Iniciar Sistema" comes up right after the login.
        whenModal([&systemStartOffered](QWidget* next) {
            systemStartOffered = qobject_cast<TFIniciarSistema*>(next) != nullptr;
            QTest::mouseClick(child<QPushButton>(next, QStringLiteral("BtnSair")), Qt::LeftButton);
        });
        QTest::keyClicks(login->userEdit(), QStringLiteral("Admin"));
        QTest::keyClicks(login->passwordEdit(), QStringLiteral("segredo"));
        QTest::mouseClick(child<QPushButton>(login, QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    menu.show();
    QTRY_VERIFY(menu.session().loggedIn());
    QTRY_VERIFY(systemStartOffered);
    QVERIFY(!f.tab->db().isReadOnly());
    const int cod = menu.session().acessoCod;
    QVERIFY(
        f.db->scalar(QStringLiteral("SELECT HoraFim FROM Acesso WHERE Cod = ?"), {cod}).isNull());
    menu.close();
    QVERIFY(
        !f.db->scalar(QStringLiteral("SELECT HoraFim FROM Acesso WHERE Cod = ?"), {cod}).isNull());
    QVERIFY(
        !f.db->scalar(QStringLiteral("SELECT Tempo FROM Acesso WHERE Cod = ?"), {cod}).isNull());
}

void LoginScreenTest::readOnlySessionRefusesWritesAndStillLogsItsEnd() {
    TFMenu menu(*f.tab, MakerAddresses{});
    whenModal([](QWidget* modal) {
        auto* login = qobject_cast<TFAcesso*>(modal);
        QTest::keyClicks(login->userEdit(), QStringLiteral("Leitor"));
        QTest::keyClicks(login->passwordEdit(), QStringLiteral("leitura"));
        QTest::mouseClick(child<QPushButton>(login, QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    menu.show();
    QTRY_VERIFY(menu.session().loggedIn());
    QCOMPARE(menu.session().accessMode(), QStringLiteral("SoLe"));
    QVERIFY(f.tab->db().isReadOnly());

    // A save through a shared table object is refused by the engine.
    Dataset* departments = f.tab->TbDepart;
    departments->open();
    departments->append();
    departments->setValue(QStringLiteral("Nome"), QStringLiteral("Missões"));
    try {
        departments->post();
        QFAIL("a read-only session saved a row");
    } catch (const DbError& e) {
        QCOMPARE(e.text(), QStringLiteral("Este usuário não tem permissão para salvar: a sessão é "
                                          "somente de leitura e nada foi "
                                          "alterado."));
    }
    departments->cancel();
    departments->close();

    const int cod = menu.session().acessoCod;
    menu.close();
    QVERIFY(!f.tab->db().isReadOnly());
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Depart")), 0);
    QVERIFY(
        !f.db->scalar(QStringLiteral("SELECT HoraFim FROM Acesso WHERE Cod = ?"), {cod}).isNull());
}

void LoginScreenTest::leavingAtTheLoginWritesNothing() {
    // An earlier session keeps its end time.
    f.db->exec(QStringLiteral("INSERT INTO Acesso (Usuario, DataIni, HoraIni, DataFim, HoraFim, "
                              "Tempo) VALUES (?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("Admin"), QDate(2026, 1, 2), QTime(8, 0), QDate(2026, 1, 2),
                QTime(9, 0), QTime(1, 0)});
    TFMenu menu(*f.tab, MakerAddresses{});
    whenModal([](QWidget* modal) {
        QTest::mouseClick(child<QPushButton>(modal, QStringLiteral("BtnSair")), Qt::LeftButton);
    });
    menu.show();
    QTRY_VERIFY(!menu.isVisible());
    QVERIFY(!menu.session().loggedIn());
    QCOMPARE(accessRows(), 1);
    QCOMPARE(
        Dialect::fromDb(f.db->scalar(QStringLiteral("SELECT HoraFim FROM Acesso")), ColType::Time)
            .toTime(),
        QTime(9, 0));
}

// Supplies main with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(LoginScreenTest)
#include "login_screen_test.moc"
