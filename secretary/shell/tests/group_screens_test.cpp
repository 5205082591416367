#include "cells/cell_screens.h"
#include "cells/cells_screens.h"
#include "cells/group_meetings_page.h"
#include "cells/group_people_page.h"
#include "cells/group_record_page.h"
#include "cells/group_rules.h"
#include "cells/meeting_launcher_panel.h"
#include "cells/member_picker.h"
#include "group_fixture.h"
#include "school/class_screens.h"
#include "school/school_screens.h"

#include "host/screen_registry.h"
#include "register/link_label.h"
#include "register/register_area.h"
#include "report/testing/pdf_text.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QBuffer>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The group screens of cells and classes (one class declared twice), their
// type registers and attendance charts, driven as the staff use them.
class GroupScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fx.open();
        fx.tab().today = [] { return QDate(2024, 3, 15); };
    }
    void cleanup() { fx.close(); }

    void everyScreenOpensFromItsMenuEntry();
    void groupScreenShowsThePartsTexts_data() { addModelRows(); }
    void groupScreenShowsThePartsTexts();
    void enrollingThroughTheScreenRefusesADuplicate_data() { addModelRows(); }
    void orderIsTypedInTheParticipantsList_data() { addModelRows(); }
    void orderIsTypedInTheParticipantsList();
    void enrollingThroughTheScreenRefusesADuplicate();
    void aParticipantOfANewGroupIsKeptWithIt_data() { addModelRows(); }
    void aParticipantOfANewGroupIsKeptWithIt();
    void hostLendsTheAddressAndF7ClearsAPost();
    void leadershipIsEnrolledAfterTheQuestion_data() { addModelRows(); }
    void leadershipIsEnrolledAfterTheQuestion();
    void rollCallIsGeneratedAndMarkedWithKeys_data() { addModelRows(); }
    void rollCallIsGeneratedAndMarkedWithKeys();
    void meetingDatesAreLaunchedFromTheCalendar_data() { addModelRows(); }
    void meetingDatesAreLaunchedFromTheCalendar();
    void deletingAGroupWithParticipantsIsRefused_data() { addModelRows(); }
    void deletingAGroupWithParticipantsIsRefused();
    void sheetsPrintTheGroupAndItsPeople_data() { addModelRows(); }
    void sheetsPrintTheGroupAndItsPeople();
    void classSheetPrintsTheClassPictureWithoutALogo();
    void typeRegisterGivesCellTypesTheirCodes();
    void chartCountsTheRangeWithItsLastDay_data() { addModelRows(); }
    void chartCountsTheRangeWithItsLastDay();
    void chartRefusalsAndZeroTotals();

private:
    GroupFixture fx;
};

