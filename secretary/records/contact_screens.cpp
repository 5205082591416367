#include "records/contact_screens.h"

#include "records/agenda_screen.h"
#include "records/attendance_screen.h"
#include "records/church_screen.h"
#include "records/contacts_screen.h"
#include "records/counselling_screen.h"
#include "host/screen_registry.h"

void installContactScreens() {
    const auto mdi = [](auto maker) { return ScreenDef{ScreenKind::Mdi, maker, nullptr}; };
    ScreenRegistry::define(QStringLiteral("TFAconselhamento"), mdi(&makeScreen<TFAconselhamento>));
    ScreenRegistry::define(QStringLiteral("TFAgenda"), mdi(&makeScreen<TFAgenda>));
    ScreenRegistry::define(QStringLiteral("TFIgrejas"), mdi(&makeScreen<TFIgrejas>));
    ScreenRegistry::define(QStringLiteral("TFContatos"), mdi(&makeScreen<TFContatos>));
    ScreenRegistry::define(QStringLiteral("TFContatosAtiv"), mdi(&makeScreen<TFContatosAtiv>));
    ScreenRegistry::define(QStringLiteral("TFPresencaCulto"), mdi(&makeScreen<TFPresencaCulto>));
}
