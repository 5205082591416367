// "Cadastro de Membros" and "Consulta de Membros" driven through their
// widgets, with the messages the user reads and the rows the database holds.

#include "member_screens_fixture.h"

#include "members/dataset_jump.h"
#include "members/member_register.h"
#include "members/member_search.h"

#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_label.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

using namespace membertest;
using namespace zvtest;

namespace {
// Fixed current day for the ages shown and for the dates typed in the tests: 16062024 is tomorrow
// and 14062024 yesterday.
const QDate kToday(2024, 6, 15);
}

class MemberScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheNewestMember();
    void newMemberIsTypedAndSaved();
    void refusedSaveShowsTheMessageOnTheRightTab_data();
    void refusedSaveShowsTheMessageOnTheRightTab();
    void removedMemberLeavesTheViewAndComesBack();
    void keysSaveAndStartNewMembers();
    void insertKeyNeverTakesAFreeRecord();
    void closingWhileChangingAsks();
    void listTabWaitsForTheChanges();
    void photoFromAFilePath();
    void datesCheckedOnLeavingTheField();
    void subFunctionNeedsAMainFunction();
    void captionsOpenTheirRegisters();
    void addressCopiedFromAnotherMember();
    void socialNetworkPageOpensInTheBrowser();
    void sheetAndListArePreviewed();
    void searchFindsAndJumpsToTheRegister();
    void searchNewAsksFirst();
    void aLargeRegisterReadsItsFirstScreenful();

private:
    // Opens the register through the host, as the program's menus would, and gives null if the
    // screen is not of the expected class. The window must be active because many tests check the
    // keyboard focus, which Qt grants only in an active window.
    TFCadMem* openRegister() {
        auto* reg = qobject_cast<TFCadMem*>(host_->openScreen(QStringLiteral("TFCadMem"), {}));
        if (reg) {
            reg->activateWindow();
            // Only warns when the window system does not activate the window, so tests that do not
            // depend on the focus can still pass and the log explains the others.
            if (!QTest::qWaitForWindowActive(reg))
                qWarning("the register did not become active");
        }
        return reg;
    }
    // Finds a widget by its object name. The result is null if the name is missing or the widget
    // is of another class, so W must be the widget's class or a base of it.
    template <class W>
    W* child(QWidget* screen, const QString& name) {
        return screen->findChild<W*>(name);
    }
    // Picks an entry by the text the user reads, so the tests do not depend on its position or
    // code. A failed QVERIFY returns from this helper only: the test is marked as failed but goes
    // on with the old choice.
    void choose(DbLookupCombo* combo, const QString& text) {
        QVERIFY(combo);
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
    }
    // Reads the member's row from the database, bypassing the screen, to tell a change that was
    // saved from one that is only displayed. The column name goes into the SQL text, so pass
    // literals only.
    QVariant stored(int registro, const QString& column) {
        return fx_.scalar(QStringLiteral("SELECT %1 FROM Membros WHERE Registro = ?").arg(column),
                          {registro});
    }

    // Declared before the host, so it is destroyed after it; the host is built on this fixture's
    // tables.
    MembersFixture fx_;
    std::unique_ptr<MemberScreensHost> host_;
    int ana_ = 0;
    int bruno_ = 0;
    int carla_ = 0;
};

// Gives each test the same three members. Bruno is added last, so the register opens on him; in
// name order he stands in the middle. Ana has the birth date for the age, and Carla the situation
// 2 for the coloured name.
void MemberScreenTest::init() {
    fx_.open();
    fx_.tab().today = [] { return kToday; };
    ana_ = fx_.addMember(QStringLiteral("Ana Lima"), {{"DataNascimento", QDate(2013, 1, 10)}});
    carla_ = fx_.addMember(QStringLiteral("Carla Dias"), {{"CdSituEcl1", 2}});
    bruno_ = fx_.addMember(QStringLiteral("Bruno O'Brien"), {{"Fone", "62 3000-1000"}});
    host_ = std::make_unique<MemberScreensHost>(fx_.tab());
}

void MemberScreenTest::cleanup() {
    // The screens go before the database closes, since they still use its tables.
    host_.reset();
    fx_.close();
}

// Opens the register and walks it with the navigator, checking that the labels follow the current
// member and that neither step says anything to the user.
void MemberScreenTest::opensOnTheNewestMember() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    QVERIFY(reg);
    QCOMPARE(reg->windowTitle(), QStringLiteral("Cadastro de Membros"));
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Bruno O'Brien"));
    // The number of members in the view is shown with at least three digits, padded with zeros.
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("003"));
    QCOMPARE(reg->LblFone->text(), QStringLiteral("62 3000-1000"));
    QStringList tabs;
    for (int i = 0; i < reg->PageControl->count(); ++i)
        tabs << reg->PageControl->tabText(i);
    QCOMPARE(tabs,
             QStringList({"Dados &Gerais", "Dados &Pessoais",
                          QString::fromUtf8("Dados &Eclesiásticos"), QString::fromUtf8("Funções"),
                          "&Familia", QString::fromUtf8("&Histórico"), "Lista"}));
    // The navigator walks the view by name; the age follows the member.
    QCOMPARE(column(reg->members().list(), QStringLiteral("Nome")),
             QStringList({"Ana Lima", "Bruno O'Brien", "Carla Dias"}));
    // The first by name is Ana, though the screen opened on Bruno.
    reg->Navegador->button(DbNavigator::First)->click();
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Ana Lima"));
    // From 10 January 2013, 11 years are complete in January 2024, 5 months on 10 June, and 5 days
    // remain until the 15th.
    QCOMPARE(reg->EdtIdade->text(), QStringLiteral("11 Anos, 5 Meses , 5 Dias"));
    // Situation 2 is written in green.
    reg->Navegador->button(DbNavigator::Last)->click();
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Carla Dias"));
    QCOMPARE(reg->LblNome->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    ZV_VERIFY_NO_MESSAGE(desk);
}

