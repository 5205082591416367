/*
 * Builds one table entry for each of two screens, tying the screen's class to its name as text.
 */
#include "closing/statement_screens.h"

#include "closing/cash_statement_screen.h"
#include "closing/monthly_analytic_screen.h"
#include "database/modal_screen.h"

ScreenEntries statementScreens() {
    return {
        modalEntryOnTab<TFReFechaCx>(QStringLiteral("TFReFechaCx")),
        modalEntryOnTab<TFAnaliticMensal>(QStringLiteral("TFAnaliticMensal")),
    };
}
