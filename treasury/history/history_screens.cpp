#include "history/history_screens.h"

#include "history/history_books.h"
#include "history/history_screen.h"
#include "history/history_session.h"

#include "data/db_error.h"
#include "database/tab.h"
#include "ui/desktop.h"

void openHistoryScreen(TTab& tab, QWidget* parent) {
    try {
        if (!HistoryBooks::isMaster(tab.db(), HistorySession::user())) {
            desktop().information(HistoryBooks::mastersOnlyText(), QString(), parent);
            return;
        }
        TFHistorico screen(tab, parent);
        screen.exec();
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), parent);
    }
}

ScreenEntries historyScreens() {
    return {{QStringLiteral("TFHistorico"), &openHistoryScreen}};
}
