#include "registers/supplier_screens.h"

ScreenEntries supplierScreens() {
    return {};
}
