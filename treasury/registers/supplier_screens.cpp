#include "registers/supplier_screens.h"

#include "database/modal_screen.h"

#include "registers/patrimony_register.h"
#include "registers/supplier_screen.h"

ScreenEntries supplierScreens() {
    return {
        modalEntryOnTab<TFFornec>(QStringLiteral("TFFornec")),
        modalEntryOnTab<TFPatrimonio>(QStringLiteral("TFPatrimonio")),
    };
}