namespace {

std::unique_ptr<GroupScreen> openGroupScreen(TTab& tab, bool cells) {
    std::unique_ptr<GroupScreen> screen;
    if (cells)
        screen = std::make_unique<TFCelulaLider>(tab);
    else
        screen = std::make_unique<TFEscolaBiblica>(tab);
    zvtest::showActive(screen.get());
    return screen;
}

std::unique_ptr<AttendanceChartScreen> openChart(TTab& tab, bool cells) {
    std::unique_ptr<AttendanceChartScreen> screen;
    if (cells)
        screen = std::make_unique<TFCelulaGrafico>(tab);
    else
        screen = std::make_unique<TFEscolaGrafico>(tab);
    zvtest::showActive(screen.get());
    return screen;
}

QToolButton* navButton(DbNavigator* nav, DbNavigator::Button which) {
    return nav->button(which);
}

void pick(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

QStringList actionTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QString lastPdfText(const ScriptedDesktop& desk) {
    if (desk.documents().isEmpty())
        return QString();
    return pdftest::pdfText(desk.documents().last().pdfPath);
}

}  // namespace

void GroupScreensTest::everyScreenOpensFromItsMenuEntry() {
    installCellScreens();
    installSchoolScreens();
    const struct {
        const char* id;
        QString caption;
    } screens[] = {{"TFCelulaLider", "Cadastro de Células"},
                   {"TFCelulaTipo", "Cadastro de Tipo de Célula"},
                   {"TFCelulaGrafico", "Célula Grafico Presença"},
                   {"TFEscolaBiblica", "Escola Bíblica"},
                   {"TFEscolaTipo", "Tipo de Classe Bíblica"},
                   {"TFEscolaGrafico", "Escola Gráfico Presença"}};
    for (const auto& s : screens) {
        const ScreenDef* def = ScreenRegistry::find(QString::fromLatin1(s.id));
        QVERIFY2(def && def->create, s.id);
        QCOMPARE(def->kind, ScreenKind::Mdi);
        std::unique_ptr<Screen> screen(def->create(fx.tab(), nullptr));
        QCOMPARE(screen->windowTitle(), s.caption);
    }
}

void GroupScreensTest::groupScreenShowsThePartsTexts() {
    QFETCH(bool, cells);
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    const GroupModel& m = screen->model();
    QCOMPARE(screen->PageControl->tabText(0), QString("Cadastro  "));
    QCOMPARE(screen->PageControl->tabText(1), QString("Participantes  "));
    QCOMPARE(screen->PageControl->tabText(2), QString("Reuniões  "));
    QCOMPARE(screen->ToolImprimir->text(), m.printCaption);
    QCOMPARE(screen->ToolComparativo->text(), QString("Comparativo de Presença"));
    QCOMPARE(screen->CmbGrupos->toolTip(), cells ? QString("Alternar entre Células") : QString());
    // The switcher goes to another group with its lists.
    fx.group(m, "Alfa");
    const int other = fx.group(m, "Outra");
    fx.participant(m, other, fx.member("Bruno"));
    screen->data().groups().refresh();
    // Entering it shows the current group; leaving it clears the choice.
    screen->CmbGrupos->setFocus();
    QCOMPARE(screen->CmbGrupos->currentText(), QString("Alfa"));
    screen->recordPage().EdtFoto->setFocus();
    QCOMPARE(screen->CmbGrupos->currentIndex(), -1);
    screen->CmbGruposChange(screen->CmbGrupos->findText("Outra"));
    QCOMPARE(screen->LblNome->text(), QString("Outra"));
    QCOMPARE(screen->peoplePage().LblQtdMembros->text(), QString("1"));
    fx.db().exec(QString("DELETE FROM %1").arg(m.memberTable));
    fx.db().exec(QString("DELETE FROM %1").arg(m.groupTable));
    screen->data().groups().refresh();
    const QStringList cellMenu{"Ficha da Célula",
                               "Lista de Chamada",
                               "Lista de Participantes 1",
                               "Lista de Participantes 2",
                               "-",
                               "Todas - Fichas de Células",
                               "Todas - Listas de Chamada",
                               "Todas - Listas de Participantes 1",
                               "Todas - Listas de Participantes 2"};
    const QStringList classMenu{"Ficha da Classe",
                                "Lista de Chamada",
                                "Lista de Participantes 1",
                                "Lista de Participantes 2",
                                "-",
                                "Todas Fichas de Células",
                                "Todas Listas de Chamada",
                                "Todas Listas de Participantes 1",
                                "Todas Listas de Participantes 2"};
    QCOMPARE(actionTexts(screen->MenuImprimir), cells ? cellMenu : classMenu);
    QCOMPARE(screen->recordPage().CmbPostos.size(), cells ? 6 : 4);
    QCOMPARE(screen->launcher().ChkTodos->text(),
             cells ? QString("Lançar Para Todas Células") : QString("Lançar Para Todas Classes"));
    QCOMPARE(screen->meetingsPage().BtnImprimirLista->text(), QString("Imprimir Lista de Chamada"));
    QVERIFY(!screen->launcher().isVisible());
    QVERIFY(!screen->peoplePage().PnlAmigos->isVisible());
    // It fits the work area of a 1366 x 768 screen, the launcher shown too.
    screen->PageControl->setCurrentIndex(GroupScreen::Meetings);
    screen->launcher().show();
    QVERIFY2(screen->minimumSizeHint().width() <= 1340 && screen->minimumSizeHint().height() <= 640,
             qPrintable(QString("%1 x %2")
                            .arg(screen->minimumSizeHint().width())
                            .arg(screen->minimumSizeHint().height())));
    screen->launcher().hide();
    screen->PageControl->setCurrentIndex(GroupScreen::Record);

    // A new group: defaults, and nothing listed below it until it is saved.
    const int old = fx.group(m, "Antiga");
    fx.participant(m, old, fx.member("Ana"));
    screen->data().groups().refresh();
    screen->data().scopeChildren();
    QCOMPARE(screen->peoplePage().LblQtdMembros->text(), QString("1"));
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Insert),
                      Qt::LeftButton);
    QCOMPARE(screen->findChild<DbLineEdit*>("EdtQtdMembro")->text(), QString("7"));
    QCOMPARE(screen->findChild<DbDateEdit*>("EdtDataCriacao")->text(), QString("15/03/2024"));
    QCOMPARE(screen->peoplePage().LblQtdMembros->text(), QString("0"));
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Cancel),
                      Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(desk);
}

