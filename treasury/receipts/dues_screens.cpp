#include "receipts/dues_screens.h"

#include "database/tab.h"
#include "receipts/donor_receipt_screen.h"
#include "receipts/dues_screen.h"

ScreenEntries duesScreens() {
    return {
        {QStringLiteral("TFMensalidade"),
         [](QWidget* parent) {
             TFMensalidade form(*Tab, parent);
             form.exec();
         }},
        {QStringLiteral("TFReciboDad"),
         [](QWidget* parent) {
             TFReciboDad form(*Tab, parent);
             form.exec();
         }},
    };
}
