#include "cashbook/entry_query_screens.h"

ScreenEntries entryQueryScreens() {
    return {};
}
