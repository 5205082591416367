#pragma once

#include "database/screen_entry.h"

// The screens of the payables, for the main window's table of screens.
ScreenEntries payablesScreens();
