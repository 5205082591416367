#include "school/school_screens.h"

#include "school/class_screens.h"
#include "host/screen_registry.h"

void installSchoolScreens() {
    ScreenRegistry::define(QStringLiteral("TFEscolaBiblica"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFEscolaBiblica>, {}});
    ScreenRegistry::define(QStringLiteral("TFEscolaTipo"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFEscolaTipo>, {}});
    ScreenRegistry::define(QStringLiteral("TFEscolaGrafico"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFEscolaGrafico>, {}});
}