void GroupScreensTest::enrollingThroughTheScreenRefusesADuplicate() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo", {{"QtdMembro", 1}});
    const int ana = fx.member("Ana Lúcia");
    fx.member("Bruno");
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    screen->PageControl->setCurrentIndex(GroupScreen::People);

    QTest::mouseClick(navButton(screen->peoplePage().NavMembros, DbNavigator::Insert),
                      Qt::LeftButton);
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen->peoplePage().CmbMembro));
    pick(screen->peoplePage().CmbMembro, "Ana Lúcia");
    QTest::mouseClick(navButton(screen->peoplePage().NavMembros, DbNavigator::Post),
                      Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(fx.count(m.memberTable, m.groupKey + " = ? AND CdMembro = ? AND Ordem = ?",
                      {g, ana, "Ana"}),
             1);
    QCOMPARE(screen->peoplePage().LblQtdMembros->text(), QString("1"));

    // Full (capacity 1): warned, and the duplicate is refused.
    QTest::mouseClick(navButton(screen->peoplePage().NavMembros, DbNavigator::Insert),
                      Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, m.capacityText());
    pick(screen->peoplePage().CmbMembro, "Ana Lúcia");
    QTest::mouseClick(navButton(screen->peoplePage().NavMembros, DbNavigator::Post),
                      Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Membro já cadastrado!"));
    QCOMPARE(screen->data().members().state(), Dataset::State::Browse);
    QCOMPARE(fx.count(m.memberTable), 1);
}

// The participants' sort key is typed in their list (the screen opened from
// the main window's menu): saved on Enter or on leaving the row, through the
// participants' rules, and the list is sorted by it; Esc drops what was typed.
void GroupScreensTest::orderIsTypedInTheParticipantsList() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    installSecretaryScreens();
    const int g = fx.group(m, "Grupo");
    const int ana = fx.member("Ana");
    const int bruno = fx.member("Bruno");
    const int carla = fx.member("Carla");
    for (const auto& [member, order] : {std::pair{ana, "A"}, {bruno, "B"}, {carla, "C"}})
        fx.insert(m.memberTable,
                  {{m.groupKey, g}, {"CdMembro", member}, {"Ativo", true}, {"Ordem", order}});
    ScriptedDesktop desk;
    TFMenu menu(fx.tab(), MakerAddresses{}, QStringLiteral("/opt/orvel"),
                QDir::tempPath() + QStringLiteral("/orvel-order-test"));
    menu.setLoginOnShow(false);
    menu.resize(1100, 760);
    QVERIFY(zvtest::showActive(&menu));
    const QString caption = cells ? QStringLiteral("Celulas") : QStringLiteral("Escola Bíblica");
    QAction* entry = nullptr;
    for (QAction* top : menu.menuBar()->actions())
        if (top->text() == QStringLiteral("Cadastro"))
            for (QAction* a : top->menu()->actions())
                if (a->text() == caption)
                    entry = a;
    QVERIFY(entry);
    entry->trigger();
    auto* screen = qobject_cast<GroupScreen*>(menu.openedScreen(
        cells ? QStringLiteral("TFCelulaLider") : QStringLiteral("TFEscolaBiblica")));
    QVERIFY(screen);
    screen->PageControl->setCurrentIndex(GroupScreen::People);
    DbGrid* grid = screen->peoplePage().GridMembros;
    const auto typeOrder = [&](int row, const QString& text) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
        zvtest::typeText(text);
    };
    const auto names = [&] {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 1).data().toString();
        return out;
    };
    const auto orderOf = [&](int member) {
        return fx.db()
            .scalar("SELECT Ordem FROM " + m.memberTable + " WHERE CdMembro = ?", {member})
            .toString();
    };
    QCOMPARE(names(), QStringList({"Ana", "Bruno", "Carla"}));

    // Ana moves to the end: typed, at most three characters, saved on Enter.
    typeOrder(0, QStringLiteral("Zuleica"));
    QCOMPARE(screen->data().members().state(), Dataset::State::Edit);
    zvtest::press(Qt::Key_Return);
    QCOMPARE(screen->data().members().state(), Dataset::State::Browse);
    QCOMPARE(orderOf(ana), QStringLiteral("Zul"));
    QCOMPARE(names(), QStringList({"Bruno", "Carla", "Ana"}));

    // Esc drops the change.
    typeOrder(0, QStringLiteral("X"));
    zvtest::press(Qt::Key_Escape);
    QCOMPARE(screen->data().members().state(), Dataset::State::Browse);
    QVERIFY(screen->isVisible());
    QCOMPARE(orderOf(bruno), QStringLiteral("B"));

    // Leaving the row saves it, and the row clicked becomes current, wherever
    // the sorting put it; emptied, the key is the name's first letters.
    typeOrder(1, QStringLiteral("0"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    QCOMPARE(screen->data().members().state(), Dataset::State::Browse);
    QCOMPARE(orderOf(carla), QStringLiteral("0"));
    QCOMPARE(names(), QStringList({"Carla", "Bruno", "Ana"}));
    QCOMPARE(screen->data().members().value("CdMembro").toInt(), bruno);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 0)).center());
    zvtest::press(Qt::Key_F2);
    zvtest::press(Qt::Key_Backspace);
    zvtest::press(Qt::Key_Return);
    QCOMPARE(orderOf(ana), QStringLiteral("Ana"));
    ZV_VERIFY_NO_MESSAGE(desk);
}

