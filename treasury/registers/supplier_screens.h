#pragma once

#include "database/screen_entry.h"

// The suppliers' contact book and the patrimony register, for the main
// window's table of screens.
ScreenEntries supplierScreens();
