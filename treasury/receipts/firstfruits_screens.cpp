/*
 * Registers the offerings screen by name, together with the function that opens it.
 */
#include "receipts/firstfruits_screens.h"

#include "receipts/firstfruits_screen.h"

ScreenEntries firstfruitsScreens() {
    return {{QStringLiteral("TFPrimicias"), &openFirstfruitsScreen}};
}
