#include "members_fixture.h"

#include "members/functions_screen.h"
#include "members/lookup_registers.h"
#include "members/register_notices.h"
#include "members/situations_screen.h"

#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace membertest;
using namespace zvtest;

namespace {

using Factory = std::function<LookupRegister*(TTab&)>;

// Wraps a screen class in a lambda so that a data row can carry a way to build it. Nothing is
// built while the rows are listed; the screen comes into being when the test calls the factory
// with the open tables. The caller owns the object returned by new.
template <class S>
Factory make() {
    return [](TTab& tab) { return new S(tab); };
}

// Finds an entry by its object name, so "Nome" looks for a child called "EdtNome". findChild
// returns null when no DbLineEdit has that name, and the callers use the result without checking
// it.
DbLineEdit* entry(QWidget& screen, const QString& field) {
    return screen.findChild<DbLineEdit*>(QStringLiteral("Edt") + field);
}

// Fails when the navigator lacks the button or has it disabled, so a click also checks that the
// action is on offer at that moment. QVERIFY returns from this helper alone: the failure is
// recorded, but the calling test goes on to its next line.
void clickNavigator(RegisterArea* area, DbNavigator::Button which) {
    QToolButton* button = area->navigator()->button(which);
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// Lets a Factory travel in a QVariant, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

class LookupRegistersTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and around each data row. The tests
    // lean on that fresh start: one adds two rows to Bairro and then expects a count of exactly 2.
    void init() { fx_.open(); }
    void cleanup() { fx_.close(); }

    void registersOfferTheirButtons_data();
    void registersOfferTheirButtons();
    void savedCityIsOfferedAtOnceElsewhere();
    void typedNameChangesTheCurrentRow();
    void removingAsksAndLeavesMembersPointing();
    void professionListsItsMembers();
    void secondaryFunctionBelongsToSelectedMain();
    void editingOneSideLocksTheOther();
    void closingFunctionsRefreshesSharedLists();
    void secondarySituationsOfTheChosenMain();
    void religionRegisterIsModal();

private:
    MembersFixture fx_;
};

// The values streamed into a row are matched to these columns by position and type, so a new
// column needs a value at the same place in every row. The three booleans stand side by side, and
// swapping them would still compile.
void LookupRegistersTest::registersOfferTheirButtons_data() {
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("editButton");
    QTest::addColumn<bool>("enterMoves");

    // The one register in the table where Enter is expected to leave the first entry.
    QTest::newRow("cities") << make<TFCidade>() << "Cadastro de Cidades" << true << true << true;
    QTest::newRow("neighbourhoods")
        << make<TFBairro>() << "Cadastro de Bairros" << true << true << false;
    QTest::newRow("professions") << make<TFProfissao>()
                                 << QString::fromUtf8("Cadastro : Profissões") << true << false
                                 << false;
    QTest::newRow("schooling") << make<TFNivelEscolar>() << "Nivel Escolar" << true << false
                               << false;
    QTest::newRow("nationalities")
        << make<TFNacionalidade>() << "Nacionalidade" << true << false << false;
    QTest::newRow("marital status")
        << make<TFEstadoCivil>() << "Estado Civil" << true << false << false;
    QTest::newRow("relationships")
        << make<TFParentesco>() << "Parentesco" << true << false << false;
    // The one register here that must hide Remove.
    QTest::newRow("admission types: no delete")
        << make<TFAdmissao>() << QString::fromUtf8("Cadastro de Tipos de Admissão") << false << true
        << false;
    QTest::newRow("removal reasons")
        << make<TFRemocao>() << QString::fromUtf8("Cadastro: Motivo Remoção") << true << false
        << false;
    QTest::newRow("credentials") << make<TFCredencial>() << "Credencial" << true << false << false;
    QTest::newRow("previous religions")
        << make<TFReligiao>() << "Igreja / Religiao" << true << true << false;
}

void LookupRegistersTest::registersOfferTheirButtons() {
    QFETCH(Factory, factory);
    QFETCH(QString, caption);
    QFETCH(bool, remove);
    QFETCH(bool, editButton);
    QFETCH(bool, enterMoves);

    ScriptedDesktop desk;
    // The factory hands over a bare pointer; holding it here frees the screen even when a failing
    // check returns early.
    std::unique_ptr<LookupRegister> screen(factory(fx_.tab()));
    QCOMPARE(screen->windowTitle(), caption);
    // The window has not been shown yet, so these checks read the tool's own visible flag and not
    // whether it is on the screen.
    QCOMPARE(screen->tool(RegisterScreen::Remove)->isVisible(), remove);
    for (RegisterScreen::Tool t :
         {RegisterScreen::New, RegisterScreen::Save, RegisterScreen::Cancel, RegisterScreen::Exit})
        QVERIFY(screen->tool(t)->isVisible());
    // A register without an Edit button has no such button at all, which button() reports as null.
    // Being disabled would not satisfy this check.
    QCOMPARE(screen->area()->navigator()->button(DbNavigator::Edit) != nullptr, editButton);

    // Enter moves on only where the register says so.
    QVERIFY(showActive(screen.get()));
    // The focus is put on the first entry by hand so that the key has a known starting point. The
    // comparison afterwards works both ways: for cities the focus must have gone elsewhere, for
    // the others it must still be here.
    QWidget* first = screen->area()->firstEntry();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget() != first, enterMoves);
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

void LookupRegistersTest::savedCityIsOfferedAtOnceElsewhere() {
    ScriptedDesktop desk;
    // Another screen's city list, on the same shared table.
    Dataset members(fx_.db());
    members.setTable(QStringLiteral("Membros"));
    members.open();
    DbLookupCombo elsewhere;
    elsewhere.setListSource(fx_.tab().TbCidade, QStringLiteral("Cod"), QStringLiteral("Nome"));
    elsewhere.bind(&members, QStringLiteral("CdCidade"));

    TFCidade screen(fx_.tab());
    QVERIFY(showActive(&screen));
    QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
    QCOMPARE(QApplication::focusWidget(), entry(screen, QStringLiteral("Nome")));
    typeInto(entry(screen, QStringLiteral("Nome")), QString::fromUtf8("Anápolis"));
    typeInto(entry(screen, QStringLiteral("UF")), QStringLiteral("go"));
    QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));

    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    const QVariant code = fx_.scalar(QStringLiteral("SELECT Cod FROM Cidade WHERE Nome = ?"),
                                     {QString::fromUtf8("Anápolis")});
    QVERIFY(code.isValid());
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT UF FROM Cidade WHERE Cod = ?"), {code}).toString(),
             QStringLiteral("GO"));
    QVERIFY(elsewhere.containsKey(code));

    // A new row started elsewhere on the shared table puts the focus on the name.
    entry(screen, QStringLiteral("UF"))->setFocus();
    fx_.tab().TbCidade->insert();
    QCOMPARE(QApplication::focusWidget(), entry(screen, QStringLiteral("Nome")));
    fx_.tab().TbCidade->cancel();
}

