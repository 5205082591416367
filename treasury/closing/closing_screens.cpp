#include "closing/closing_screens.h"

#include "closing/department_balances_screen.h"
#include "closing/month_closing_screen.h"
#include "closing/month_reversal_screen.h"
#include "closing/transfer_screen.h"
#include "database/modal_screen.h"

void openMonthClosing(TTab& tab, QWidget* parent) {
    showModalOnTab<TFFechaMes>(tab, parent);
}

void openDepartmentBalances(TTab& tab, QWidget* parent) {
    showModalOnTab<TFSaldoDep>(tab, parent);
}

void openDepartmentTransfer(TTab& tab, QWidget* parent) {
    showModalOnTab<TFDepTransf>(tab, parent);
}

void openMonthReversal(TTab& tab, QWidget* parent) {
    showModalOnTab<TFExtornaMes>(tab, parent);
}
