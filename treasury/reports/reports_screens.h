#pragma once

#include "database/screen_entry.h"

// The screens of the treasury's summaries and listings, for the main window's table of screens.
ScreenEntries reportsScreens();
