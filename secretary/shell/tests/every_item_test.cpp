#include "shell_fixture.h"

#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "shell/workspace.h"

#include "ui/testing/scripted_desktop.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const MakerAddresses kMaker = {QStringLiteral("https://orvel.example.org"),
                               QStringLiteral("suporte@orvel.example.org"),
                               QStringLiteral("https://orvel.example.org/ajuda"),
                               QStringLiteral("https://orvel.example.org/contato")};

struct Choice {
    QString name;
    QAction* action;
    QToolButton* button = nullptr;

    QString caption() const { return action ? action->text() : button->toolTip(); }
    void choose() const {
        if (action)
            action->trigger();
        else
            button->click();
    }
};

// Every enabled item of the menus, by its path; the window list's own
// commands (arrange, close…) are left to the window tests.
void collect(const QMenu* menu, const QString& where, const QMenu* windows, QList<Choice>& out) {
    if (menu == windows)
        return;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isEnabled())
            continue;
        const QString name = where + QLatin1Char('/') + a->text();
        if (a->menu())
            collect(a->menu(), name, windows, out);
        else
            out.append({name, a, nullptr});
    }
}

}  // namespace

// Whatever the user can choose in the main window, menu item or tool button,
// opens a built screen, starts a sibling program or opens an address: none
// answers "Em construção.". The choices are read from the window itself.
class SecretaryEveryItemTest : public QObject {
    Q_OBJECT
    ShellFixture f;

private slots:
    void initTestCase() { installSecretaryScreens(); }
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void everyItemOpensABuiltScreen() {
        ScriptedDesktop desk;
        TFMenu menu(f.tab(), kMaker, QStringLiteral("/opt/orvel"),
                    QDir::tempPath() + QStringLiteral("/orvel-every-item-test"));
        menu.setLoginOnShow(false);
        menu.resize(1100, 760);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        QList<Choice> choices;
        for (QAction* top : menu.menuBar()->actions())
            if (top->menu() && top->isEnabled())
                collect(top->menu(), top->text(), menu.windowsMenu(), choices);
        const int fromMenus = int(choices.size());
        for (QToolBar* bar : menu.findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
                    b && b->isEnabled())
                    choices.append({QStringLiteral("botão ") + b->toolTip(), nullptr, b});
        QVERIFY(fromMenus > 80);
        QVERIFY(choices.size() - fromMenus > 8);

        QStringList failures;
        for (const Choice& choice : choices) {
            desk.clearRecord();
            const bool exits = choice.caption() == QStringLiteral("Sair");
            if (exits)
                desk.answer(Desktop::No);
            QString modal;
            QObject watch;
            QTimer::singleShot(0, &watch, [&modal] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    modal = w->windowTitle();
                    w->close();
                }
            });
            choice.choose();
            QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(choice.name));
            int opened = 0;
            for (QMdiSubWindow* sub : menu.workspace()->subWindowList())
                opened += sub->isVisible() ? 1 : 0;
            const QStringList said = desk.messageTexts();
            const bool reached = opened > 0 || !modal.isEmpty() ||
                                 !desk.startedPrograms().isEmpty() ||
                                 !desk.openedUrls().isEmpty() || (exits && !said.isEmpty());
            if (said.contains(QStringLiteral("Em construção.")) || !reached)
                failures << QStringLiteral("%1: %2").arg(choice.name, desk.describe());
            menu.closeAllScreens();
            QTRY_VERIFY2(
                menu.workspace()->subWindowList().isEmpty() || !menu.workspace()->activeSubWindow(),
                qPrintable(choice.name));
            QVERIFY(menu.isVisible());
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(SecretaryEveryItemTest)
#include "every_item_test.moc"
