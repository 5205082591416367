/*
 * Each function passes its parent widget to the same modal opener and differs only in the screen
 * class given as template argument, so opening behaviour is shared by all four.
 */
#include "closing/closing_screens.h"

#include "closing/department_balances_screen.h"
#include "closing/month_closing_screen.h"
#include "closing/month_reversal_screen.h"
#include "closing/transfer_screen.h"
#include "database/modal_screen.h"

void openMonthClosing(QWidget* parent) {
    showModalOnTab<TFFechaMes>(parent);
}

void openDepartmentBalances(QWidget* parent) {
    showModalOnTab<TFSaldoDep>(parent);
}

void openDepartmentTransfer(QWidget* parent) {
    showModalOnTab<TFDepTransf>(parent);
}

void openMonthReversal(QWidget* parent) {
    showModalOnTab<TFExtornaMes>(parent);
}
