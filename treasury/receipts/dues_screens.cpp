/*
 * Builds the table of two screens, pairing each screen class with its own name as text.
 */
#include "receipts/dues_screens.h"

#include "database/modal_screen.h"
#include "receipts/donor_receipt_screen.h"
#include "receipts/dues_screen.h"

ScreenEntries duesScreens() {
    return {
        modalEntryOnTab<TFMensalidade>(QStringLiteral("TFMensalidade")),
        modalEntryOnTab<TFReciboDad>(QStringLiteral("TFReciboDad")),
    };
}
