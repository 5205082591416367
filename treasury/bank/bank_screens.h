#pragma once

#include "database/screen_entry.h"

// The screens of the bank accounts, for the main window's table of screens.
ScreenEntries bankScreens();