// A group typed on the screen, then a participant of it: the participant is
// stored with the new group's code and stays listed. A class's leader left
// empty is named as the screen labels it.
void GroupScreensTest::aParticipantOfANewGroupIsKeptWithIt() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int old = fx.group(m, "Antiga");
    const int ana = fx.member("Ana Lúcia");
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Insert),
                      Qt::LeftButton);
    zvtest::typeInto(screen->findChild<DbLineEdit*>("EdtNome"), QString("Nova"));
    if (!cells) {  // a class needs its first leader
        QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("O campo 'Lider 1' deve ser preenchido."));
        desk.clearRecord();
    }
    pick(screen->findChild<MemberPicker*>("CmbLider1"), "Ana Lúcia");
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Post), Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(desk);
    const int fresh = screen->data().group();
    QVERIFY(fresh > old);

    screen->PageControl->setCurrentIndex(GroupScreen::People);
    QTest::mouseClick(navButton(screen->peoplePage().NavMembros, DbNavigator::Insert),
                      Qt::LeftButton);
    pick(screen->peoplePage().CmbMembro, "Ana Lúcia");
    QTest::mouseClick(navButton(screen->peoplePage().NavMembros, DbNavigator::Post),
                      Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(fx.count(m.memberTable, m.groupKey + " = ? AND CdMembro = ?", {fresh, ana}), 1);
    QCOMPARE(fx.count(m.memberTable), 1);
    QCOMPARE(screen->data().members().recordCount(), 1);
    QCOMPARE(screen->peoplePage().LblQtdMembros->text(), QString("1"));
}