void MemberScreenTest::newMemberIsTypedAndSaved() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    QVERIFY(clickAction(reg->ToolNovo));
    auto* name = child<DbLineEdit>(reg, QStringLiteral("EdtNome"));
    // Starting a new member brings the general tab to the front and puts the cursor in the name,
    // whatever was in use before.
    QCOMPARE(reg->PageControl->currentIndex(), int(TFCadMem::General));
    QVERIFY(name->hasFocus());
    // While a member is being typed the toolbar offers saving and not another new record; after
    // the save it turns back.
    QVERIFY(!reg->ToolNovo->isEnabled());
    QVERIFY(reg->ToolSalvar->isEnabled());
    typeInto(name, QString::fromUtf8("Conceição Araújo"));
    choose(child<DbLookupCombo>(reg, QStringLiteral("CmbCdSexo")), QStringLiteral("Feminino"));
    // The C.P.F. takes digits only; letters typed in between are dropped.
    reg->PageControl->setCurrentIndex(int(TFCadMem::Personal));
    auto* cpf = child<DbMaskEdit>(reg, QStringLiteral("EdtCPF"));
    // The field takes the focus only once its tab is in front, and the typed keys go to the widget
    // that has it. The cursor is then set to the start of the mask.
    cpf->setFocus();
    cpf->setCursorPosition(0);
    // Without the letters the eleven digits are 52998224725; the mask supplies the dots and the
    // dash. The punctuated form is also what the table stores.
    zvtest::typeText(QStringLiteral("5a2b9c9d8e2f2g4h7i2j5k"));
    QCOMPARE(cpf->text(), QStringLiteral("529.982.247-25"));
    QVERIFY(clickAction(reg->ToolSalvar));
    ZV_VERIFY_NO_MESSAGE(desk);
    // Finds the new number by the name just typed. The lookup would give 0 if the save had written
    // nothing.
    const int id = fx_.scalar(QStringLiteral("SELECT Registro FROM Membros WHERE Nome = ?"),
                              {QString::fromUtf8("Conceição Araújo")})
                       .toInt();
    QVERIFY(id > 0);
    QCOMPARE(stored(id, QStringLiteral("CdSexo")).toInt(), 2);
    QCOMPARE(stored(id, QStringLiteral("CPF")).toString(), QStringLiteral("529.982.247-25"));
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("004"));
    QCOMPARE(reg->LblNome->text(), QString::fromUtf8("Conceição Araújo"));
    QVERIFY(reg->ToolNovo->isEnabled());
}

// Besides the message, each row gives the tab that must come to the front and the field that must
// receive the cursor, since the user may be on another tab when saving.
void MemberScreenTest::refusedSaveShowsTheMessageOnTheRightTab_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("situation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no name") << "" << 1 << QString::fromUtf8("Ops! Qual o nome membro?")
                             << int(TFCadMem::General) << "EdtNome";
    QTest::newRow("name taken") << "Carla Dias" << 1
                                << QString::fromUtf8("Este MEMBRO já está cadastrado!")
                                << int(TFCadMem::General) << "EdtNome";
    // Situation 4 makes the removal date compulsory, and that field is on the church tab, unlike
    // the other two.
    QTest::newRow("removed without date")
        << "Nova Pessoa" << 4 << QString::fromUtf8("Qual a data da Remoção?")
        << int(TFCadMem::Church) << "EdtDataExclusao";
}

void MemberScreenTest::refusedSaveShowsTheMessageOnTheRightTab() {
    QFETCH(QString, name);
    QFETCH(int, situation);
    QFETCH(QString, message);
    QFETCH(int, page);
    QFETCH(QString, focused);
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    QVERIFY(clickAction(reg->ToolNovo));
    typeInto(child<DbLineEdit>(reg, QStringLiteral("EdtNome")), name);
    choose(child<DbLookupCombo>(reg, QStringLiteral("CmbCdSexo")), QStringLiteral("Masculino"));
    // Leaves the tab in front on one that no row expects, so the check below passes only if the
    // refused save itself changes the tab.
    reg->PageControl->setCurrentIndex(TFCadMem::Personal);
    // Set in the dataset rather than in a combo, so no choice made on the screen moves the tab or
    // the cursor before the save.
    reg->members().member().setValue(QStringLiteral("CdSituEcl1"), situation);
    QVERIFY(clickAction(reg->ToolSalvar));
    QCOMPARE(desk.messageTexts(), QStringList({message}));
    QCOMPARE(reg->PageControl->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // After the refusal the member stays open for correction, and the table still has only the
    // three members from init().
    QVERIFY(reg->members().isEditing());
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 3);
}

