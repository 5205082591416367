#include "shell_fixture.h"

#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "host/screen_registry.h"
#include "shell/screen_table.h"
#include "shell/workspace.h"

#include "data/dataset.h"
#include "members/member_register.h"
#include "members/member_screen.h"
#include "members/postal_code_screen.h"
#include "ui/screen.h"
#include "ui/testing/screen_photographer.h"
#include "ui/testing/scripted_desktop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The site, the mail, the help page and the contact page, by position. They all differ, so a test
// notices when one is opened in place of another.
const MakerAddresses kMaker = {QStringLiteral("https://orvel.example.org"),
                               QStringLiteral("suporte@orvel.example.org"),
                               QStringLiteral("https://orvel.example.org/ajuda"),
                               QStringLiteral("https://orvel.example.org/contato")};

// A stand-in for a screen of a later folder: its caption and, when given, a
// dataset it keeps in edit.
class FakeScreen : public Screen {
public:
    FakeScreen(const QString& caption, QWidget* parent) : Screen(parent) {
        setWindowTitle(caption);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(caption, this));
        resize(320, 200);
        ++made;
    }
    // Counts constructions, which is how a test tells a screen brought forward from a screen made
    // anew. init() sets it back to zero.
    static inline int made = 0;
};

// A registry definition whose create function builds a FakeScreen. The caption is captured by
// value because the definition stays in the registry after this call has returned.
ScreenDef fake(const QString& caption, ScreenKind kind = ScreenKind::Mdi) {
    ScreenDef d;
    d.kind = kind;
    d.create = [caption](TTab&, QWidget* parent) -> Screen* {
        return new FakeScreen(caption, parent);
    };
    return d;
}

}  // namespace

class SecretaryMainWindowTest : public QObject {
    Q_OBJECT
    ShellFixture f;
    // Declared after the fixture and so destroyed before it, since the window works on the
    // fixture's TTab.
    std::unique_ptr<TFMenu> menu;
    // The definitions the fakes pushed out, by screen id, for cleanup() to put back.
    QHash<QString, ScreenDef> replaced;

    // Makes and shows a fresh window. The assignment builds the new window before it deletes an
    // old one, so a test that wants a second window resets `menu` first.
    TFMenu& window() {
        menu = std::make_unique<TFMenu>(f.tab(), kMaker, QStringLiteral("/opt/orvel"),
                                        QDir::tempPath() + QStringLiteral("/orvel-backup-test"));
        // Must come before show(), or the login would stand in the way of the test.
        menu->setLoginOnShow(false);
        menu->resize(1100, 760);
        menu->show();
        return *menu;
    }
    // replace() hands back the definition it pushes out. Only the first one for an id is kept:
    // when a test stands a second fake on the same id, the one pushed out is the first fake, and
    // keeping it would lose the real screen.
    void stand(const QString& id, const ScreenDef& def) {
        if (!replaced.contains(id))
            replaced.insert(id, ScreenRegistry::replace(id, def));
        else
            ScreenRegistry::replace(id, def);
    }
    // Follows the captions down from the menu bar, one level for each: {"Cadastro", "Sair"} finds
    // the menu first and then looks among its actions. Gives null when a caption is not found or
    // the path is empty.
    QAction* entry(const QStringList& path) {
        QList<QAction*> actions = menu->menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& caption : path) {
            found = nullptr;
            for (QAction* a : actions)
                if (a->text() == caption)
                    found = a;
            if (!found)
                return nullptr;
            if (found->menu())
                actions = found->menu()->actions();
        }
        return found;
    }
    // Triggers the action directly, without opening the menus on the screen. The check inside
    // leaves only this helper when it fails: the test is marked as failed, but its next lines
    // still run.
    void choose(const QStringList& path) {
        QAction* a = entry(path);
        QVERIFY2(a, qPrintable(path.join('/') + " is not in the menus"));
        a->trigger();
    }
    // The "Janelas" menu lists its commands first, then a separator, then the open screens; the
    // captions after the first separator are returned in menu order.
    QStringList windowEntries() {
        QStringList out;
        bool pastCommands = false;
        for (QAction* a : menu->windowsMenu()->actions()) {
            if (a->isSeparator()) {
                pastCommands = true;
                continue;
            }
            if (pastCommands)
                out << a->text();
        }
        return out;
    }
    // The work area may still list a subwindow that is hidden, so only the visible ones count as
    // open.
    QList<QMdiSubWindow*> visibleScreens() {
        QList<QMdiSubWindow*> out;
        for (QMdiSubWindow* s : menu->workspace()->subWindowList())
            if (s->isVisible())
                out << s;
        return out;
    }

