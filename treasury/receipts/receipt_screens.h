#pragma once

#include "database/screen_entry.h"

// The screens of the payment receipts, for the main window's table of screens.
ScreenEntries receiptScreens();
