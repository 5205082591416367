#include "receipts/receipt_screens.h"

ScreenEntries receiptScreens() {
    return {};
}
