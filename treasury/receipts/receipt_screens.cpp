/*
 * Pairs the name TFRecibo with the function that opens it.
 */
#include "receipts/receipt_screens.h"

#include "receipts/receipt_screen.h"

ScreenEntries receiptScreens() {
    return {{QStringLiteral("TFRecibo"), &openReceiptScreen}};
}