void GroupScreensTest::hostLendsTheAddressAndF7ClearsAPost() {
    const GroupModel& m = GroupModel::cells();
    const int bairro = fx.insert("Bairro", {{"Nome", "Centro"}}).toInt();
    const int cidade = fx.insert("Cidade", {{"Nome", "Recife"}, {"UF", "PE"}}).toInt();
    fx.member("Hóspede", {{"Endereco", "Rua A, 10"}, {"CdBairro", bairro}, {"CdCidade", cidade}});
    const int g = fx.group(m, "Grupo");
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), true);
    MemberPicker* host = screen->recordPage().CmbPostos.at(0);
    QCOMPARE(host->objectName(), QString("CmbAnfitriao"));
    pick(host, "Hóspede");
    QCOMPARE(screen->findChild<DbLineEdit*>("EdtEndereco")->text(), QString("Rua A, 10"));
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Post), Qt::LeftButton);
    QCOMPARE(fx.count(m.groupTable, "Cod = ? AND Endereco = ? AND CdBairro = ? AND CdCidade = ?",
                      {g, "Rua A, 10", bairro, cidade}),
             1);

    host->setFocus();
    QTest::keyClick(host, Qt::Key_F7);
    QCOMPARE(host->currentIndex(), -1);
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Post), Qt::LeftButton);
    QVERIFY(fx.db().scalar("SELECT CdAnfitriao FROM CelulaLider WHERE Cod = ?", {g}).isNull());
    ZV_VERIFY_NO_MESSAGE(desk);
}

void GroupScreensTest::leadershipIsEnrolledAfterTheQuestion() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int ana = fx.member("Ana"), bia = fx.member("Bia");
    const int g = fx.group(m, "Grupo", {{m.posts.at(0), ana}, {m.posts.at(1), bia}});
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    screen->PageControl->setCurrentIndex(GroupScreen::People);
    desk.answer(Desktop::No);
    QTest::mouseClick(screen->peoplePage().BtnIncluirLideranca, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral("Deseja Incluir os membros da liderança na lista de Participantes?\n"
                            "Serão incluídos apenas se ainda não estiverem cadastrados!"));
    QCOMPARE(fx.count(m.memberTable), 0);
    desk.answer(Desktop::Yes);
    QTest::mouseClick(screen->peoplePage().BtnIncluirLideranca, Qt::LeftButton);
    QCOMPARE(fx.count(m.memberTable, m.groupKey + " = ?", {g}), 2);
    QCOMPARE(screen->peoplePage().LblQtdMembros->text(), QString("2"));
    QCOMPARE(screen->data().members().recNo(), 0);
}

void GroupScreensTest::rollCallIsGeneratedAndMarkedWithKeys() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    const int ana = fx.member("Ana"), bia = fx.member("Bia");
    fx.participant(m, g, ana);
    fx.participant(m, g, bia);
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    screen->PageControl->setCurrentIndex(GroupScreen::Meetings);

    QTest::mouseClick(screen->meetingsPage().BtnGerarLista, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Não há Data para gerar a lista de chamada!"));

    const int d = fx.meeting(m, g, QDateTime(QDate(2024, 3, 12), QTime(19, 30)));
    screen->data().scopeChildren();
    QCOMPARE(screen->meetingsPage().EdtDataHora->text(), QString("12/03/2024 19:30"));
    QTest::mouseClick(screen->meetingsPage().BtnGerarLista, Qt::LeftButton);
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {d}), 2);
    QCOMPARE(screen->meetingsPage().LblQtdPresMem->text(), QString("2"));
    QCOMPARE(screen->meetingsPage().LblQtdPresAmig->text(), QString("0"));
    QCOMPARE(desk.messages().size(), 1);  // no friends: no message

    screen->meetingsPage().GridPresMem->setFocus();
    QTest::keyClick(screen->meetingsPage().GridPresMem, Qt::Key_P);
    QTest::keyClick(screen->meetingsPage().GridPresMem, Qt::Key_X);     // no code
    QTest::keyClick(screen->meetingsPage().GridPresMem, Qt::Key_Down);  // moving saves the mark
    QTest::keyClick(screen->meetingsPage().GridPresMem, Qt::Key_J);
    QTest::keyClick(screen->meetingsPage().GridPresMem, Qt::Key_Up);
    QCOMPARE(fx.count(m.memberMarkTable, "CdMembro = ? AND CdChamada = 1", {ana}), 1);
    QCOMPARE(fx.count(m.memberMarkTable, "CdMembro = ? AND CdChamada = 3", {bia}), 1);
    QCOMPARE(desk.messages().size(), 1);

    // The meeting's roll-call sheet counts everyone on it.
    QTemporaryDir pdfs;
    desk.setPdfFolder(pdfs.path());
    QTest::mouseClick(screen->meetingsPage().BtnImprimirLista, Qt::LeftButton);
    const QString text = lastPdfText(desk);
    QVERIFY2(text.contains(m.rollCallHeading), qPrintable(text));
    QVERIFY(text.contains("Ana") && text.contains("Bia"));
    QCOMPARE(text.contains("Total:"), m.rollCallTotals);
    if (m.rollCallTotals)
        QCOMPARE(pdftest::lineWith(text, "Total:").simplified(),
                 QString("Membros: 2 Amigos: 0 Total: 2"));
}