void LookupRegistersTest::typedNameChangesTheCurrentRow() {
    fx_.add(QStringLiteral("Bairro"), {{"Nome", "Centro"}});
    const int second = fx_.add(QStringLiteral("Bairro"), {{"Nome", "Setor Oeste"}});
    ScriptedDesktop desk;
    TFBairro screen(fx_.tab());
    QVERIFY(showActive(&screen));
    Dataset* table = fx_.tab().TbBairro;
    QVERIFY(table->locate(QStringLiteral("Cod"), second));
    DbLineEdit* name = entry(screen, QStringLiteral("Nome"));
    name->setFocus();
    name->selectAll();
    typeInto(name, QString::fromUtf8("Setor Sul"));
    QCOMPARE(table->state(), Dataset::State::Edit);
    QVERIFY(!screen.area()->list()->isEnabled());
    QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Nome FROM Bairro WHERE Cod = ?"), {second}),
             QVariant(QStringLiteral("Setor Sul")));
    QCOMPARE(fx_.count(QStringLiteral("Bairro")), 2);
    QCOMPARE(column(*table, QStringLiteral("Nome")),
             (QStringList{QStringLiteral("Centro"), QStringLiteral("Setor Sul")}));
    QVERIFY(screen.area()->list()->isEnabled());
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

void LookupRegistersTest::removingAsksAndLeavesMembersPointing() {
    const int centro = fx_.add(QStringLiteral("Bairro"), {{"Nome", "Centro"}});
    const int member = fx_.addMember(QStringLiteral("Ana"), {{"CdBairro", centro}});
    ScriptedDesktop desk;
    TFBairro screen(fx_.tab());
    QVERIFY(showActive(&screen));

    desk.answer(Desktop::No);
    QVERIFY(clickAction(screen.tool(RegisterScreen::Remove)));
    QCOMPARE(desk.lastMessage().text, QStringLiteral("Excluir registro?"));
    QCOMPARE(fx_.count(QStringLiteral("Bairro")), 1);

    desk.answer(Desktop::Yes);
    QVERIFY(clickAction(screen.tool(RegisterScreen::Remove)));
    QCOMPARE(fx_.count(QStringLiteral("Bairro")), 0);
    QVERIFY(fx_.tab().TbBairro->isEmpty());
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdBairro FROM Membros WHERE Registro = ?"), {member})
                 .toInt(),
             centro);
    QCOMPARE(desk.messages().size(), 2);
}

