#pragma once

#include "database/screen_entry.h"

// The screens of the payroll slips, for the main window's table of screens.
ScreenEntries payrollScreens();
