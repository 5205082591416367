#include "visitors/visitor_screens.h"

#include "visitors/visitor_report_screen.h"
#include "visitors/visitor_screen.h"

#include "host/screen_registry.h"

void installVisitorScreens() {
    ScreenRegistry::define(QStringLiteral("TFVisitas"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFVisitas>,
                                     [](Screen& screen, const QString& variant) {
                                         if (variant == QLatin1String("TransfDados"))
                                             if (auto* visits = qobject_cast<TFVisitas*>(&screen))
                                                 visits->offerTransfer();
                                     }});
    ScreenRegistry::define(QStringLiteral("TFVisitaSitu"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFVisitaSitu>, nullptr});
    ScreenRegistry::define(QStringLiteral("TFVisitasRel"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFVisitasRel>, nullptr});
    ScreenRegistry::define(QStringLiteral("TFExportaVisitas"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFExportaVisitas>, nullptr,
                                     /*listedInWindows*/ false});
}
