#include "bank/bank_screens.h"

ScreenEntries bankScreens() {
    return {};
}
