#include "receipts/firstfruits_screens.h"

ScreenEntries firstfruitsScreens() {
    return {};
}
