#include "correspondence/correspondence_screens.h"

#include "correspondence/birthday_letter.h"
#include "correspondence/introduction_letter.h"
#include "correspondence/invitation_letter.h"
#include "correspondence/transfer_letter.h"
#include "correspondence/transfer_request_letter.h"
#include "host/screen_registry.h"

void installCorrespondenceScreens() {
    const auto mdi = [](auto maker) { return ScreenDef{ScreenKind::Mdi, maker, nullptr}; };
    ScreenRegistry::define(QStringLiteral("TFCartaAniv"), mdi(&makeScreen<TFCartaAniv>));
    ScreenRegistry::define(QStringLiteral("TFCartaApres"), mdi(&makeScreen<TFCartaApres>));
    ScreenRegistry::define(QStringLiteral("TFCartaConvite"), mdi(&makeScreen<TFCartaConvite>));
    ScreenRegistry::define(QStringLiteral("TFCartaPedTrans"), mdi(&makeScreen<TFCartaPedTrans>));
    ScreenRegistry::define(QStringLiteral("TFCartaEnvioTrans"),
                           mdi(&makeScreen<TFCartaEnvioTrans>));
}