void MemberScreenTest::removedMemberLeavesTheViewAndComesBack() {
    const int reason = fx_.add(QStringLiteral("Remocao"), {{"Nome", "Mudou-se"}});
    // The reason was added after the lookup tables were opened, so without a refresh the combo
    // would not offer it.
    fx_.tab().TbRemocao->refresh();
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    QVERIFY(reg->GoToMember(carla_));
    // With the date filled in below, the reason is the only thing missing when the first save is
    // tried.
    choose(reg->CmbSituacao3, QStringLiteral("Removidos"));
    reg->members().member().setValue(QStringLiteral("DataExclusao"), kToday);
    QVERIFY(clickAction(reg->ToolSalvar));
    QCOMPARE(desk.messageTexts(), QStringList({QString::fromUtf8("Qual o motivo da Remoção?")}));
    choose(child<DbLookupCombo>(reg, QStringLiteral("CmbCdRem")), QStringLiteral("Mudou-se"));
    // Forgets the earlier message, so the next comparison sees only what this save says.
    desk.clearRecord();
    QVERIFY(clickAction(reg->ToolSalvar));
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8("Este Membro será incluido no Arquivo Morto!")}));
    QCOMPARE(stored(carla_, QStringLiteral("CdRem")).toInt(), reason);
    QVERIFY(!stored(carla_, QStringLiteral("Ativo")).toBool());
    // The member has left the view, so the count drops from three to two although the row is still
    // in the table.
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("002"));

    // Clicks the check box itself instead of calling the register, so the link between the box and
    // the view is tested as well.
    QTest::mouseClick(reg->CbArquivoMorto, Qt::LeftButton);
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("001"));
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Carla Dias"));
    // The name's colour follows the situation: red for a removed member, green for situation 2 in
    // the opening test.
    QCOMPARE(reg->LblNome->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Restored by another main situation.
    desk.clearRecord();
    choose(reg->CmbSituacao1, QStringLiteral("Membros"));
    // Choosing a main situation must drop the second one, which would no longer belong to it.
    QCOMPARE(reg->members().member().value(QStringLiteral("CdSituEcl2")).toInt(), 0);
    QVERIFY(clickAction(reg->ToolSalvar));
    ZV_VERIFY_NO_MESSAGE(desk);
    QVERIFY(stored(carla_, QStringLiteral("Ativo")).toBool());
    // The archive is empty once its only member is restored; an empty view must show "000" and not
    // the last member's count.
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("000"));
    QTest::mouseClick(reg->CbArquivoMorto, Qt::LeftButton);
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("003"));
}

void MemberScreenTest::keysSaveAndStartNewMembers() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    auto* father = child<DbLineEdit>(reg, QStringLiteral("EdtPai"));
    typeInto(father, QStringLiteral("Pedro"));
    QVERIFY(reg->members().isEditing());
    QTest::keyClick(father, Qt::Key_F12);
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(stored(bruno_, QStringLiteral("Pai")).toString(), QStringLiteral("Pedro"));

    // Insert starts a new member while browsing, and saves while editing.
    QTest::keyClick(father, Qt::Key_Insert);
    QVERIFY(reg->members().isAdding());
    auto* name = child<DbLineEdit>(reg, QStringLiteral("EdtNome"));
    QVERIFY(name->hasFocus());
    typeInto(name, QStringLiteral("Davi Rocha"));
    choose(child<DbLookupCombo>(reg, QStringLiteral("CmbCdSexo")), QStringLiteral("Masculino"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Insert);
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 4);

    // F5 in the name of a member being added asks for the visitors; the
    // field says so.
    QTest::keyClick(name, Qt::Key_Insert);
    QCOMPARE(name->placeholderText(), TFCadMem::visitorKeyHint());
    QVERIFY(name->toolTip().startsWith(QStringLiteral("F5")));
    QTest::keyClick(name, Qt::Key_F5);
    QVERIFY(host_->asked.contains(QStringLiteral("TFVisitas:TransfDados")));
    memberrules::VisitorData visitor;
    visitor.nome = QStringLiteral("Visitante Vindo");
    visitor.cdSexo = 2;
    visitor.fone = QStringLiteral("62 1111-2222");
    reg->TransferVisitor(visitor);
    QCOMPARE(desk.messageTexts(), QStringList({QStringLiteral("Dados Transferidos!")}));
    QCOMPARE(name->text(), QStringLiteral("Visitante Vindo"));
    QVERIFY(reg->ToolSalvarClick());
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Fone FROM Membros WHERE Nome = ?"),
                        {QStringLiteral("Visitante Vindo")})
                 .toString(),
             QStringLiteral("62 1111-2222"));
}