void LookupRegistersTest::professionListsItsMembers() {
    const int teacher = fx_.add(QStringLiteral("Profissao"), {{"Nome", "Professor"}});
    const int nurse = fx_.add(QStringLiteral("Profissao"), {{"Nome", "Enfermeiro"}});
    fx_.addMember(QStringLiteral("Paulo"), {{"CdProfissao", teacher}});
    fx_.addMember(QString::fromUtf8("Élida"), {{"CdProfissao", teacher}});
    fx_.addMember(QStringLiteral("Zilda"),
                  {{"CdProfissao", teacher}, {"Ativo", false}, {"CdSituEcl1", 4}});
    fx_.addMember(QStringLiteral("Marta"), {{"CdProfissao", nurse}});
    fx_.addMember(QStringLiteral("Sem profissão"));

    ScriptedDesktop desk;
    TFProfissao screen(fx_.tab());
    QVERIFY(showActive(&screen));
    QVERIFY(screen.membersList());
    Dataset* members = screen.membersOfRow();
    Dataset* professions = fx_.tab().TbProfissao;
    QVERIFY(professions->locate(QStringLiteral("Cod"), teacher));
    // Removed members too, in name order.
    QCOMPARE(column(*members, QStringLiteral("Nome")),
             (QStringList{QString::fromUtf8("Élida"), QStringLiteral("Paulo"),
                          QStringLiteral("Zilda")}));
    QVERIFY(professions->locate(QStringLiteral("Cod"), nurse));
    QCOMPARE(column(*members, QStringLiteral("Nome")), QStringList{QStringLiteral("Marta")});
    // A profession being added has nobody yet.
    QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
    QVERIFY(members->isEmpty());
    QVERIFY(clickAction(screen.tool(RegisterScreen::Cancel)));
    QCOMPARE(column(*members, QStringLiteral("Nome")), QStringList{QStringLiteral("Marta")});
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

// Adds a secondary function by typing nothing but its name; the link to the main function has to
// come from the row selected on the other side.
void LookupRegistersTest::secondaryFunctionBelongsToSelectedMain() {
    // "Membro" (1) comes with the database.
    const int deacon = fx_.add(QStringLiteral("FuncEcles1"), {{"Nome", "Diácono"}});
    ScriptedDesktop desk;
    TFFuncEcles screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    Dataset* mains = screen.mainFunctions()->table();
    QCOMPARE(column(*mains, QStringLiteral("Nome")),
             (QStringList{QString::fromUtf8("Diácono"), QStringLiteral("Membro")}));
    QVERIFY(mains->locate(QStringLiteral("Cod"), deacon));

    RegisterArea* sub = screen.subFunctions();
    clickNavigator(sub, DbNavigator::Insert);
    QCOMPARE(QApplication::focusWidget(), sub->firstEntry());
    typeInto(sub->firstEntry(), QStringLiteral("Tesoureiro"));
    clickNavigator(sub, DbNavigator::Post);
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    // CdFuncao was not typed anywhere, so it can match here only if the screen filled it in from
    // the selected main function.
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdFuncao FROM FuncEcles2 WHERE Nome = ?"),
                        {QStringLiteral("Tesoureiro")})
                 .toInt(),
             deacon);
    QCOMPARE(column(*sub->table(), QStringLiteral("Nome")),
             QStringList{QStringLiteral("Tesoureiro")});
    // Listed under its own main function only.
    QVERIFY(mains->locate(QStringLiteral("Nome"), QStringLiteral("Membro")));
    QVERIFY(sub->table()->isEmpty());
}

