#include "payables/payables_screens.h"

#include "payables/payable_entry_screen.h"
#include "payables/payable_series_screen.h"
#include "payables/payables_query_screen.h"
#include "payables/payment_screen.h"
#include "payables/receivables_screens.h"

ScreenEntries payablesScreens() {
    ScreenEntries entries{
        {QStringLiteral("TFPgtoLanc"), &openPayableEntryScreen},
        {QStringLiteral("TFPgtoPcs"), &openPayableSeriesScreen},
        {QStringLiteral("TFPgtoBxa"), &openPaymentScreen},
        {QStringLiteral("TFPgtoCons"), &openPayablesQueryScreen},
    };
    for (const auto& [screenClass, caption] : receivableWindows())
        entries.append({screenClass, [screenClass, caption](TTab&, QWidget* parent) {
                            TFReceber window(screenClass, caption, parent);
                            window.exec();
                        }});
    return entries;
}
