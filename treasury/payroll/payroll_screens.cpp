#include "payroll/payroll_screens.h"

#include "payroll/description_screen.h"
#include "payroll/person_screen.h"
#include "payroll/slip_screen.h"

namespace {

template <class Form>
ScreenEntry modal(const QString& screenClass) {
    return {screenClass, [](QWidget* parent) {
                Form form(parent);
                form.exec();
            }};
}

}  // namespace

ScreenEntries payrollScreens() {
    return {
        modal<TFHorelite>(QStringLiteral("TFHorelite")),
        modal<TFHorelitePessoa>(QStringLiteral("TFHorelitePessoa")),
        modal<TFHoreliteDesc>(QStringLiteral("TFHoreliteDesc")),
    };
}