// The quick jump shows the current member only while it has the focus; Insert
// starts a blank row even when "Novo registro" would take over a free record.
void MemberScreenTest::insertKeyNeverTakesAFreeRecord() {
    // Inactive but without the archive's situation 4, so this row is open for reuse.
    const int free = fx_.addMember(QStringLiteral("Zé Livre"), {{"Ativo", false}});
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    auto* jump = child<DatasetJump>(reg, QStringLiteral("CmbPesquisa"));
    auto* father = child<DbLineEdit>(reg, QStringLiteral("EdtPai"));
    // Without the focus the box stays empty although Bruno is current, so nobody takes it for a
    // field of the member's record.
    QCOMPARE(jump->currentText(), QString());
    jump->setFocus();
    QCOMPARE(jump->currentText(), QStringLiteral("Bruno O'Brien"));
    father->setFocus();
    QCOMPARE(jump->currentText(), QString());

    QTest::keyClick(father, Qt::Key_Insert);
    QVERIFY(reg->members().isAdding());
    // Two ways to start a member differ here: the key always gives an empty row without a number,
    // while the toolbar action may offer an old record.
    QVERIFY(!reg->members().isReusingFreeRecord());
    QVERIFY(reg->members().registro().isNull());
    auto* name = child<DbLineEdit>(reg, QStringLiteral("EdtNome"));
    QVERIFY(name->hasFocus());
    QCOMPARE(name->text(), QString());
    // The empty row still gets the same defaults as a member started from the toolbar.
    QCOMPARE(reg->members().member().asInt(QStringLiteral("CdCongreg")), 1);
    QCOMPARE(reg->members().member().asInt(QStringLiteral("CdFuncEcl1")), 1);
    typeInto(name, QStringLiteral("Davi Rocha"));
    choose(child<DbLookupCombo>(reg, QStringLiteral("CmbCdSexo")), QStringLiteral("Masculino"));
    QTest::keyClick(name, Qt::Key_F12);
    ZV_VERIFY_NO_MESSAGE(desk);
    // Three from init(), the free record and the new member. The free one must keep its old name.
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 5);
    QCOMPARE(stored(free, QStringLiteral("Nome")).toString(), QStringLiteral("Zé Livre"));
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdCongreg FROM Membros WHERE Nome = ?"),
                        {QStringLiteral("Davi Rocha")})
                 .toInt(),
             1);

    // "Novo registro" still takes the free record over.
    reg->ToolNovo->trigger();
    QVERIFY(reg->members().isReusingFreeRecord());
    QCOMPARE(reg->members().registro().toInt(), free);
    // Ends the editing without writing, so no change is pending when the screen is taken down.
    reg->ToolCancelar->trigger();
}

// Closing with changes pending asks whether to save them. Each block has its own desktop, so the
// messages of the first do not show in the second.
void MemberScreenTest::closingWhileChangingAsks() {
    {
        ScriptedDesktop desk;
        TFCadMem* reg = openRegister();
        // The screen may be deleted when it closes. The guarded pointer then turns null, where the
        // plain one would dangle.
        QPointer<TFCadMem> guard(reg);
        typeInto(child<DbLineEdit>(reg, QStringLiteral("EdtPai")), QStringLiteral("Nunca Salvo"));
        // Answers are queued before the action that asks, because the question is answered while
        // the key press is still being handled.
        desk.answer(Desktop::No);
        QTest::keyClick(child<DbLineEdit>(reg, QStringLiteral("EdtPai")), Qt::Key_Escape);
        QCOMPARE(desk.messageTexts(),
                 QStringList({QString::fromUtf8("Deseja Salvar as Alterações Atuais?")}));
        // Waits, since the closing may need the event loop. Either a deleted or a hidden screen
        // counts as closed.
        QTRY_VERIFY(!guard || !guard->isVisible());
        QVERIFY(stored(bruno_, QStringLiteral("Pai")).isNull());
    }
    {
        // Yes with a save that is refused keeps the screen, and what was typed.
        ScriptedDesktop desk;
        TFCadMem* reg = openRegister();
        QVERIFY(clickAction(reg->ToolNovo));
        // Fills in the father but no name, so the save asked for by the answer Yes must be
        // refused.
        typeInto(child<DbLineEdit>(reg, QStringLiteral("EdtPai")), QStringLiteral("Sem Nome"));
        desk.answer(Desktop::Yes);
        // Two messages follow: the question and then the save's refusal. The close is called off,
        // because going on would lose what the user wanted to keep.
        reg->close();
        QCOMPARE(desk.messageTexts(),
                 QStringList({QString::fromUtf8("Deseja Salvar as Alterações Atuais?"),
                              QString::fromUtf8("Ops! Qual o nome membro?")}));
        QVERIFY(reg->isVisible());
        QCOMPARE(child<DbLineEdit>(reg, QStringLiteral("EdtPai"))->text(),
                 QStringLiteral("Sem Nome"));
        reg->ToolCancelarClick();
    }
}