// While one area has a row open, the other is disabled, so the main row cannot change under a
// secondary one being edited, nor the reverse. Cancel and Post must both lift the lock.
void LookupRegistersTest::editingOneSideLocksTheOther() {
    const int main = fx_.add(QStringLiteral("FuncEcles1"), {{"Nome", "Pastor"}});
    // Gives the secondary area a row under "Pastor", so that its Edit button has something to
    // open.
    fx_.add(QStringLiteral("FuncEcles2"), {{"Nome", "Auxiliar"}, {"CdFuncao", main}});
    ScriptedDesktop desk;
    TFFuncEcles screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    QVERIFY(screen.mainFunctions()->table()->locate(QStringLiteral("Cod"), main));
    RegisterArea* mainArea = screen.mainFunctions();
    RegisterArea* sub = screen.subFunctions();

    // Typing opens the main row here, whereas the secondary side below is opened with its Edit
    // button. Both ways must set the lock.
    typeInto(mainArea->firstEntry(), QStringLiteral("X"));
    QVERIFY(mainArea->table()->isEditing());
    QVERIFY(!sub->isEnabled());
    clickNavigator(mainArea, DbNavigator::Cancel);
    QVERIFY(sub->isEnabled());

    clickNavigator(sub, DbNavigator::Edit);
    QVERIFY(!mainArea->isEnabled());
    clickNavigator(sub, DbNavigator::Post);
    QVERIFY(mainArea->isEnabled());
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

void LookupRegistersTest::closingFunctionsRefreshesSharedLists() {
    fx_.tab().TbFuncEcles1->open();
    QSignalSpy notices(&RegisterNotices::instance(), &RegisterNotices::functionsChanged);
    ScriptedDesktop desk;
    {
        TFFuncEcles screen(fx_.tab(), nullptr);
        QVERIFY(showActive(&screen));
        clickNavigator(screen.mainFunctions(), DbNavigator::Insert);
        typeInto(screen.mainFunctions()->firstEntry(), QStringLiteral("Evangelista"));
        clickNavigator(screen.mainFunctions(), DbNavigator::Post);
        QVERIFY(
            !fx_.tab().TbFuncEcles1->locate(QStringLiteral("Nome"), QStringLiteral("Evangelista")));
        screen.close();
    }
    QVERIFY(fx_.tab().TbFuncEcles1->locate(QStringLiteral("Nome"), QStringLiteral("Evangelista")));
    QCOMPARE(notices.count(), 1);
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

void LookupRegistersTest::secondarySituationsOfTheChosenMain() {
    fx_.add(QStringLiteral("SituEclesia2"), {{"Nome", "Em disciplina"}, {"CdEclesia", 1}});
    fx_.add(QStringLiteral("SituEclesia2"), {{"Nome", "Maternal"}, {"CdEclesia", 2}});
    fx_.add(QStringLiteral("SituEclesia2"), {{"Nome", "Berçário"}, {"CdEclesia", 2}});
    fx_.tab().TbSituEclesia2->open();
    ScriptedDesktop desk;
    {
        TFSituEclesia screen(fx_.tab(), nullptr);
        QVERIFY(showActive(&screen));
        QVERIFY(screen.secondary().isEmpty());
        QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
        QCOMPARE(desk.messageTexts(),
                 QStringList{QString::fromUtf8("Escolha a Situação Principal do Cadastro.")});
        QVERIFY(!screen.secondary().isEditing());
        desk.clearRecord();

        screen.CmbPrincipal->setCurrentIndex(screen.CmbPrincipal->findData(2));
        screen.CmbPrincipalChange();
        QCOMPARE(column(screen.secondary(), QStringLiteral("Nome")),
                 (QStringList{QString::fromUtf8("Berçário"), QStringLiteral("Maternal")}));

        QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
        QVERIFY(!screen.CmbPrincipal->isEnabled());
        typeInto(screen.mainArea()->firstEntry(), QStringLiteral("Jardim"));
        QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
        QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
        QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdEclesia FROM SituEclesia2 WHERE Nome = ?"),
                            {QStringLiteral("Jardim")})
                     .toInt(),
                 2);
        QCOMPARE(column(screen.secondary(), QStringLiteral("Nome")),
                 (QStringList{QString::fromUtf8("Berçário"), QStringLiteral("Jardim"),
                              QStringLiteral("Maternal")}));
        screen.close();
    }
    // The data module's list is read again when the screen closes.
    QVERIFY(fx_.tab().TbSituEclesia2->locate(QStringLiteral("Nome"), QStringLiteral("Jardim")));
}

void LookupRegistersTest::religionRegisterIsModal() {
    ScriptedDesktop desk;
    QWidget owner;
    QString seen;
    bool modal = false;
    // Queued before the dialog opens, because showReligiaoRegister does not return until the
    // dialog closes. The timer fires inside the dialog's own event loop, notes what is open and
    // presses Esc.
    QTimer::singleShot(0, [&] {
        // With no modal window, seen stays empty and modal stays false, so the checks at the end
        // fail.
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        seen = dialog->windowTitle();
        modal = dialog->isModal();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Should Esc not close it, the test still ends (and fails).
    QTimer::singleShot(5000, [] {
        // This may fire long after the test has returned, so the lambda captures none of its local
        // variables.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                dialog->done(QDialog::Rejected);
    });
    QElapsedTimer clock;
    clock.start();
    showReligiaoRegister(fx_.tab(), &owner);
    // The fallback above closes the dialog after 5000 ms, so a time under 4000 ms shows that Esc
    // did it.
    QVERIFY(clock.elapsed() < 4000);
    QCOMPARE(seen, QStringLiteral("Igreja / Religiao"));
    QVERIFY(modal);
}

// Starts a QApplication before running the tests, which the widgets they build need.
QTEST_MAIN(LookupRegistersTest)
#include "lookup_registers_test.moc"
