#include "screens_sweep.h"

#include "screen_sweep.h"
#include "screen_timing.h"

#include "data/database.h"
#include "database/tab.h"
#include "report/preview_window.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/menu_table.h"
#include "shell/screen_table.h"
#include "shell/session.h"

int sweepTreasuryScreens(const BenchDatabase& database, const QString& filter) {
    static const bool installed = [] {
        installReportPreview();
        return true;
    }();
    Q_UNUSED(installed);
    Database db;
    db.open(database.settings, false);
    TTab tab(db);
    int failed = 0;
    {
        TFMenu menu(tab, MakerAddresses());
        menu.setLoginOnShow(false);
        Session session;
        session.user = QStringLiteral("Master");
        session.master = true;
        session.canSave = true;
        session.acessoCod = 1;
        menu.setSession(session);
        showAndPaint(menu, true);
        SweepProgram program;
        // Every screen of this program is modal: none stays open.
        program.closeAll = [] {};
        for (const MenuItemDef& item : menuItems()) {
            if (!TFMenu::opensAScreen(item))
                continue;
            const bool cashScreen = TFMenu::isCashScreen(item);
            const QString name = item.caption + QStringLiteral(" (") +
                                 (cashScreen ? item.name : item.screen) + QLatin1Char(')');
            if (!name.contains(filter))
                continue;
            program.screens.push_back({name, [&menu, item]() -> QWidget* {
                                           menu.openItemScreen(item);
                                           return nullptr;
                                       }});
        }
        failed = sweepScreens(database.engineName, program);
    }
    return failed;
}
