#pragma once

#include "bench_registry.h"

// Every screen (or those whose name holds `filter`) of Orvel_Sec's menus on the large membership, through the
// main window's own code (see screen_sweep.h). Returns the number of
// screens that did not open.
int sweepSecretaryScreens(const BenchDatabase& database, const QString& filter);
