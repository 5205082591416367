#pragma once

#include "database/screen_entry.h"

// The screens of the firstfruits, for the main window's table of screens.
ScreenEntries firstfruitsScreens();
