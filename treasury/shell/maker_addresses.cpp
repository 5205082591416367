/*
 * Keeps one copy of the maker's addresses for the whole program, empty until setCurrent() fills
 * it; references from current() see later changes.
 */
#include "shell/maker_addresses.h"

#include "data/app_settings.h"

namespace {
MakerAddresses& installed() {
    static MakerAddresses addresses;
    return addresses;
}
}  // namespace

MakerAddresses MakerAddresses::fromSettings(const AppSettings& settings) {
    return {settings.makerSite(), settings.makerEmail(), settings.makerHelp(),
            settings.makerVideo()};
}

const MakerAddresses& MakerAddresses::current() {
    return installed();
}

void MakerAddresses::setCurrent(const MakerAddresses& addresses) {
    installed() = addresses;
}
