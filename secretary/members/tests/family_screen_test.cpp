// "Familias" driven through its buttons, grids and drop-downs.

#include "member_screens_fixture.h"

#include "members/family_rules.h"

#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace membertest;
using namespace zvtest;

// Each test opens the real screen over its own data and works it through its controls. A
// ScriptedDesktop records the messages and gives the answers queued beforehand, so an answer has
// to be queued before the click that asks for it.
class FamilyScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fx_.close(); }

    void makingALeaderAndAddingAMember();
    void leaderLeavingIsConfirmedTwice();
    void memberLeavingKeepsItsRelationship();
    void relativesNeedALeader();
    void relationshipOverAnEmptyListIsRefused();
    void editingOneViewLocksTheOthers();
    void familyReportIsPreviewed();

private:
    // Reads the table itself, to tell what was saved from what the screen shows.
    QVariant stored(int registro, const QString& name) {
        return fx_.scalar(QStringLiteral("SELECT %1 FROM Membros WHERE Registro = ?").arg(name),
                          {registro});
    }
    // Writes the two columns that make a leader, the flag and the member's own Registro as family
    // code, without going through the rules. A screen already open must reload to see it.
    void makeLeader(int registro) {
        fx_.db().exec(QStringLiteral("UPDATE Membros SET LiderFamilia = ?, CdFamilia = Registro "
                                     "WHERE Registro = ?"),
                      {true, registro});
    }

    MembersFixture fx_;
    int filho_ = 0;
};

void FamilyScreenTest::init() {
    fx_.open();
    filho_ = fx_.add(QStringLiteral("Parentesco"), {{"Nome", "Filho(a)"}});
}

void FamilyScreenTest::makingALeaderAndAddingAMember() {
    const int jose = fx_.addMember(QString::fromUtf8("José"));
    const int ana = fx_.addMember(QStringLiteral("Ana"));
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Familias"));
    QCOMPARE(column(screen.book().withoutFamily(), QStringLiteral("Nome")),
             QStringList({"Ana", QString::fromUtf8("José")}));
    // The list is in name order, so row 1 is José and row 0 is Ana.
    screen.GridSemFamilia->selectRow(1);
    QTest::mouseClick(screen.BtnIncluirLider, Qt::LeftButton);
    QCOMPARE(screen.LblLider->text(), QString::fromUtf8("José"));
    QCOMPARE(column(screen.book().family(), QStringLiteral("Nome")),
             QStringList({QString::fromUtf8("José")}));

    // Ana's relationship goes with her into the family.
    screen.GridSemFamilia->selectRow(0);
    // Picking the relationship edits Ana's row. The test goes on to the include button without
    // posting, and the stored CdParentesco below shows that the value was saved along the way.
    screen.CmbParentescoSemFamilia->setCurrentIndex(
        screen.CmbParentescoSemFamilia->findText(QStringLiteral("Filho(a)")));
    QTest::mouseClick(screen.BtnIncluirFamilia, Qt::LeftButton);
    // Neither making a leader nor adding a member asks for confirmation.
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(stored(ana, QStringLiteral("CdFamilia")).toInt(), jose);
    QCOMPARE(stored(ana, QStringLiteral("CdParentesco")).toInt(), filho_);
    QCOMPARE(column(screen.book().family(), QStringLiteral("Nome")),
             QStringList({"Ana", QString::fromUtf8("José")}));
    QVERIFY(screen.book().withoutFamily().isEmpty());
    // Nobody left to include.
    QTest::mouseClick(screen.BtnIncluirLider, Qt::LeftButton);
    // Both members are in the family now, so the click ends in a message. It is the only one in
    // the record, as the earlier steps gave none.
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8(
                 "Não exite registro para inclusão!\nFaça novos cadastro de Membros!")}));
}

