#include "payroll/payroll_screens.h"

ScreenEntries payrollScreens() {
    return {};
}