private slots:
    // Once for the whole run: the real screens are the ground on which each test lays its fakes.
    void initTestCase() { installSecretaryScreens(); }
    void init() {
        f.open();
        FakeScreen::made = 0;
    }
    // The window goes first because it uses the database and may hold fakes. The registry is
    // global, so a fake left in it would reach the next test.
    void cleanup() {
        menu.reset();
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it)
            ScreenRegistry::replace(it.key(), it.value());
        replaced.clear();
        f.close();
    }

    void captionAndStatusPanels() {
        ScriptedDesktop desk;
        // The fixed texts and separators stand with the pieces empty.
        window();
        // With no church name and no city the separators remain, which is why the text ends in a
        // space, a hyphen and a space.
        QCOMPARE(menu->windowTitle(), QStringLiteral("Orvel: Secretaria de Igreja .:.  - "));
        QCOMPARE(menu->statusPanelText(0), QStringLiteral("13,0835"));
        QCOMPARE(menu->statusPanelText(1), kMaker.email);
        QCOMPARE(menu->statusPanelText(2), kMaker.site);
        QCOMPARE(menu->statusPanelText(3), QStringLiteral("   -  - "));
        // The first window must be gone before window() builds the second.
        menu.reset();

        f.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?, Bairro = ?, Cidade = ?"),
                    {QStringLiteral("Igreja Esperança"), QStringLiteral("Várzea"),
                     QStringLiteral("Recife")});
        // The UPDATE went past the dataset, which would otherwise still hold the empty values.
        f.tab().TbOrvel->refresh();
        window();
        // The title takes the name and the city; the last status panel adds the district between
        // them.
        QCOMPARE(menu->windowTitle(),
                 QStringLiteral("Orvel: Secretaria de Igreja .:. Igreja Esperança - Recife"));
        QCOMPARE(menu->statusPanelText(3), QStringLiteral("  Igreja Esperança - Várzea - Recife"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Each screen opens whole in the main window maximised on a 1366 x 768
    // screen: nothing cut off, no scroll bars in the work area.
    void everyScreenEntryOpensAWholeScreenOrSaysItIsOnItsWay() {
        ScriptedDesktop desk;
        window().resize(photographs::kWindowRoom);
        QApplication::processEvents();
        QStringList tooBig;
        for (const MenuItemDef& item : menuItems()) {
            if (item.screen.isEmpty() || item.disabled)
                continue;
            const QString where = item.path.join('/') + '/' + item.caption;
            // A screen id that nobody defines would say "Em construção." forever.
            QVERIFY2(ScreenRegistry::find(item.screen), qPrintable(where + ": " + item.screen));

            // A modal screen runs until it is closed: close it as soon as it
            // shows. The watch goes with this entry, whatever happened.
            QString modalCaption;
            QSize modalSize;
            QObject watch;
            QTimer::singleShot(0, &watch, [&modalCaption, &modalSize] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    modalCaption = modal->windowTitle();
                    modalSize = modal->frameGeometry().size();
                    modal->close();
                }
            });
            desk.clearRecord();
            choose(item.path + QStringList{item.caption});
            QStringList opened = windowEntries();
            // A screen without a "Janelas" entry is found among those shown.
            if (!ScreenRegistry::find(item.screen)->listedInWindows)
                for (QMdiSubWindow* sub : visibleScreens())
                    opened << sub->widget()->windowTitle();
            const QStringList said = desk.messageTexts();
            if (said == QStringList{"Em construção."}) {
                QVERIFY2(opened.isEmpty() && modalCaption.isEmpty(), qPrintable(where));
            } else {
                QVERIFY2(said.isEmpty(), qPrintable(where + ": " + desk.describe()));
                QVERIFY2(opened.size() == 1 || !modalCaption.isEmpty(), qPrintable(where));
                QVERIFY2(!opened.value(0, modalCaption).trimmed().isEmpty(), qPrintable(where));
            }
            const QRect room(QPoint(0, 0), menu->workspace()->viewport()->size());
            for (QMdiSubWindow* sub : visibleScreens())
                if (!room.contains(sub->geometry()))
                    tooBig << QStringLiteral("%1 %2 x %3")
                                  .arg(where)
                                  .arg(sub->width())
                                  .arg(sub->height());
            if (modalSize.isValid() && (modalSize.width() > photographs::kWindowRoom.width() ||
                                        modalSize.height() > photographs::kWindowRoom.height()))
                tooBig << QStringLiteral("%1 %2 x %3")
                              .arg(where)
                              .arg(modalSize.width())
                              .arg(modalSize.height());
            menu->closeAllScreens();
            QTRY_VERIFY2(visibleScreens().isEmpty(), qPrintable(where));
        }
        QVERIFY2(tooBig.isEmpty(), qPrintable(QStringLiteral("bigger than the room: ") +
                                              tooBig.join(QStringLiteral("; "))));

        // The hints the menus show.
        QCOMPARE(entry({"Cadastro"})->toolTip(), QStringLiteral("Menu de cadastros"));
        QCOMPARE(entry({"Ajuda"})->toolTip(), QStringLiteral("Menu de Ajuda"));
        QCOMPARE(entry({"Cadastro", "Sair"})->toolTip(), QStringLiteral("Sair do sistema"));
        QCOMPARE(entry({"Ferramentas", "Backup"})->toolTip(), QStringLiteral("Geração de beckup"));
        QCOMPARE(entry({"Ferramentas", "Login Acesso"})->toolTip(),
                 QStringLiteral("Criação e alteração do login"));
    }

    // Goes by the menu table, so a button added there is tested without a change here. Entries
    // with a handler of their own open no screen by id and are left out.
    void toolButtonsDoWhatTheirMenuEntriesDo() {
        ScriptedDesktop desk;
        // Stand-ins that say which screen they are.
        for (const MenuItemDef& item : menuItems())
            if (!item.toolButton.isEmpty() && !item.screen.isEmpty())
                stand(item.screen, fake(item.screen));
        window();
        auto* bar = menu->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
        QVERIFY(bar);
        QCOMPARE(bar->iconSize(), QSize(32, 32));
        for (const MenuItemDef& item : menuItems()) {
            if (item.toolButton.isEmpty() || item.handler)
                continue;
            auto* button = menu->findChild<QToolButton*>(item.toolButton);
            QVERIFY2(button, qPrintable(item.toolButton));
            QCOMPARE(button->toolTip(), item.toolButton);
            button->click();
            // Each fake has its screen id as its caption, so this list shows which screen the
            // button opened, and that it opened just one.
            QCOMPARE(windowEntries(), QStringList{item.screen});
            menu->closeAllScreens();
            QTRY_VERIFY(visibleScreens().isEmpty());
        }
        ZV_VERIFY_NO_MESSAGE(desk);

        // The clock ends the bar.
        QWidget* last = bar->widgetForAction(bar->actions().last());
        QCOMPARE(last->objectName(), QStringLiteral("Relogio"));
        QCOMPARE(last->toolTip(), QStringLiteral("Horas"));
        // Only the form of the text is checked, since the time itself changes from run to run.
        QVERIFY(QTime::fromString(qobject_cast<QLabel*>(last)->text(), QStringLiteral("HH:mm:ss"))
                    .isValid());
    }

    void oneInstancePerScreenListedInJanelas() {
        ScriptedDesktop desk;
        stand("TFCadMem", fake("Cadastro de Membros"));
        stand("TFFamilias", fake("Familias"));
        window();

        choose({"Cadastro", "Membros"});
        // A QPointer, because the test later waits for the screen to be deleted and the pointer
        // must then read as null.
        QPointer<Screen> members = menu->openedScreen("TFCadMem");
        QVERIFY(members);
        QCOMPARE(windowEntries(), QStringList{"Cadastro de Membros"});
        // The tool button opens the same screen.
        menu->findChild<QToolButton*>(QStringLiteral("Familias"))->click();
        QCOMPARE(windowEntries(), QStringList({"Cadastro de Membros", "Familias"}));
        QCOMPARE(menu->workspace()->currentSubWindow()->widget(), menu->openedScreen("TFFamilias"));

        // Asked again, the open one comes forward.
        choose({"Cadastro", "Membros"});
        // Three requests so far and two constructions: the second "Membros" found the open screen.
        QCOMPARE(FakeScreen::made, 2);
        QCOMPARE(visibleScreens().size(), 2);
        QCOMPARE(menu->workspace()->currentSubWindow()->widget(), members.data());
        // The "Janelas" entry brings its screen forward too.
        menu->windowsMenu()->actions().last()->trigger();
        // "Familias" was opened second and is therefore the last entry, while "Membros" was in
        // front until now.
        QCOMPARE(menu->workspace()->currentSubWindow()->widget(), menu->openedScreen("TFFamilias"));

        // Esc closes the screen and takes its entry away.
        members->activateWindow();
        members->setFocus();
        QTest::keyClick(members, Qt::Key_Escape);
        // The key only starts the closing; the screen is deleted later by the event loop.
        QTRY_VERIFY(members.isNull());
        QCOMPARE(windowEntries(), QStringList{"Familias"});
        QVERIFY(!menu->openedScreen("TFCadMem"));
        QCOMPARE(visibleScreens().size(), 1);

        // Then the menu makes a new one.
        choose({"Cadastro", "Membros"});
        QCOMPARE(FakeScreen::made, 3);
        // A reopened screen goes to the end of the list and does not take back its former place.
        QCOMPARE(windowEntries(), QStringList({"Familias", "Cadastro de Membros"}));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // The visitors' export and the age-band list keep no "Janelas" entry,
    // yet open once and come forward like every screen.
    void twoScreensAreNotListedInJanelas() {
        ScriptedDesktop desk;
        window();
        choose({"Relatórios", "Faixa Etária"});
        QPointer<Screen> bands = menu->openedScreen("TFFaixaEtaria");
        QVERIFY(bands);
        choose({"Relatórios", "Exporta Visita"});
        QVERIFY(menu->openedScreen("TFExportaVisitas"));
        QCOMPARE(windowEntries(), QStringList{});
        choose({"Relatórios", "Faixa Etária"});
        QCOMPARE(menu->openedScreen("TFFaixaEtaria"), bands.data());
        QCOMPARE(menu->workspace()->currentSubWindow()->widget(), bands.data());
        bands->close();
        QTRY_VERIFY(bands.isNull());
        QVERIFY(!menu->openedScreen("TFFaixaEtaria"));
        choose({"Relatórios", "Faixa Etária"});
        QVERIFY(menu->openedScreen("TFFaixaEtaria"));
        QCOMPARE(windowEntries(), QStringList{});
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // A register opened from a screen ("Parentesco" from "Famílias") gives
    // the front back to that screen when it closes, not to the one opened first.
    void closingAScreenBringsItsOpenerForward() {
        ScriptedDesktop desk;
        stand("TFCadMem", fake("Cadastro de Membros"));
        stand("TFFamilias", fake("Familias"));
        stand("TFParentesco", fake("Parentesco"));
        window();
        menu->openScreen(QStringLiteral("TFCadMem"));
        menu->openScreen(QStringLiteral("TFFamilias"));
        QPointer<Screen> kinship = menu->openScreen(QStringLiteral("TFParentesco"));
        QVERIFY(kinship);
        QCOMPARE(menu->workspace()->currentSubWindow()->widget(), kinship.data());
        kinship->close();
        QTRY_VERIFY(kinship.isNull());
        QTRY_COMPARE(menu->workspace()->activeSubWindow()->widget(),
                     menu->openedScreen("TFFamilias"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void screensOfLaterWorkSayTheyAreOnTheirWay() {
        ScriptedDesktop desk;
        window();
        // Which screens are still to come changes as the work goes on: the
        // first of them stands for all.
        const MenuItemDef* later = nullptr;
        // Needs an enabled entry that stands in a menu, as choose() works by its path.
        for (const MenuItemDef& item : menuItems())
            if (!item.screen.isEmpty() && !item.disabled && !item.path.isEmpty() &&
                !ScreenRegistry::isBuilt(item.screen)) {
                later = &item;
                break;
            }
        // Without such an entry there is nothing to test, so the test is skipped rather than
        // passed.
        if (!later)
            QSKIP("every screen of the menus is built");
        choose(later->path + QStringList{later->caption});
        QCOMPARE(desk.messageTexts(), QStringList{"Em construção."});
        QCOMPARE(desk.messages().first().kind, Desktop::Kind::Information);
        QVERIFY(visibleScreens().isEmpty());
        QVERIFY(windowEntries().isEmpty());
    }

    // Each window command is chosen with an empty work area and must stay silent.
    void windowCommandsWithoutScreensDoNothing() {
        ScriptedDesktop desk;
        int backups = 0;
        ScreenDef backup = fake("Backup", ScreenKind::Modal);
        // Stands for the work of the backup screen: it counts the calls and lets the screen end.
        // Without the queued close the test would hang in the modal loop.
        backup.request = [&backups](Screen& s, const QString&) {
            ++backups;
            // A modal screen runs until it is closed.
            QTimer::singleShot(0, &s, &Screen::close);
        };
        stand("TFBackup", backup);
        window();
        for (const char* command :
             {"Organizar", "Minimizar Todas", "Maximizar Todas", "Fechar", "Fechar Todas"})
            choose({"Janelas", command});
        ZV_VERIFY_NO_MESSAGE(desk);
        // With nothing open, Backup does not ask.
        choose({"Ferramentas", "Backup"});
        // The backup ran although no answer was queued, so no question was put.
        QCOMPARE(backups, 1);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Three screens are used so that a command acting on one can be told from a command acting on
    // all.
    void windowCommands() {
        ScriptedDesktop desk;
        stand("TFCadMem", fake("Cadastro de Membros"));
        stand("TFAtas", fake("Cadastro de Atas"));
        stand("TFEventos", fake("Cadastro de Eventos"));
        window();
        choose({"Cadastro", "Membros"});
        choose({"Cadastro", "Atas"});
        choose({"Cadastro", "Eventos"});
        QCOMPARE(visibleScreens().size(), 3);
        // One screen starts maximised, so that the later check for normal size has something to
        // undo.
        menu->workspace()->subWindowList().first()->showMaximized();

        choose({"Janelas", "Minimizar Todas"});
        // A minimised subwindow still counts as visible, so the list holds all three.
        for (QMdiSubWindow* s : visibleScreens())
            QVERIFY(s->isMinimized());
        // "Maximizar Todas" brings each to its normal size, not maximised.
        choose({"Janelas", "Maximizar Todas"});
        for (QMdiSubWindow* s : visibleScreens()) {
            QVERIFY(!s->isMinimized());
            QVERIFY(!s->isMaximized());
        }
        // The arrangement itself is not measured, only that no screen is lost by it.
        choose({"Janelas", "Organizar"});
        QCOMPARE(visibleScreens().size(), 3);

        // "Fechar" closes the active one.
        Screen* atas = menu->openedScreen("TFAtas");
        // "Eventos" was opened last, so "Atas" is activated by hand: this shows that "Fechar" goes
        // by the active screen and not by the newest.
        menu->workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(atas->parentWidget()));
        choose({"Janelas", "Fechar"});
        QTRY_COMPARE(visibleScreens().size(), 2);
        QVERIFY(!menu->openedScreen("TFAtas"));
        QCOMPARE(windowEntries(), QStringList({"Cadastro de Membros", "Cadastro de Eventos"}));

        choose({"Janelas", "Fechar Todas"});
        // Checked at once, without waiting: when the command returns the screens are already out
        // of sight.
        QVERIFY(visibleScreens().isEmpty());
        QVERIFY(windowEntries().isEmpty());
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Runs the same command twice over one open screen, first from the tool bar and then from the
    // menu, with a different answer each time.
    void backupClosesTheScreensOnlyWhenAllowed() {
        ScriptedDesktop desk;
        int backups = 0;
        ScreenDef backup = fake("Backup", ScreenKind::Modal);
        backup.request = [&backups](Screen& s, const QString&) {
            ++backups;
            QTimer::singleShot(0, &s, &Screen::close);
        };
        stand("TFBackup", backup);
        stand("TFCadMem", fake("Cadastro de Membros"));
        window();
        choose({"Cadastro", "Membros"});

        // Queued before the click, because the question is answered while the click is still being
        // handled.
        desk.answer(Desktop::No);
        menu->findChild<QToolButton*>(QStringLiteral("Backup"))->click();
        QCOMPARE(desk.messageTexts(), QStringList{"Para Executar o Backup Todas Janelas Serão "
                                                  "Fechadas, Deseja Continuar?"});
        QCOMPARE(desk.lastMessage().buttons, Desktop::Yes | Desktop::No);
        // After "No" the backup has not run and the screen is still there.
        QCOMPARE(backups, 0);
        QCOMPARE(visibleScreens().size(), 1);

        desk.answer(Desktop::Yes);
        choose({"Ferramentas", "Backup"});
        // After "Yes" it ran once, and the screens were closed for it.
        QCOMPARE(backups, 1);
        QVERIFY(visibleScreens().isEmpty());
        QVERIFY(windowEntries().isEmpty());
    }

    // The rows stand on both sides of the limit: three days ahead still counts as due, four days
    // does not, and a task of today that is done does not count either.
    void agendaReminderOnTheFirstTwoActivations_data() {
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("opens");
        QTest::newRow("undone task on today + 3") << 3 << false << true;
        QTest::newRow("only done tasks") << 0 << true << false;
        QTest::newRow("undone tasks later than today + 3") << 4 << false << false;
    }
    void agendaReminderOnTheFirstTwoActivations() {
        QFETCH(int, daysAhead);
        QFETCH(bool, done);
        QFETCH(bool, opens);
        ScriptedDesktop desk;
        // A fixed day near the end of the year: three days ahead is 2 January 2026 and four days
        // is 3 January, so the limit is also tried across a change of year.
        const QDate today(2025, 12, 30);
        f.db().exec(QStringLiteral("INSERT INTO Agenda (Data, Hora, Atividade, Realizado) VALUES "
                                   "(?, ?, ?, ?)"),
                    {today.addDays(daysAhead), QTime(19, 30), QStringLiteral("Reunião"), done});
        stand("TFAgenda", fake("Agenda de Tarefas"));
        window();
        // The window asks this function for the date, so the test does not depend on the day it
        // runs.
        menu->today = [today] { return today; };
        // Showing the window may already have counted as an activation, so the end of the test
        // compares the difference and not a fixed number.
        const int before = menu->activationCount();

        for (int activation = 1; activation <= 3; ++activation) {
            // Called directly, since real activation depends on the window system.
            menu->FormActivate();
            const bool open = menu->openedScreen("TFAgenda") != nullptr;
            // In the first row the agenda opens on activations 1 and 2 and stays closed on 3; in
            // the other rows it stays closed on all three.
            QCOMPARE(open, opens && activation <= 2);
            if (open) {
                menu->openedScreen("TFAgenda")->close();
                // The agenda must be gone before the next activation, or that one would seem to
                // have opened it.
                QTRY_VERIFY(!menu->openedScreen("TFAgenda"));
            }
        }
        QCOMPARE(menu->activationCount(), before + 3);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Here the date is left to the window's own clock, and the task is added between two
    // activations of the same window: the tasks are looked up at each of them, not once at the
    // start.
    void reminderOpensTheAgendaWhenTasksAreDue() {
        ScriptedDesktop desk;
        stand("TFAgenda", fake("Agenda de Tarefas"));
        window();
        // Nothing due: an activation shows nothing.
        menu->FormActivate();
        QVERIFY(visibleScreens().isEmpty());
        // A task of today that is not done: the next activation opens the agenda.
        f.db().exec(QStringLiteral("INSERT INTO Agenda (Data, Hora, Atividade) VALUES (?, ?, ?)"),
                    {QDate::currentDate(), QTime(8, 0), QStringLiteral("Oração")});
        // The task was stored without a value for Realizado, and such a task counts as not done.
        menu->FormActivate();
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(visibleScreens().size(), 1);
        QCOMPARE(visibleScreens().first()->widget()->windowTitle(),
                 QStringLiteral("Agenda de Tarefas"));
    }

    // The order matters: the screens are closed before the question comes, so they are gone even
    // when the answer is "No".
    void exitClosesTheScreensThenAsks() {
        ScriptedDesktop desk;
        stand("TFCadMem", fake("Cadastro de Membros"));
        window();
        choose({"Cadastro", "Membros"});

        desk.answer(Desktop::No);
        choose({"Cadastro", "Sair"});
        QCOMPARE(desk.messageTexts(), QStringList{"Deseja sair ?"});
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Question);
        QCOMPARE(desk.lastMessage().buttons, Desktop::Yes | Desktop::No);
        QVERIFY(visibleScreens().isEmpty());
        QVERIFY(menu->isVisible());
        // The site belongs to the closing of the window, and the window stayed open.
        QVERIFY(desk.openedUrls().isEmpty());

        desk.answer(Desktop::Yes);
        // The tool button takes the same way out as the menu entry.
        menu->findChild<QToolButton*>(QStringLiteral("Sair"))->click();
        QVERIFY(!menu->isVisible());
        // Closing the window opens the maker's site.
        QCOMPARE(desk.openedUrls(), QList<QUrl>{QUrl(kMaker.site)});
    }

    void aScreenWithUnsavedChangesKeepsTheWindowOpen() {
        ScriptedDesktop desk;
        ScreenDef editing;
        editing.create = [this](TTab&, QWidget* parent) -> Screen* {
            auto* s = new FakeScreen(QStringLiteral("Registro da Igreja"), parent);
            s->watchForUnsavedChanges(f.tab().TbOrvel);
            return s;
        };
        stand("TFCadMem", editing);
        window();
        choose({"Cadastro", "Membros"});
        f.tab().TbOrvel->setValue(QStringLiteral("Pastor"), QStringLiteral("Pr. Elias"));

        desk.answer(Desktop::Yes);  // go back and save
        QVERIFY(!menu->close());
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("Deseja salvar as alterações antes de sair ?")});
        QVERIFY(menu->isVisible());
        QVERIFY(f.tab().TbOrvel->isEditing());
        QVERIFY(desk.openedUrls().isEmpty());
        f.tab().TbOrvel->post();
        QVERIFY(menu->close());
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT Pastor FROM Orvel")).toString(),
                 QStringLiteral("Pr. Elias"));
    }

    // One row for each entry of the "Especial" menu. The values are written out here rather than
    // taken from the program's own list, so a change of that list shows up.
    void siblingPrograms_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        QTest::newRow("credential") << "Credencial"
                                    << "Orvel_Credencial"
                                    << "Credencial";
        QTest::newRow("letters") << "Cartas"
                                 << "Orvel_Cartas"
                                 << "Cartas";
        QTest::newRow("baptism") << "Certificado de Batismo"
                                 << "Orvel_CerBat"
                                 << "Certificado";
        QTest::newRow("certificates") << "Certificados Diversos"
                                      << "Orvel_Certific"
                                      << "Certific";
    }
    void siblingPrograms() {
        QFETCH(QString, caption);
        QFETCH(QString, program);
        QFETCH(QString, argument);
        ScriptedDesktop desk;
        window();
        choose({"Especial", caption});
        QCOMPARE(desk.startedPrograms().size(), 1);
        // The folder is the one window() gave the main window, joined to the file name.
        QCOMPARE(desk.startedPrograms().first().program, QStringLiteral("/opt/orvel/") + program);
        QCOMPARE(desk.startedPrograms().first().arguments, QStringList{argument});
        ZV_VERIFY_NO_MESSAGE(desk);

        // From here on the desktop reports each start as failed, and the same entry must answer
        // with the message.
        desk.setStartProgramResult(false);
        choose({"Especial", caption});
        // The folder is shown with the system's own separators, so the expected text is converted
        // in the same way.
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("Erro ao executar o programa.\nPrograma: %1\n"
                                            "Procurado na pasta: %2")
                                 .arg(program, QDir::toNativeSeparators("/opt/orvel"))});
        QVERIFY(visibleScreens().isEmpty());
    }

    void helpEntriesOpenTheMakersAddresses() {
        ScriptedDesktop desk;
        window();
        choose({"Ajuda", "Ajuda"});
        choose({"Ajuda", "Contato"});
        choose({"Ajuda", "Site"});
        choose({"Ferramentas", "Abrir Pasta de Backup's"});
        // Four entries give five addresses: "Contato" opens the contact page and then a mail to
        // the maker. The backup folder is opened as a local file address.
        QCOMPARE(desk.openedUrls(),
                 QList<QUrl>({QUrl(kMaker.help), QUrl(kMaker.contact),
                              QUrl(QStringLiteral("mailto:") + kMaker.email), QUrl(kMaker.site),
                              QUrl::fromLocalFile(QDir::tempPath() +
                                                  QStringLiteral("/orvel-backup-test"))}));
        ZV_VERIFY_NO_MESSAGE(desk);

        // A page that cannot be opened is said so; the site opened on the way
        // out has nobody to tell.
        desk.setOpenUrlResult(false);
        choose({"Ajuda", "Ajuda"});
        QCOMPARE(desk.messageTexts(), QStringList{addressNotOpenedText(kMaker.help)});
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
        QVERIFY(menu->close());
        // Still the one message from the help page, although the site failed to open as well.
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.openedUrls().last(), QUrl(kMaker.site));
    }

    // Uses the real screens, not fakes, and opens both together to show that they stand side by
    // side in the work area.
    void shellScreensOpenFromTheMenus() {
        ScriptedDesktop desk;
        window();
        choose({"Ferramentas", "Login Acesso"});
        choose({"Ajuda", "Créditos"});
        QCOMPARE(windowEntries(), QStringList({"Login Acesso", "Créditos"}));
        QVERIFY(menu->openedScreen("TFLoginAcesso"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // "Ceps" from the menu (or "CEP's" on the tool bar), while the member register is open: the
    // street can be handed to a member being added or changed, never to one only looked at; a
    // member not saved loses the offer when it is cancelled.
    void postalCodesFromTheMenuOfferTheStreetToTheMemberBeingEdited() {
        ScriptedDesktop desk;
        window();
        choose({"Cadastro", "Membros"});
        auto* members = qobject_cast<TFCadMem*>(menu->openedScreen("TFCadMem"));
        QVERIFY(members);
        // The register's own dataset: the test edits through it directly, with no need to press
        // the screen's buttons.
        Dataset& member = members->members().member();

        choose({"Cadastro", "Ceps"});
        auto* ceps = qobject_cast<TFCeps*>(menu->openedScreen("TFCeps"));
        QVERIFY(ceps);
        // isVisibleTo() asks whether the button would show within its screen, whatever lies in
        // front of that screen, so the answer depends only on the button's own state.
        QVERIFY(!ceps->BtnTransferir->isVisibleTo(ceps));

        // The postal code screen is already open, so it has to follow the change of the member's
        // state and not only look at it when it opens.
        member.append();
        QVERIFY(ceps->BtnTransferir->isVisibleTo(ceps));
        member.cancel();
        QVERIFY(!ceps->BtnTransferir->isVisibleTo(ceps));

        // Opened anew from the tool bar while the member is being added:
        // offered at once.
        menu->openedScreen("TFCeps")->close();
        // Waits until the old screen is gone, or the tool button would bring it forward and the
        // start of a new one would not be tested.
        QTRY_VERIFY(!menu->openedScreen("TFCeps"));
        member.append();
        auto* button = menu->findChild<QToolButton*>(QStringLiteral("CEP's"));
        QVERIFY(button);
        button->click();
        ceps = qobject_cast<TFCeps*>(menu->openedScreen("TFCeps"));
        QVERIFY(ceps);
        QVERIFY(ceps->BtnTransferir->isVisibleTo(ceps));
        // A member being added offers only the member's button; the second one stays hidden.
        QVERIFY(!ceps->BtnTransferirVisita->isVisibleTo(ceps));
        // Leaves no unsaved member behind for the window to ask about when it goes.
        member.cancel();
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots one after
// another in the order they are declared.
QTEST_MAIN(SecretaryMainWindowTest)
#include "main_window_test.moc"