void FamilyScreenTest::leaderLeavingIsConfirmedTwice() {
    const int pai = fx_.addMember(QStringLiteral("Pai"));
    makeLeader(pai);
    const int mae = fx_.addMember(QString::fromUtf8("Mãe"), {{"CdFamilia", pai}});
    fx_.add(QStringLiteral("FamiliaExtra"), {{"CdFamilia", pai}, {"Nome", "Tio"}});
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    screen.GridFamilia->selectRow(1);  // the leader, after "Mãe"
    QVERIFY(screen.book().selectedMemberIsLeader());
    desk.answer(Desktop::Yes);
    desk.answer(Desktop::Yes);
    QTest::mouseClick(screen.BtnSairFamilia, Qt::LeftButton);
    QCOMPARE(
        desk.messageTexts(),
        QStringList({QStringLiteral(
                         "Esté o Lider da Família, se removê-lo, junto serão removidos os outros "
                         "membros da família!\nDeseja continuar?"),
                     QStringLiteral("Membros Cadastrados nesta Família serão liberados para "
                                    "cadastro em outras familias!\n"
                                    "Os Outros Membros serão Removidos\n"
                                    "Tem Certeza Que deseja Continuar?"),
                     QStringLiteral("Registros Atualizados!")}));
    QCOMPARE(desk.messages().at(0).buttons, Desktop::Buttons(Desktop::Yes | Desktop::No));
    for (int id : {pai, mae})
        QCOMPARE(stored(id, QStringLiteral("CdFamilia")).toInt(), 0);
    QVERIFY(!stored(pai, QStringLiteral("LiderFamilia")).toBool());
    QCOMPARE(fx_.count(QStringLiteral("FamiliaExtra")), 0);
    QVERIFY(screen.book().leaders().isEmpty());
    QCOMPARE(screen.book().withoutFamily().recordCount(), 2);
    QVERIFY(screen.LblLider->text().isEmpty());

    // Said no to the second question: nothing changes.
    const int outro = fx_.addMember(QStringLiteral("Outro"));
    makeLeader(outro);
    screen.book().reloadAll();
    desk.clearRecord();
    desk.answer(Desktop::No);
    QTest::mouseClick(screen.BtnSairLideranca, Qt::LeftButton);
    QCOMPARE(
        desk.messageTexts(),
        QStringList({QStringLiteral(
            "Membros Cadastrados nesta Família serão liberados para cadastro em outras familias!\n"
            "Os Outros Membros serão Removidos\n"
            "Tem Certeza Que deseja Continuar?")}));
    QVERIFY(stored(outro, QStringLiteral("LiderFamilia")).toBool());
}

void FamilyScreenTest::memberLeavingKeepsItsRelationship() {
    const int pai = fx_.addMember(QStringLiteral("Pai"));
    makeLeader(pai);
    const int filha =
        fx_.addMember(QStringLiteral("Filha"), {{"CdFamilia", pai}, {"CdParentesco", filho_}});
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    // Filha comes before Pai by name, so row 0 is the member who is not the leader.
    screen.GridFamilia->selectRow(0);
    // A single answer is enough here: the question about ending the leadership is not asked for an
    // ordinary member.
    desk.answer(Desktop::Yes);
    QTest::mouseClick(screen.BtnSairFamilia, Qt::LeftButton);
    QCOMPARE(
        desk.messageTexts(),
        QStringList({QString::fromUtf8("Deseja realmente remover este membro desta família?")}));
    QCOMPARE(stored(filha, QStringLiteral("CdFamilia")).toInt(), 0);
    QCOMPARE(stored(filha, QStringLiteral("CdParentesco")).toInt(), filho_);
    // The relationship also shows by name in the list she returns to, not just as a code in the
    // table.
    QCOMPARE(column(screen.book().withoutFamily(), QStringLiteral("Parentesco")),
             QStringList({"Filho(a)"}));
}

void FamilyScreenTest::relativesNeedALeader() {
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    // The navigator button reaches the same rule as the dataset: the refusal becomes a message and
    // no row is started.
    screen.NavOutros->button(DbNavigator::Insert)->click();
    QCOMPARE(
        desk.messageTexts(),
        QStringList({QString::fromUtf8("Não exite Lider Familiar, cadastre um para continuar!")}));
    QVERIFY(!screen.book().relatives().isEditing());

    const int pai = fx_.addMember(QStringLiteral("Pai"));
    makeLeader(pai);
    screen.book().reloadAll();
    desk.clearRecord();
    screen.NavOutros->button(DbNavigator::Insert)->click();
    // A new row puts the cursor in the name field, and so does the refused post below, so typing
    // can go on at once.
    QVERIFY(screen.EdtOutroNome->hasFocus());
    screen.NavOutros->button(DbNavigator::Post)->click();
    QCOMPARE(desk.messageTexts(), QStringList({QStringLiteral("Qual o nome?")}));
    QVERIFY(screen.EdtOutroNome->hasFocus());
    // The row refused for want of a name is still being edited, so this text completes it and the
    // next click on Post saves it.
    typeInto(screen.EdtOutroNome, QStringLiteral("Tia Rosa"));
    screen.NavOutros->button(DbNavigator::Post)->click();
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdFamilia FROM FamiliaExtra WHERE Nome = ?"),
                        {QStringLiteral("Tia Rosa")})
                 .toInt(),
             pai);
    // The detail panel opens from the caption and closes with "Sair".
    QVERIFY(!screen.PnlOutros->isVisible());
    // The handler is called directly instead of clicking the caption.
    screen.LblOutrosClick();
    QVERIFY(screen.PnlOutros->isVisible());
    // The field in the panel is looked up by object name and shows the relative just saved.
    QCOMPARE(screen.findChild<DbLineEdit*>(QStringLiteral("EdtPainelNome"))->text(),
             QStringLiteral("Tia Rosa"));
    QTest::mouseClick(screen.BtnSairPainel, Qt::LeftButton);
    QVERIFY(!screen.PnlOutros->isVisible());
}

