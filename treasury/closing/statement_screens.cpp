#include "closing/statement_screens.h"

#include "closing/cash_statement_screen.h"
#include "closing/monthly_analytic_screen.h"
#include "database/tab.h"

ScreenEntries statementScreens() {
    return {
        {QStringLiteral("TFReFechaCx"),
         [](QWidget* parent) {
             TFReFechaCx form(*Tab, parent);
             form.exec();
         }},
        {QStringLiteral("TFAnaliticMensal"),
         [](QWidget* parent) {
             TFAnaliticMensal form(*Tab, parent);
             form.exec();
         }},
    };
}
