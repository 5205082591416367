#include "records/contact_screens.h"

#include "host/screen_registry.h"
#include "records/agenda_screen.h"
#include "records/attendance_screen.h"
#include "records/church_screen.h"
#include "records/contacts_screen.h"
#include "records/counselling_screen.h"

void installContactScreens() {
    ScreenRegistry::define(QStringLiteral("TFAconselhamento"),
                           mdiScreen(&makeScreen<TFAconselhamento>));
    ScreenRegistry::define(QStringLiteral("TFAgenda"), mdiScreen(&makeScreen<TFAgenda>));
    ScreenRegistry::define(QStringLiteral("TFIgrejas"), mdiScreen(&makeScreen<TFIgrejas>));
    ScreenRegistry::define(QStringLiteral("TFContatos"), mdiScreen(&makeScreen<TFContatos>));
    ScreenRegistry::define(QStringLiteral("TFContatosAtiv"),
                           mdiScreen(&makeScreen<TFContatosAtiv>));
    ScreenRegistry::define(QStringLiteral("TFPresencaCulto"),
                           mdiScreen(&makeScreen<TFPresencaCulto>));
}
