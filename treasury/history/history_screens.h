#pragma once

#include "database/screen_entry.h"

// The history screen as the main window's table of screens gets it.
ScreenEntries historyScreens();
// Opens "Histórico de Alterações" for a master user; any other is told so.
void openHistoryScreen(TTab& tab, QWidget* parent);
