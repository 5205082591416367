#include "shell/settings_screens.h"

ScreenEntries settingsScreens() {
    return {};
}
