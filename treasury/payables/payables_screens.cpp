#include "payables/payables_screens.h"

ScreenEntries payablesScreens() {
    return {};
}
