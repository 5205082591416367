#pragma once

#include "database/screen_entry.h"

// The cash statement and the monthly analytic of offerings, for the main
// window's table of screens.
ScreenEntries statementScreens();
