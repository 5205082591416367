#include "cells/cells_screens.h"

#include "cells/cell_screens.h"
#include "host/screen_registry.h"

void installCellScreens() {
    ScreenRegistry::define(QStringLiteral("TFCelulaLider"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFCelulaLider>, {}});
    ScreenRegistry::define(QStringLiteral("TFCelulaTipo"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFCelulaTipo>, {}});
    ScreenRegistry::define(QStringLiteral("TFCelulaGrafico"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFCelulaGrafico>, {}});
}
