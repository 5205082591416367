#include "payroll/payroll_screens.h"

#include "database/modal_screen.h"

#include "payroll/description_screen.h"
#include "payroll/person_screen.h"
#include "payroll/slip_screen.h"

ScreenEntries payrollScreens() {
    return {
        modalEntryOnTab<TFHorelite>(QStringLiteral("TFHorelite")),
        modalEntryOnTab<TFHorelitePessoa>(QStringLiteral("TFHorelitePessoa")),
        modalEntryOnTab<TFHoreliteDesc>(QStringLiteral("TFHoreliteDesc")),
    };
}