void FamilyScreenTest::relationshipOverAnEmptyListIsRefused() {
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    // Index 0 is "Filho(a)", the only relationship there is. The choice has no leader to apply to.
    screen.CmbParentescoLider->setCurrentIndex(0);
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8("Não exite registro para alteração!")}));
    QVERIFY(!screen.book().leaders().isEditing());
    // The refused choice must not have created a member row either.
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 0);
}

void FamilyScreenTest::editingOneViewLocksTheOthers() {
    const int pai = fx_.addMember(QStringLiteral("Pai"));
    makeLeader(pai);
    fx_.addMember(QStringLiteral("Solto"));
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    // The flags come in a fixed order: include leader, include in family, end leadership, leave
    // family.
    const auto enabled = [&] {
        return QList<bool>{
            screen.BtnIncluirLider->isEnabled(), screen.BtnIncluirFamilia->isEnabled(),
            screen.BtnSairLideranca->isEnabled(), screen.BtnSairFamilia->isEnabled()};
    };
    // Pai leads a family and Solto has none, so there is a row for each button while nothing is
    // being edited.
    QCOMPARE(enabled(), QList<bool>({true, true, true, true}));

    screen.CmbParentescoSemFamilia->setCurrentIndex(0);
    // The two include buttons act on the list being edited and stay enabled; the two that act on
    // leaders and family are locked.
    QCOMPARE(enabled(), QList<bool>({true, true, false, false}));
    QVERIFY(!screen.GridLideres->isEnabled());
    QVERIFY(!screen.EdtOutroNome->isEnabled());
    // Each edit has to be ended before the next one starts, as the list it belongs to is locked
    // until then.
    screen.NavSemFamilia->button(DbNavigator::Cancel)->click();

    screen.CmbParentescoLider->setCurrentIndex(0);
    // With a leader's row in editing, only the button that ends the leadership remains.
    QCOMPARE(enabled(), QList<bool>({false, false, true, false}));
    QVERIFY(!screen.GridSemFamilia->isEnabled());
    screen.NavLideres->button(DbNavigator::Post)->click();
    QCOMPARE(stored(pai, QStringLiteral("CdParentesco")).toInt(), filho_);
    // Posting in the list of leaders refreshes the family view, where Pai appears as well.
    QCOMPARE(column(screen.book().family(), QStringLiteral("Parentesco")),
             QStringList({"Filho(a)"}));

    screen.CmbParentescoFamilia->setCurrentIndex(-1);
    // Clears the relationship posted a moment ago, which puts the family row in editing.
    screen.book().family().setValue(QStringLiteral("CdParentesco"), QVariant());
    // Here only the button for leaving the family is locked; the other three stay enabled.
    QCOMPARE(enabled(), QList<bool>({true, true, true, false}));
    screen.NavFamilia->button(DbNavigator::Cancel)->click();

    screen.NavOutros->button(DbNavigator::Insert)->click();
    // A relative being added locks all four buttons, while the name field stays open for typing.
    QCOMPARE(enabled(), QList<bool>({false, false, false, false}));
    QVERIFY(screen.EdtOutroNome->isEnabled());
    QVERIFY(!screen.GridFamilia->isEnabled());
    screen.NavOutros->button(DbNavigator::Cancel)->click();
    // Cancelling the last edit brings back the state the test began with.
    QCOMPARE(enabled(), QList<bool>({true, true, true, true}));
    ZV_VERIFY_NO_MESSAGE(desk);
}

void FamilyScreenTest::familyReportIsPreviewed() {
    ScriptedDesktop desk;
    TFFamilias screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    // With no family in the database the report gives a message instead of a preview.
    screen.ToolImprimirClick();
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8("Não há registros para gerar o relatório!")}));
    const int pai = fx_.addMember(QStringLiteral("Pai"));
    makeLeader(pai);
    desk.clearRecord();
    // The leader was added after the screen opened and reloadAll() is not called, yet the report
    // finds him.
    screen.ToolImprimirClick();
    ZV_VERIFY_NO_MESSAGE(desk);
    // The preview arrives at the scripted desktop as a recorded document, where its number and
    // title can be checked.
    QCOMPARE(desk.documents().size(), 1);
    QCOMPARE(desk.documents().first().title, QString::fromUtf8("Cadastro de Famílias"));
}

QTEST_MAIN(FamilyScreenTest)
#include "family_screen_test.moc"
