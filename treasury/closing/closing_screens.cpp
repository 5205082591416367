#include "closing/closing_screens.h"

#include "closing/department_balances_screen.h"
#include "closing/month_closing_screen.h"
#include "closing/month_reversal_screen.h"
#include "closing/transfer_screen.h"
#include "database/tab.h"

namespace {

template <class Form>
void showModal(QWidget* parent) {
    if (!Tab)
        return;
    Form form(*Tab, parent);
    form.exec();
}

}  // namespace

void openMonthClosing(QWidget* parent) {
    showModal<TFFechaMes>(parent);
}

void openDepartmentBalances(QWidget* parent) {
    showModal<TFSaldoDep>(parent);
}

void openDepartmentTransfer(QWidget* parent) {
    showModal<TFDepTransf>(parent);
}

void openMonthReversal(QWidget* parent) {
    showModal<TFExtornaMes>(parent);
}