// The list moves the current member, so it cannot be used while one is being changed.
void MemberScreenTest::listTabWaitsForTheChanges() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    reg->BtnOrdemNumericaClick();
    reg->PageControl->setCurrentIndex(TFCadMem::History);
    typeInto(reg->MemHistorico, QStringLiteral("Linha"));
    // The tab change is undone: the message appears and the tab with the pending text returns to
    // the front. Once the changes are cancelled the same step works.
    reg->PageControl->setCurrentIndex(TFCadMem::List);
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8("Salve ou cancele as alterações para usar a lista!")}));
    QCOMPARE(reg->PageControl->currentIndex(), int(TFCadMem::History));
    reg->ToolCancelarClick();
    desk.clearRecord();
    reg->PageControl->setCurrentIndex(TFCadMem::List);
    ZV_VERIFY_NO_MESSAGE(desk);
    // The list goes by name again.
    QCOMPARE(column(reg->members().list(), QStringLiteral("Nome")).first(),
             QStringLiteral("Ana Lima"));
    QVERIFY(reg->GridLista->isEnabled());
}

void MemberScreenTest::photoFromAFilePath() {
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("ana.png"));
    QImage image(20, 26, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(picture));
    // Written straight to the table before the screen opens, so the register meets the path to a
    // missing file on its first display.
    fx_.db().exec(QStringLiteral("UPDATE Membros SET Foto = ? WHERE Registro = ?"),
                  {dir.filePath(QStringLiteral("sumiu.jpg")), bruno_});

    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    // A path to nowhere: an empty frame, nothing said.
    QVERIFY(!reg->ImgFoto->hasPicture());
    // The path stays readable as a hint, so the user can see which file is missing.
    QCOMPARE(reg->ImgFoto->toolTip(), dir.filePath(QStringLiteral("sumiu.jpg")));
    ZV_VERIFY_NO_MESSAGE(desk);

    // Prepares the answer to the file dialog that the button opens.
    desk.answerFileName(picture);
    reg->PageControl->setCurrentIndex(TFCadMem::Personal);
    QTest::mouseClick(reg->BtnInserirFoto, Qt::LeftButton);
    // The picture sits on the general tab, so inserting one from another tab must bring that tab
    // to the front.
    QCOMPARE(reg->PageControl->currentIndex(), int(TFCadMem::General));
    QVERIFY(reg->members().isEditing());
    QVERIFY(reg->ImgFoto->hasPicture());
    QVERIFY(reg->ToolSalvarClick());
    // The table holds the file's path and not the image, written with the separators of the
    // platform. Moving the file later leaves an empty frame.
    QCOMPARE(stored(bruno_, QStringLiteral("Foto")).toString(), QDir::toNativeSeparators(picture));

    // Clearing asks first. It only empties the field, so a save is still needed before the table
    // changes.
    desk.answer(Desktop::Yes);
    QTest::mouseClick(reg->BtnLimparFoto, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text,
             QString::fromUtf8("Deseja realmente limpar o caminho para foto??"));
    QVERIFY(!reg->ImgFoto->hasPicture());
    QVERIFY(reg->ToolSalvarClick());
    QVERIFY(stored(bruno_, QStringLiteral("Foto")).toString().isEmpty());
    desk.clearRecord();
    // With no path left there is nothing to confirm: the button gives a message and asks no
    // question, so no answer is prepared.
    QTest::mouseClick(reg->BtnLimparFoto, Qt::LeftButton);
    QCOMPARE(desk.messageTexts(), QStringList({QStringLiteral("Caminho inexistente!")}));
}

void MemberScreenTest::datesCheckedOnLeavingTheField() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    reg->PageControl->setCurrentIndex(TFCadMem::Church);
    auto* baptism = child<DbDateEdit>(reg, QStringLiteral("EdtDataBatismo"));
    baptism->setFocus();
    baptism->setCursorPosition(0);
    // Day, month and year without separators, which the mask supplies: 16 June 2024, one day after
    // today.
    QTest::keyClicks(baptism, QStringLiteral("16062024"));
    // Moving to the next field is what triggers the check; typing alone says nothing.
    child<DbLineEdit>(reg, QStringLiteral("EdtPrOficiante"))->setFocus();
    QCOMPARE(
        desk.messageTexts(),
        QStringList({QString::fromUtf8("A Data de Batismo não pode ser superior a de hoje!")}));
    // Waits because the cursor may be sent back only after the focus change has finished.
    QTRY_VERIFY(baptism->hasFocus());
    QCOMPARE(reg->PageControl->currentIndex(), int(TFCadMem::Church));
    baptism->setCursorPosition(0);
    // Corrects the date to yesterday. With the future date still there, leaving the field would
    // bring the message again and pull the cursor back.
    QTest::keyClicks(baptism, QStringLiteral("14062024"));

    // A birth date long gone: asked about, the focus moves on.
    desk.clearRecord();
    reg->PageControl->setCurrentIndex(TFCadMem::General);
    reg->EdtDataNascimento->setFocus();
    reg->EdtDataNascimento->setCursorPosition(0);
    // 1 January 1900 is 124 years back, beyond the 120 at which the user is asked. Unlike a future
    // date this may be right, so the date stays and the cursor may leave.
    QTest::keyClicks(reg->EdtDataNascimento, QStringLiteral("01011900"));
    auto* father = child<DbLineEdit>(reg, QStringLiteral("EdtPai"));
    father->setFocus();
    QCOMPARE(desk.messageTexts(),
             QStringList({QStringLiteral("Esta pessoa tem mais de 120 anos?")}));

    // Gives a focus change still waiting in the event queue the chance to happen; without this the
    // check could pass too early.
    QCoreApplication::processEvents();
    QVERIFY(father->hasFocus());
    // 124 years are complete on 1 January 2024, 5 months on 1 June, and 14 days remain until the
    // 15th.
    QCOMPARE(reg->EdtIdade->text(), QStringLiteral("124 Anos, 5 Meses , 14 Dias"));
    reg->ToolCancelarClick();
}

