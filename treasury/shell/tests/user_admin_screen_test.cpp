#include "shell/user_admin_screen.h"
#include "database/tab.h"
#include "screen_fixture.h"
#include "shell/user_store.h"
#include "ui/db_grid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

class UserAdminScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f.start();
        // The third argument makes the user a master. "Admin" is the only one, which the removal
        // test depends on.
        f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
        f.addUser(QStringLiteral("Caixa"), QStringLiteral("caixa"), false, true);
    }
    void cleanup() { f.stop(); }

    void pagesOpenOnlyForAMaster();
    void addUser();
    void removeKeepsTheLastMaster();
    void readOnlySessionCannotAddUsers();

private:
    // The name must match the widget's object name exactly, since it is the only link between the
    // test and the screen's fields.
    QLineEdit* edit(TFLogin& screen, const char* name) {
        return child<QLineEdit>(&screen, QString::fromLatin1(name));
    }
    void click(TFLogin& screen, const char* name) {
        QTest::mouseClick(child<QPushButton>(&screen, QString::fromLatin1(name)), Qt::LeftButton);
    }
    // setText() replaces what an earlier attempt left behind, so this can be called several times
    // on the same screen. The click is handled before it returns, so the callers can check the
    // outcome at once.
    void identify(TFLogin& screen, const QString& user, const QString& password) {
        edit(screen, "EdtPrincipalUsuario")->setText(user);
        edit(screen, "EdtPrincipalSenha")->setText(password);
        click(screen, "BtnPrincipalOk");
    }

    ScreenFixture f;
};

void UserAdminScreenTest::pagesOpenOnlyForAMaster() {
    TFLogin screen(*f.tab);
    screen.show();
    QCOMPARE(screen.windowTitle(), QStringLiteral("Cadastro de Login"));
    QStringList tabs;
    for (int i = 0; i < screen.pages()->count(); ++i)
        tabs << screen.pages()->tabText(i);
    QCOMPARE(tabs, QStringList({"Adicionar", "Alterar", "Deletar", "Usuários"}));
    QVERIFY(!screen.pages()->isEnabled());

    // The password is right here, so the refusal comes from the missing master right alone.
    identify(screen, QStringLiteral("Caixa"), QStringLiteral("caixa"));
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Somente para usuários Master!"));
    QVERIFY(!screen.pages()->isEnabled());
    identify(screen, QStringLiteral("Admin"), QStringLiteral("errada"));
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Senha Inválida!"));
    // After a wrong password the focus goes to the password field, ready for another try.
    QCOMPARE(screen.focusWidget()->objectName(), QStringLiteral("EdtPrincipalSenha"));

    identify(screen, QStringLiteral("Admin"), QStringLiteral("admin"));
    // Still the two refusals from before: a successful identification shows no message. It unlocks
    // the pages and hides the identification group.
    QCOMPARE(f.desk->messages().size(), 2);
    QVERIFY(screen.pages()->isEnabled());
    QVERIFY(!child<QGroupBox>(&screen, QStringLiteral("GrpPrincipal"))->isVisible());
    // The list shows every user.
    QCOMPARE(child<DbGrid>(&screen, QStringLiteral("GrdUsuarios"))->model()->rowCount(), 2);
}

