// The child process of the start-up benchmark: Zelvara from the data module
// to the main window shown maximised and painted (the login left out, as
// it waits for the user).

#include "startup_child.h"

#include "screen_timing.h"

#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "report/preview_window.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "ui/locale.h"

#include <QApplication>

#include <cstdio>

int runStartUpChild(int argc, char** argv, bool empty) {
    QApplication app(argc, argv);
    if (empty)
        return StartUpChild::showEmpty();
    QApplication::setApplicationName(QStringLiteral("Zelvara"));
    installPortugueseLocale(app);
    installReportPreview();
    try {
        Database db;
        db.open(StartUpChild::settings(QApplication::arguments()), false);
        TTab tab(db);
        TFMenu menu{tab, MakerAddresses()};
        menu.setLoginOnShow(false);
        showAndPaint(menu, true);
        const int code = StartUpChild::reportPainted();
        return code;
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
}
