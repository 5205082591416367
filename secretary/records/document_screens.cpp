#include "records/document_screens.h"

#include "records/commemorations_screen.h"
#include "records/documents_screen.h"
#include "records/events_screen.h"
#include "records/minute_votes_screen.h"
#include "records/minutes_screen.h"
#include "records/year_votes_screen.h"
#include "host/screen_registry.h"

void installDocumentScreens() {
    const auto mdi = [](auto maker) { return ScreenDef{ScreenKind::Mdi, maker, nullptr}; };
    ScreenRegistry::define(QStringLiteral("TFAtas"), mdi(&makeScreen<TFAtas>));
    ScreenRegistry::define(QStringLiteral("TFAtaVoto"), mdi(&makeScreen<TFAtaVoto>));
    ScreenRegistry::define(QStringLiteral("TFAtasPesVoto"), mdi(&makeScreen<TFAtasPesVoto>));
    ScreenRegistry::define(QStringLiteral("TFEventos"), mdi(&makeScreen<TFEventos>));
    ScreenRegistry::define(QStringLiteral("TFDocumentos"), mdi(&makeScreen<TFDocumentos>));
    ScreenRegistry::define(QStringLiteral("TFDataComen"), mdi(&makeScreen<TFDataComen>));
}
