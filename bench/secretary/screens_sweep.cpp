#include "screens_sweep.h"

#include "screen_sweep.h"
#include "screen_timing.h"

#include "data/database.h"
#include "database/tab.h"
#include "host/screen_registry.h"
#include "report/preview_window.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/menu_table.h"
#include "shell/screen_table.h"
#include "ui/screen.h"

int sweepSecretaryScreens(const BenchDatabase& database, const QString& filter) {
    static const bool installed = [] {
        installReportPreview();
        installSecretaryScreens();
        return true;
    }();
    Q_UNUSED(installed);
    Database db;
    db.open(database.settings, false);
    TTab tab(db);
    int failed = 0;
    {
        TFMenu menu{tab, MakerAddresses(), QString(), QString()};
        menu.setLoginOnShow(false);
        menu.setLoggedIn(true);
        showAndPaint(menu, true);
        SweepProgram program;
        program.closeAll = [&menu] { menu.closeAllScreens(); };
        for (const MenuItemDef& item : menuItems()) {
            if (item.disabled || item.screen.isEmpty() || item.handler ||
                !ScreenRegistry::isBuilt(item.screen))
                continue;
            const QString name = item.caption + QStringLiteral(" (") + item.screen +
                                 (item.variant.isEmpty() ? QString() : u' ' + item.variant) +
                                 QLatin1Char(')');
            if (!name.contains(filter))
                continue;
            program.screens.push_back({name, [&menu, item]() -> QWidget* {
                                           return menu.openScreen(item.screen, item.variant);
                                       }});
        }
        failed = sweepScreens(database.engineName, program);
    }
    return failed;
}
