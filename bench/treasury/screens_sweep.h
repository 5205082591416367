#pragma once

#include "bench_registry.h"

// Every screen (or those whose name holds `filter`) of Zelvara's menus on the large church, through the main
// window's own code (see screen_sweep.h). Returns the number of screens
// that did not open.
int sweepTreasuryScreens(const BenchDatabase& database, const QString& filter);
