/*
 * Copies the maker's addresses out of the settings, with the site address plus "/contato" as the
 * contact page's fallback.
 */
#include "shell/maker_addresses.h"

#include "data/app_settings.h"

MakerAddresses MakerAddresses::fromSettings(const AppSettings& settings) {
    MakerAddresses m;
    m.site = settings.makerSite();
    m.email = settings.makerEmail();
    m.help = settings.makerHelp();
    m.contact =
        settings.value(QStringLiteral("Maker/Contact"), m.site + QStringLiteral("/contato"));
    return m;
}
