/*
 * Pairs the names TFPendencia and TFConsCreDeb with the functions that open those screens.
 */
#include "cashbook/entry_query_screens.h"

#include "cashbook/entry_query_screen.h"
#include "cashbook/pending_screen.h"

ScreenEntries entryQueryScreens() {
    return {
        {QStringLiteral("TFPendencia"), &openPendingScreen},
        {QStringLiteral("TFConsCreDeb"), &openEntryQueryScreen},
    };
}