void GroupScreensTest::meetingDatesAreLaunchedFromTheCalendar() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Alfa");
    fx.group(m, "Beta");
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    screen->PageControl->setCurrentIndex(GroupScreen::Meetings);

    // One meeting by hand.
    QTest::mouseClick(navButton(screen->meetingsPage().NavReunioes, DbNavigator::Insert),
                      Qt::LeftButton);
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen->meetingsPage().EdtDataHora));
    zvtest::typeText("200320241930");
    QTest::mouseClick(navButton(screen->meetingsPage().NavReunioes, DbNavigator::Post),
                      Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(fx.count(m.meetingTable, m.groupKey + " = ?", {g}), 1);
    fx.db().exec(QString("DELETE FROM %1").arg(m.meetingTable));

    QTest::mouseClick(screen->meetingsPage().LblDataHora, Qt::LeftButton);
    QVERIFY(screen->launcher().isVisible());

    // No time yet.
    screen->launcher().CalendarioClick(QDate(2024, 3, 7));
    QCOMPARE(desk.lastMessage().text, QString("Entre com o Horario antes de continuar!"));
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen->launcher().EdtHora));
    zvtest::typeInto(screen->launcher().EdtHora, "1930");
    const struct {
        int day;
        int week;
    } clicks[] = {{7, 0}, {8, 1}, {29, 4}};
    for (const auto& c : clicks) {
        screen->launcher().CalendarioClick(QDate(2024, 3, c.day));
        QCOMPARE(screen->launcher().EdtSemana[c.week]->text(),
                 QString("%1/03/2024 19:30").arg(c.day, 2, 10, QLatin1Char('0')));
    }
    QTest::mouseClick(screen->launcher().BtnConfirmar, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Nenhum data foi selecionada!"));

    screen->launcher().ChkSemana[0]->setChecked(true);
    screen->launcher().ChkSemana[4]->setChecked(true);
    screen->launcher().ChkTodos->setChecked(true);
    QTest::mouseClick(screen->launcher().BtnConfirmar, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Datas Lançadas Com Sucesso!"));
    QCOMPARE(fx.count(m.meetingTable), 4);
    QCOMPARE(fx.count(m.meetingTable, m.groupKey + " = ?", {g}), 2);
    QVERIFY(!screen->launcher().BtnConfirmar->isEnabled());
    QVERIFY(!screen->launcher().ChkSemana[0]->isChecked() &&
            !screen->launcher().ChkTodos->isChecked());
    QCOMPARE(screen->PageControl->currentIndex(), int(GroupScreen::Record));

    // Launched again after "Sair": nothing new.
    QTest::mouseClick(screen->launcher().BtnSairDatas, Qt::LeftButton);
    QVERIFY(screen->launcher().BtnConfirmar->isEnabled());
    screen->launcher().show();
    screen->launcher().ChkSemana[0]->setChecked(true);
    screen->launcher().ChkTodos->setChecked(true);
    QTest::mouseClick(screen->launcher().BtnConfirmar, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Datas Lançadas Com Sucesso!"));
    QCOMPARE(fx.count(m.meetingTable), 4);
    QCOMPARE(fx.db()
                 .scalar(QString("SELECT Data FROM %1 WHERE %2 = ? ORDER BY Data DESC")
                             .arg(m.meetingTable, m.groupKey),
                         {g})
                 .toString()
                 .left(16)
                 .replace('T', ' '),
             QString("2024-03-29 19:30"));
}

void GroupScreensTest::deletingAGroupWithParticipantsIsRefused() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    fx.participant(m, g, fx.member("Ana"));
    ScriptedDesktop desk;
    auto screen = openGroupScreen(fx.tab(), cells);
    desk.answer(Desktop::Yes);
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Delete),
                      Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, m.membersHeldText());
    QCOMPARE(fx.count(m.groupTable), 1);

    // Read-only session: refused before asking.
    fx.db().setReadOnly(true);
    QTest::mouseClick(navButton(screen->recordPage().NavGrupo, DbNavigator::Delete),
                      Qt::LeftButton);
    QCOMPARE(
        desk.lastMessage().text,
        QStringLiteral(
            "Este usuário não tem permissão para salvar: a sessão é somente de leitura e nada foi "
            "alterado."));
    fx.db().setReadOnly(false);
}

