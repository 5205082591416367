// Takes a picture of the main window with each screen the menus open, at
// 1366 x 768, into a folder: how a change is looked at the way a user sees
// it. Runs on a fresh database of its own (never the church's):
//   orvel_screenshots <folder>
#include "data/app_settings.h"
#include "database/tab.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/menu_table.h"
#include "host/screen_registry.h"
#include "shell/screen_table.h"
#include "shell/user_rules.h"
#include "shell/workspace.h"
#include "ui/locale.h"
#include "ui/screen.h"
#include "ui/testing/screen_photographer.h"
#include "send_window_picture.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <exception>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    preparePortugueseEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Orvel"));
    installPortugueseLocale(app);
    installSecretaryScreens();
    const QString folder =
        photographs::pictureFolder(argc, argv, QStringLiteral("screenshots/orvel"));

    const auto ini = photographs::freshSqliteSettings("ORVEL_INI", QStringLiteral("Orvel.ini"),
                                                      QStringLiteral("bd_Orvel.db"));
    AppSettings settings = TTab::programSettings();
    TTab tab;
    tab.DataModuleCreate(settings);
    FirstMaster::create(tab.db(), QStringLiteral("Master"), QStringLiteral("Secretaria"),
                        QStringLiteral("segredo"), photographs::sampleChurch(QStringLiteral("Uf")));
    tab.TbOrvel->refresh();

    int taken = 0;
    {
        TFMenu menu(tab, MakerAddresses::fromSettings(settings), settings.siblingsFolder(),
                    settings.backupFolder());
        menu.setLoginOnShow(false);
        menu.setLoggedIn(true);
        menu.resize(photographs::kWindowRoom);
        menu.show();
        QApplication::processEvents();
        if (menu.grab().save(QDir(folder).filePath(QStringLiteral("00_main_window.png"))))
            ++taken;
        int n = 0;
        for (const MenuItemDef& item : menuItems()) {
            if (item.disabled || item.screen.isEmpty() || item.handler ||
                !ScreenRegistry::isBuilt(item.screen))
                continue;
            const QString name = item.screen + QLatin1Char('_') + item.caption;
            const QString path = photographs::picturePath(folder, ++n, name);
            const QPointer<QTimer> waiting =
                photographs::photographModalWhenShown(path, photographs::kWindowRoom, &taken);
            Screen* screen = nullptr;
            try {
                screen = menu.openScreen(item.screen, item.variant);
            } catch (const std::exception& e) {
                QTextStream(stderr) << item.screen << ": " << e.what() << "\n";
            }
            if (waiting)
                waiting->deleteLater();
            QApplication::processEvents();
            // An MDI screen: the main window with it, as the user sees it.
            if (screen && screen->isVisible()) {
                if (menu.grab().save(path))
                    ++taken;
                if (QWidget* frame = screen->parentWidget())
                    photographs::checkFits(name, *frame, menu.workspace()->viewport()->size());
                photographs::keepCaptions(path, *screen);
                photographs::checkCutOffText(name, *screen);
            }
            menu.closeAllScreens();
            QApplication::processEvents();
        }
        // The window every "Enviar por E-mail" opens, at the end of a batch.
        const QString sendWindow = photographs::picturePath(
            folder, ++n, QStringLiteral("TFEnvioEmail_Enviar_por_E-mail"));
        if (photographSendWindow(sendWindow, photographs::kWindowRoom))
            ++taken;
    }
    QTextStream(stdout) << taken << " pictures in " << QDir(folder).absolutePath() << "\n";
    return taken > 0 ? 0 : 1;
}