void UserAdminScreenTest::addUser() {
    TFLogin screen(*f.tab);
    screen.show();
    identify(screen, QStringLiteral("Admin"), QStringLiteral("admin"));
    auto* master = child<QCheckBox>(&screen, QStringLiteral("ChkAddMaster"));
    auto* salvar = child<QCheckBox>(&screen, QStringLiteral("ChkAddSalvar"));
    // Ticking the master box must tick the other one by itself; the test does not touch it.
    master->setChecked(true);
    QVERIFY(salvar->isChecked());  // a master may always save

    // "Ana" has three characters, one below the minimum, so nothing is stored and the count stays
    // at 2.
    QTest::keyClicks(edit(screen, "EdtAddUsuario"), QStringLiteral("Ana"));
    QTest::keyClicks(edit(screen, "EdtAddSenha"), QStringLiteral("1234"));
    click(screen, "BtnAddOk");
    QCOMPARE(f.desk->lastMessage().text,
             QStringLiteral("Usuário deve ter no mínimo 4 caracteres!"));
    QCOMPARE(screen.focusWidget()->objectName(), QStringLiteral("EdtAddUsuario"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 2);

    // The refused entry is kept in the form: "na" is added to "Ana" and gives "Anana", and neither
    // the password nor the master box has to be filled in again.
    QTest::keyClicks(edit(screen, "EdtAddUsuario"), QStringLiteral("na"));
    click(screen, "BtnAddOk");
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Inclusão realizada com sucesso!"));
    const auto added = UserStore::find(*f.db, QStringLiteral("Anana"));
    QVERIFY(added && added->master && added->salvar);
    // A successful entry empties the form, master box included, so the next user does not become a
    // master by accident. The list has to show the third user without the screen being reopened.
    QVERIFY(edit(screen, "EdtAddUsuario")->text().isEmpty());
    QVERIFY(edit(screen, "EdtAddSenha")->text().isEmpty());
    QVERIFY(!master->isChecked());
    QCOMPARE(child<DbGrid>(&screen, QStringLiteral("GrdUsuarios"))->model()->rowCount(), 3);

    // The same name in other letters is taken.
    f.desk->clearRecord();
    QTest::keyClicks(edit(screen, "EdtAddUsuario"), QStringLiteral("ANANA"));
    QTest::keyClicks(edit(screen, "EdtAddSenha"), QStringLiteral("9999"));
    click(screen, "BtnAddOk");
    QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Information));
    QCOMPARE(f.desk->lastMessage().text,
             QStringLiteral("Usuário já cadastrado! Tente outro nome!"));
    QCOMPARE(screen.focusWidget()->objectName(), QStringLiteral("EdtAddSenha"));
}

void UserAdminScreenTest::removeKeepsTheLastMaster() {
    TFLogin screen(*f.tab);
    screen.show();
    identify(screen, QStringLiteral("Admin"), QStringLiteral("admin"));
    // Index 2 is the page "Deletar" in the tab order checked by the first test.
    screen.pages()->setCurrentIndex(2);
    f.desk->clearRecord();
    // Name and password are both right; the removal is refused because no master would be left. It
    // is reported as information, the focus returns to the name and both users remain.
    edit(screen, "EdtDelUsuario")->setText(QStringLiteral("Admin"));
    edit(screen, "EdtDelSenha")->setText(QStringLiteral("admin"));
    click(screen, "BtnDelOk");
    QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Information));
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Você ficará sem Usuário Master!"));
    QCOMPARE(screen.focusWidget()->objectName(), QStringLiteral("EdtDelUsuario"));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 2);

    // "Caixa" is not a master, so he can be removed while "Admin" stays. The record is emptied
    // first because the whole list of messages is compared, and it shows that no question is asked
    // before the removal.
    f.desk->clearRecord();
    edit(screen, "EdtDelUsuario")->setText(QStringLiteral("Caixa"));
    edit(screen, "EdtDelSenha")->setText(QStringLiteral("caixa"));
    click(screen, "BtnDelOk");
    QCOMPARE(f.desk->messageTexts(),
             QStringList({"Usuário excluido com sucesso!", "Remoção realizada com sucesso!"}));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
    QVERIFY(edit(screen, "EdtDelUsuario")->text().isEmpty());
}

void UserAdminScreenTest::readOnlySessionCannotAddUsers() {
    f.db->setReadOnly(true);
    TFLogin screen(*f.tab);
    screen.show();
    identify(screen, QStringLiteral("Admin"), QStringLiteral("admin"));
    QVERIFY(screen.pages()->isEnabled());
    edit(screen, "EdtAddUsuario")->setText(QStringLiteral("Intruso"));
    edit(screen, "EdtAddSenha")->setText(QStringLiteral("1234"));
    click(screen, "BtnAddOk");
    QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Error));
    QCOMPARE(
        f.desk->lastMessage().text,
        QStringLiteral(
            "Este usuário não tem permissão para salvar: a sessão é somente de leitura e nada foi "
            "alterado."));
    f.db->setReadOnly(false);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 2);
}

QTEST_MAIN(UserAdminScreenTest)
#include "user_admin_screen_test.moc"
