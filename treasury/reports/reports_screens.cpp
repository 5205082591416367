#include "reports/reports_screens.h"

ScreenEntries reportsScreens() {
    return {};
}
