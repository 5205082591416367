#include "registers/supplier_screens.h"

#include "registers/patrimony_register.h"
#include "registers/supplier_screen.h"

namespace {

template <class Form>
ScreenEntry modal(const QString& screenClass) {
    return {screenClass, [](QWidget* parent) {
                Form form(parent);
                form.exec();
            }};
}

}  // namespace

ScreenEntries supplierScreens() {
    return {
        modal<TFFornec>(QStringLiteral("TFFornec")),
        modal<TFPatrimonio>(QStringLiteral("TFPatrimonio")),
    };
}
