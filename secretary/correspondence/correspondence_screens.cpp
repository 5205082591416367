#include "correspondence/correspondence_screens.h"

#include "correspondence/birthday_letter.h"
#include "correspondence/introduction_letter.h"
#include "correspondence/invitation_letter.h"
#include "correspondence/transfer_letter.h"
#include "correspondence/transfer_request_letter.h"
#include "host/screen_registry.h"

void installCorrespondenceScreens() {
    ScreenRegistry::define(QStringLiteral("TFCartaAniv"), mdiScreen(&makeScreen<TFCartaAniv>));
    ScreenRegistry::define(QStringLiteral("TFCartaApres"), mdiScreen(&makeScreen<TFCartaApres>));
    ScreenRegistry::define(QStringLiteral("TFCartaConvite"),
                           mdiScreen(&makeScreen<TFCartaConvite>));
    ScreenRegistry::define(QStringLiteral("TFCartaPedTrans"),
                           mdiScreen(&makeScreen<TFCartaPedTrans>));
    ScreenRegistry::define(QStringLiteral("TFCartaEnvioTrans"),
                           mdiScreen(&makeScreen<TFCartaEnvioTrans>));
}