void GroupScreensTest::sheetsPrintTheGroupAndItsPeople() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    fx.db().exec("UPDATE Orvel SET Igreja = ?", {"Igreja Central"});
    fx.tab().TbOrvel->refresh();
    const int lider = fx.member("Paulo Líder", {{"Fone", "3333-1111"}});
    const int a = fx.group(m, "Alfa", {{m.posts.at(0), lider}, {"CdLider1", lider}});
    const int b = fx.group(m, "Beta");
    fx.participant(m, a, fx.member("Zacarias", {{"Celular", "99999-0000"}}));
    fx.friendOf(m, a, "Visitante Amigo");
    fx.participant(m, b, fx.member("Bianca"));
    ScriptedDesktop desk;
    QTemporaryDir pdfs;
    desk.setPdfFolder(pdfs.path());
    auto screen = openGroupScreen(fx.tab(), cells);

    screen->PrintSheet(GroupSheetKind::Ficha, false);
    QString text = lastPdfText(desk);
    QVERIFY2(text.contains("Igreja Central"), qPrintable(text));
    QVERIFY(text.contains(m.fichaCaption()));
    QVERIFY(text.contains("LISTA DE PARTICIPANTES"));
    QVERIFY(text.contains("Zacarias") && text.contains("99999-0000"));
    QVERIFY(text.contains("Visitante Amigo"));
    QVERIFY(text.contains("Paulo Líder"));
    QVERIFY(!text.contains("Registros:"));
    QVERIFY(!text.contains("Bianca"));

    screen->PrintSheet(GroupSheetKind::RollCall, true);
    const QStringList pages = pdftest::pageTexts(desk.documents().last().pdfPath);
    QCOMPARE(pages.size(), 2);  // a group a page, in name order
    QVERIFY2(pages.at(0).contains(m.rollCallHeading), qPrintable(pages.at(0)));
    QVERIFY(pages.at(0).contains("Alfa") && pages.at(1).contains("Beta"));
    QVERIFY(pages.at(0).contains("( P: Presente, F: Falta, J: Justificou )"));
    QVERIFY(pages.at(0).contains("5ª Sem"));
    // Five boxes to fill by hand (the PDF reader narrows their blanks).
    QCOMPARE(pdftest::lineWith(pages.at(1), "Bianca").count(QRegularExpression("\\( +\\)")), 5);

    screen->PrintSheet(GroupSheetKind::Participants2, false);
    text = lastPdfText(desk);
    QVERIFY(text.contains(m.participantsHeading));
    QVERIFY(text.contains(m.participantsNameCaption));
    ZV_VERIFY_NO_MESSAGE(desk);
}