void MemberScreenTest::subFunctionNeedsAMainFunction() {
    const int louvor = fx_.add(QStringLiteral("FuncEcles1"), {{"Nome", "Louvor"}});
    const int ensino = fx_.add(QStringLiteral("FuncEcles1"), {{"Nome", "Ensino"}});
    // Each sub-function points to its main function, one for each, so the filtered list can be
    // told from the full one.
    fx_.add(QStringLiteral("FuncEcles2"), {{"Nome", "Violino"}, {"CdFuncao", louvor}});
    fx_.add(QStringLiteral("FuncEcles2"), {{"Nome", "Professor"}, {"CdFuncao", ensino}});
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    reg->PageControl->setCurrentIndex(TFCadMem::Church);
    // Empties the credential's functions, so that the next choice is made without a main function.
    reg->BtnLimparCredencialClick();
    QVERIFY(reg->members().member().isNull(QStringLiteral("CdFuncEcl1")));
    // The choice must be undone: a message, the field empty again, and the cursor on the combo
    // that has to be filled first.
    choose(reg->CmbFuncao2, QStringLiteral("Violino"));
    QCOMPARE(desk.messageTexts(),
             QStringList({QStringLiteral("Escolha primeiro a Função Principal")}));
    QVERIFY(reg->members().member().isNull(QStringLiteral("CdFuncEcl2")));
    QVERIFY(reg->CmbFuncao1->hasFocus());

    // With a main function, only its sub-functions are offered while choosing.
    choose(reg->CmbFuncao1, QStringLiteral("Louvor"));
    // Entering the combo narrows its list to the sub-functions of "Louvor".
    reg->CmbFuncao2->setFocus();
    QCOMPARE(reg->CmbFuncao2->count(), 1);
    QCOMPARE(reg->CmbFuncao2->itemText(0), QStringLiteral("Violino"));
    choose(reg->CmbFuncao2, QStringLiteral("Violino"));
    // Leaving it restores the full list. A list left narrowed could not show the name of another
    // member's sub-function when the register moves on.
    reg->CmbFuncao1->setFocus();
    QCOMPARE(reg->CmbFuncao2->count(), 2);
    QCOMPARE(reg->CmbFuncao2->currentText(), QStringLiteral("Violino"));
    // A credential chosen is to be printed.
    const int card = fx_.add(QStringLiteral("Credencial"), {{"Nome", "Obreiro"}});
    fx_.tab().TbCredencial->refresh();
    choose(reg->CmbCredencial, QStringLiteral("Obreiro"));
    // Set by the choice of a credential, not by the user, so a newly chosen card is not forgotten
    // when credentials are printed.
    QVERIFY(reg->members().member().asBool(QStringLiteral("PrintCredencial")));
    QVERIFY(reg->ToolSalvarClick());
    QCOMPARE(stored(bruno_, QStringLiteral("CdCredencial")).toInt(), card);
    QCOMPARE(stored(bruno_, QStringLiteral("CdFuncEcl1")).toInt(), louvor);
}

void MemberScreenTest::captionsOpenTheirRegisters() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    // Triggers the entries in menu order. Each must ask the host for its own screen, so the list
    // below fixes both the names and their order.
    for (QAction* entry : reg->MenuTabelas->actions())
        if (!entry->isSeparator())
            entry->trigger();
    // The first request recorded is the one that opened the register itself, so it is left out.
    QCOMPARE(host_->asked.mid(1),
             QStringList({"TFBairro", "TFCidade", "TFCeps", "TFNivelEscolar", "TFEstadoCivil",
                          "TFProfissao", "TFNacionalidade", "TFFuncEcles", "TFAdmissao",
                          "TFRemocao", "TFSituEclesia"}));
    host_->asked.clear();
    reg->PageControl->setCurrentIndex(TFCadMem::Family);
    QTest::mouseClick(reg->BtnFamilias, Qt::LeftButton);
    QCOMPARE(host_->asked, QStringList({"TFFamilias"}));
    // Going to the families closes the register. The wait allows for a screen that closes through
    // the event loop.
    QTRY_VERIFY(!host_->openedScreen(QStringLiteral("TFCadMem")));
}

