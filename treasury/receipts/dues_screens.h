#pragma once

#include "database/screen_entry.h"

// The monthly dues and the donors' receipts, for the main window's table of
// screens.
ScreenEntries duesScreens();
