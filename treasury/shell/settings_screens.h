#pragma once

#include "database/screen_entry.h"

// The screens of the church settings, the background and the calendar, for the main window's table
// of screens.
ScreenEntries settingsScreens();
