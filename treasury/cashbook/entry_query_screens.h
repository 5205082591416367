#pragma once

#include "database/screen_entry.h"

// The screens of the pending entries and the entry query, for the main window's table of screens.
ScreenEntries entryQueryScreens();
