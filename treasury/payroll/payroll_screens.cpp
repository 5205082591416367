/*
 * Pairs each of three payroll form classes with its name as text in a modal entry, and returns
 * them as one list.
 */
#include "payroll/payroll_screens.h"

#include "database/modal_screen.h"

#include "payroll/description_screen.h"
#include "payroll/person_screen.h"
#include "payroll/slip_screen.h"

ScreenEntries payrollScreens() {
    return {
        modalEntry<TFHorelite>(QStringLiteral("TFHorelite")),
        modalEntry<TFHorelitePessoa>(QStringLiteral("TFHorelitePessoa")),
        modalEntry<TFHoreliteDesc>(QStringLiteral("TFHoreliteDesc")),
    };
}