void MemberScreenTest::addressCopiedFromAnotherMember() {
    const int centro = fx_.add(QStringLiteral("Bairro"), {{"Nome", "Centro"}});
    fx_.tab().TbBairro->refresh();
    // Only Ana gets an address, and only she may be offered for copying. It is written before the
    // screens open, so they read it from the start.
    fx_.db().exec(
        QStringLiteral("UPDATE Membros SET Endereco = ?, CdBairro = ?, Cep = ? WHERE "
                       "Registro = ?"),
        {QStringLiteral("Rua das Flores, 12"), centro, QStringLiteral("74000-100"), ana_});
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    QVERIFY(clickAction(reg->ToolNovo));
    reg->LblEnderecoClick();
    auto* copy = host_->opened<TFCopiaEndereco>(QStringLiteral("TFCopiaEndereco"));
    QVERIFY(copy);
    QCOMPARE(copy->windowTitle(), QString::fromUtf8("Copiar Endereço"));
    // Only members with an address are offered.
    QCOMPARE(copy->addresses().recordCount(), 1);
    // The second column shows the district's name and not its code, though it is the code that is
    // copied into the member.
    QCOMPARE(copy->Grid->model()->index(0, 1).data().toString(), QStringLiteral("Centro"));
    // The copy takes the grid's current row, which is Ana, the only one there.
    QTest::mouseClick(copy->BtnCopiar, Qt::LeftButton);
    QTRY_VERIFY(!host_->openedScreen(QStringLiteral("TFCopiaEndereco")));
    const Dataset& member = reg->members().member();
    // The address goes into the member being typed, which stays unsaved: copying fills fields and
    // writes nothing to the table.
    QVERIFY(reg->members().isAdding());
    QCOMPARE(member.text(QStringLiteral("Endereco")), QStringLiteral("Rua das Flores, 12"));
    QCOMPARE(member.value(QStringLiteral("CdBairro")).toInt(), centro);
    QCOMPARE(member.text(QStringLiteral("Cep")), QStringLiteral("74000-100"));
    ZV_VERIFY_NO_MESSAGE(desk);
    reg->ToolCancelarClick();
}

void MemberScreenTest::socialNetworkPageOpensInTheBrowser() {
    // Both links belong to Bruno, on whom the register opens, so no move is needed before the grid
    // shows them.
    fx_.add(QStringLiteral("RedeSocial"),
            {{"CdMembro", bruno_}, {"Nome", "Blog"}, {"Link", "www.blogdobruno.com.br"}});
    fx_.add(QStringLiteral("RedeSocial"),
            {{"CdMembro", bruno_}, {"Nome", "Outro"}, {"Link", "file:///etc/passwd"}});
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    reg->PageControl->setCurrentIndex(TFCadMem::Personal);
    QCOMPARE(reg->GridRedes->model()->rowCount(), 2);
    reg->GridRedes->selectRow(0);
    QTest::mouseClick(reg->BtnAcessar, Qt::LeftButton);
    QCOMPARE(desk.openedUrls(),
             QList<QUrl>({QUrl(QStringLiteral("http://www.blogdobruno.com.br"))}));
    reg->GridRedes->selectRow(1);
    QTest::mouseClick(reg->BtnAcessar, Qt::LeftButton);
    // Still one address: the link to a local file is refused with a message that shows the link,
    // and nothing is opened.
    QCOMPARE(desk.openedUrls().size(), 1);
    QCOMPARE(desk.messageTexts(),
             QStringList(
                 {QString::fromUtf8("O link não é um endereço da internet: file:///etc/passwd")}));
}

void MemberScreenTest::sheetAndListArePreviewed() {
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    // The print menu has two entries, the current member's sheet and the list; each must produce
    // one document without a question.
    for (QAction* entry : reg->MenuImprimir->actions())
        entry->trigger();
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(desk.documents().size(), 2);
    QCOMPARE(desk.documents().at(0).title, QStringLiteral("Ficha de Membro"));
    QCOMPARE(desk.documents().at(1).title, QStringLiteral("Lista do Cadastro: Membros Ativos"));
    // The dead archive's list when the archive is shown; empty here.
    QTest::mouseClick(reg->CbArquivoMorto, Qt::LeftButton);
    // None of the three members is removed, so this list has no rows. The user gets a message and
    // no empty document.
    reg->ToolImprimirListaClick();
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8("Não há registros para gerar o relatório!")}));
}