void GroupScreensTest::classSheetPrintsTheClassPictureWithoutALogo() {
    const GroupModel& m = GroupModel::classes();
    QTemporaryDir dir(QDir::tempPath() + "/zvXXXXXX");  // the path fits the column
    const QString photo = dir.filePath("c.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(photo));
    fx.group(m, "Classe Única", {{"FotoClasse", photo}});
    ScriptedDesktop desk;
    desk.setPdfFolder(dir.path());
    auto screen = openGroupScreen(fx.tab(), false);
    screen->PrintSheet(GroupSheetKind::Ficha, false);
    QCOMPARE(pdftest::imageCount(desk.documents().last().pdfPath), 1);
}

void GroupScreensTest::typeRegisterGivesCellTypesTheirCodes() {
    ScriptedDesktop desk;
    fx.insert("CelulaTipo", {{"Cod", 4}, {"Nome", "Jovens"}}, QString());
    TFCelulaTipo screen(fx.tab());
    zvtest::showActive(&screen);
    QCOMPARE(screen.windowTitle(), QString("Cadastro de Tipo de Célula"));
    QVERIFY(zvtest::clickAction(screen.tool(RegisterScreen::New)));
    zvtest::typeText("Casais");
    QVERIFY(zvtest::clickAction(screen.tool(RegisterScreen::Save)));
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(fx.count("CelulaTipo", "Cod = 5 AND Nome = ?", {"Casais"}), 1);
}

void GroupScreensTest::chartCountsTheRangeWithItsLastDay() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    const int first = fx.meeting(m, g, QDateTime(QDate(2024, 3, 1), QTime(19, 30)));
    const int last = fx.meeting(m, g, QDateTime(QDate(2024, 3, 31), QTime(20, 0)));
    fx.meeting(m, g, QDateTime(QDate(2024, 4, 1), QTime(19, 30)));
    const int codes[] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 0};
    for (int i = 0; i < 10; ++i)
        fx.memberMark(m, g, i < 4 ? first : last, 500 + i, codes[i]);
    ScriptedDesktop desk;
    auto screen = openChart(fx.tab(), cells);
    QVERIFY(screen->minimumSizeHint().width() <= 1340 && screen->minimumSizeHint().height() <= 640);
    QCOMPARE(screen->EdtDataIni->text(), QString("14/02/2024"));
    QCOMPARE(screen->EdtDataFim->text(), QString("15/03/2024"));
    screen->EdtDataIni->setDate(QDate(2024, 3, 1));
    screen->EdtDataFim->setDate(QDate(2024, 3, 31));
    QTest::mouseClick(screen->BtnTodos, Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(desk);
    QCOMPARE(screen->LblTotal->text(), QString("Total de Registros : 10"));
    const struct {
        int code;
        QString count;
        QString percent;
    } bars[] = {{1, "6", "60,00 %"}, {2, "2", "20,00 %"}, {3, "1", "10,00 %"}, {0, "1", "10,00 %"}};
    for (const auto& b : bars) {
        QCOMPARE(screen->LblCount[b.code]->text(), b.count);
        QCOMPARE(screen->LblPercent[b.code]->text(), b.percent);
    }
    QCOMPARE(screen->GridReunioes->model()->rowCount(), 2);

    QTemporaryDir pdfs;
    desk.setPdfFolder(pdfs.path());
    QTest::mouseClick(screen->BtnImprimir, Qt::LeftButton);
    const QString text = lastPdfText(desk);
    QVERIFY2(text.contains(m.chartCaption), qPrintable(text));
    QVERIFY(text.contains("Presente: 6 (60,00 %)"));
    QVERIFY(text.contains("Total de Registros : 10"));
}

void GroupScreensTest::chartRefusalsAndZeroTotals() {
    const GroupModel& m = GroupModel::cells();
    const int g = fx.group(m, "Grupo");
    fx.meeting(m, g, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    ScriptedDesktop desk;
    auto screen = openChart(fx.tab(), true);
    screen->EdtDataIni->setDate(QDate(2024, 3, 1));
    screen->EdtDataFim->setDate(QDate(2024, 3, 31));

    screen->ChkVerTodos->setChecked(false);
    QTest::mouseClick(screen->BtnTodos, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Escolha a célula para Pesquisa!"));
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen->CmbGrupo));

    screen->ChkVerTodos->setChecked(true);
    screen->EdtDataFim->setDate(QDate());
    QTest::mouseClick(screen->BtnTodos, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Data Final Invlálida!"));
    screen->EdtDataFim->setDate(QDate(2024, 3, 31));

    // The meeting has no friends' rows: a total of 0 and 0 % everywhere.
    QTest::mouseClick(screen->BtnAmigos, Qt::LeftButton);
    QCOMPARE(desk.messages().size(), 2);
    QCOMPARE(screen->LblTotal->text(), QString("Total de Registros : 0"));
    for (int code = 0; code < 4; ++code)
        QCOMPARE(screen->LblPercent[code]->text(), QString("0,00 %"));

    screen->EdtDataIni->setDate(QDate(2024, 4, 1));
    screen->EdtDataFim->setDate(QDate(2024, 4, 30));
    QTest::mouseClick(screen->BtnTodos, Qt::LeftButton);
    QCOMPARE(desk.lastMessage().text, QString("Não Existe registros neste período!"));
}

QTEST_MAIN(GroupScreensTest)
#include "group_screens_test.moc"
