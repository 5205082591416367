#include "records/document_screens.h"

#include "host/screen_registry.h"
#include "records/commemorations_screen.h"
#include "records/documents_screen.h"
#include "records/events_screen.h"
#include "records/minute_votes_screen.h"
#include "records/minutes_screen.h"
#include "records/year_votes_screen.h"

void installDocumentScreens() {
    ScreenRegistry::define(QStringLiteral("TFAtas"), mdiScreen(&makeScreen<TFAtas>));
    ScreenRegistry::define(QStringLiteral("TFAtaVoto"), mdiScreen(&makeScreen<TFAtaVoto>));
    ScreenRegistry::define(QStringLiteral("TFAtasPesVoto"), mdiScreen(&makeScreen<TFAtasPesVoto>));
    ScreenRegistry::define(QStringLiteral("TFEventos"), mdiScreen(&makeScreen<TFEventos>));
    ScreenRegistry::define(QStringLiteral("TFDocumentos"), mdiScreen(&makeScreen<TFDocumentos>));
    ScreenRegistry::define(QStringLiteral("TFDataComen"), mdiScreen(&makeScreen<TFDataComen>));
}
