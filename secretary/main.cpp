// Orvel_Sec: the secretary program of the church office.
#include "data/app_settings.h"
#include "database/tab.h"
#include "report/preview_window.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/screen_table.h"
#include "shell/startup.h"
#include "ui/locale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    preparePortugueseEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel_Sec"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvel"));
    // The desktop entry of the package, so the window gets its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("orvel-sec"));
    installPortugueseLocale(app);
    installReportPreview();
    installSecretaryScreens();

    AppSettings settings = TTab::programSettings();
    TTab tab;
    if (!StartUp::openDatabase(tab, settings))
        return 1;
    if (!StartUp::ensureFirstMaster(tab, settings))
        return 0;

    TFMenu menu(tab, MakerAddresses::fromSettings(settings), settings.siblingsFolder(),
                settings.backupFolder());
    menu.showMaximized();
    return QApplication::exec();
}