void MemberScreenTest::searchFindsAndJumpsToTheRegister() {
    fx_.addMember(QString::fromUtf8("Irmão 100% Fiel"));
    fx_.addMember(QString::fromUtf8("Irmão 1000 Fiel"));
    // A second O'Brien, in the archive: the search must find him, but the register's active view
    // does not include him.
    const int removed =
        fx_.addMember(QStringLiteral("Removido O'Brien"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    ScriptedDesktop desk;
    TFCadMem* reg = openRegister();
    reg->ToolPesquisarClick();
    auto* search = host_->opened<TFConsMembros>(QStringLiteral("TFConsMembros"));
    QVERIFY(search);
    QVERIFY(showActive(search));
    // The button that takes a member back to the register is there because the search was opened
    // from it.
    QVERIFY(search->BtnOk->isVisibleTo(search));
    QCOMPARE(search->PnlQuantidade->text(), QStringLiteral("000"));

    // Typed in small letters and with the apostrophe, it must find both O'Briens, active and
    // removed.
    typeInto(search->EdtTexto, QStringLiteral("o'brien"));
    QTest::mouseClick(search->BtnPesquisa, Qt::LeftButton);
    QCOMPARE(search->PnlQuantidade->text(), QStringLiteral("002"));
    // The number is shown with four digits, padded with zeros; the first row is Bruno.
    QCOMPARE(search->Grid->model()->index(0, 0).data().toString(),
             QStringLiteral("%1").arg(bruno_, 4, 10, QLatin1Char('0')));
    // The register goes to the member chosen.
    search->Grid->selectRow(0);
    QTest::mouseClick(search->BtnOk, Qt::LeftButton);
    QCOMPARE(reg->members().registro().toInt(), bruno_);
    // Moves the register away from Bruno, so that a jump that fails can be seen to leave it on
    // Ana.
    reg->GoToMember(ana_);
    // Moves the result itself to the removed member, and the label must follow it as it would a
    // click in the grid.
    search->search().result().locate(QStringLiteral("Registro"), removed);
    QCOMPARE(search->LblNome->text(), QStringLiteral("Removido O'Brien"));
    QTest::mouseClick(search->BtnOk, Qt::LeftButton);
    QCOMPARE(reg->members().registro().toInt(), ana_);  // the archive is not in its view

    // The text empties on entering it again; "100%" finds only itself.
    search->CmbCampo->setFocus();
    search->EdtTexto->setFocus();
    QVERIFY(search->EdtTexto->text().isEmpty());
    typeInto(search->EdtTexto, QStringLiteral("100%"));
    QTest::mouseClick(search->BtnPesquisa, Qt::LeftButton);
    QCOMPARE(search->PnlQuantidade->text(), QStringLiteral("001"));
    QCOMPARE(search->LblNome->text(), QString::fromUtf8("Irmão 100% Fiel"));
    // Nothing typed: nothing done.
    search->EdtTexto->clear();
    QTest::mouseClick(search->BtnPesquisa, Qt::LeftButton);
    // An empty text must not run a search, so the result of the last one stays.
    QCOMPARE(search->PnlQuantidade->text(), QStringLiteral("001"));
    ZV_VERIFY_NO_MESSAGE(desk);
}

void MemberScreenTest::searchNewAsksFirst() {
    ScriptedDesktop desk;
    auto* search =
        qobject_cast<TFConsMembros*>(host_->openScreen(QStringLiteral("TFConsMembros"), {}));
    // Opened by itself the search has no register to go back to, so the button stays hidden,
    // unlike in the test before.
    QVERIFY(!search->BtnOk->isVisibleTo(search));
    search->showRegisterButtons(true);
    // First the refusal, which must open nothing, then the consent, for which the question is
    // asked again.
    desk.answer(Desktop::No);
    QTest::mouseClick(search->BtnNovo, Qt::LeftButton);
    QCOMPARE(desk.messageTexts(),
             QStringList({QString::fromUtf8("Você deseja incluir um novo membro?")}));
    QVERIFY(!host_->openedScreen(QStringLiteral("TFCadMem")));
    desk.answer(Desktop::Yes);
    QTest::mouseClick(search->BtnNovo, Qt::LeftButton);
    auto* reg = host_->opened<TFCadMem>(QStringLiteral("TFCadMem"));
    QVERIFY(reg);
    // Agreeing opens the register but does not start the new member; the user still has to ask for
    // one there.
    QVERIFY(!reg->members().isEditing());
}

// 20,000 more members: the register shows their count, and its navigator's
// last member, having read its first screenful and the newest member's page.
void MemberScreenTest::aLargeRegisterReadsItsFirstScreenful() {
    ScriptedDesktop desk;
    fx_.tab().db().exec(QStringLiteral("INSERT INTO Membros (Nome, CdSexo, CdSituEcl1, Ativo) WITH "
                                       "RECURSIVE s(n) AS (SELECT 1 "
                                       "UNION ALL SELECT n + 1 FROM s WHERE n < 20000) SELECT 'Zé "
                                       "Membro ' || (100000 + n), 1, "
                                       "1, ? FROM s"),
                        {true});
    TFCadMem* reg = openRegister();
    QVERIFY(reg);
    QCOMPARE(reg->PnlQuantidade->text(), QStringLiteral("20003"));
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Zé Membro 120000"));
    // The first page and the last, which holds the three rows past 20,000.
    const Dataset& list = reg->members().list();
    QCOMPARE(list.rowsRead(), Dataset::kPageRows + 3);
    reg->Navegador->button(DbNavigator::First)->click();
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Ana Lima"));
    reg->Navegador->button(DbNavigator::Last)->click();
    QCOMPARE(reg->LblNome->text(), QStringLiteral("Zé Membro 120000"));
    QCOMPARE(list.recordCount(), 20003);
    QCOMPARE(list.rowsRead(), Dataset::kPageRows + 3);
    ZV_VERIFY_NO_MESSAGE(desk);
}

// Supplies main() with the application object that widgets need; the moc output follows because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MemberScreenTest)
#include "member_screen_test.moc"
