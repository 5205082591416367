// The secretary's start-up on the large membership: a fresh process from
// the data module to the main window shown maximised and first painted
// (offscreen), timed beside a fresh process that shows and paints an empty
// maximised Qt window.

#include "bench_registry.h"
#include "screen_timing.h"

namespace {

void startUp(Database& db) {
    StartUpChild::launch(db, false);
}

void emptyWindow(Database& db) {
    StartUpChild::launch(db, true);
}

const BenchRegistrar startup{{QStringLiteral("start-up to the main window"), StartUpChild::reap,
                              startUp, emptyWindow, 5, StartUpChild::reap}};

}  // namespace
