/*
 * Gives callers one plain function per bank screen, so they need none of the screen classes. The
 * shared void(QWidget*) signature lets a function be handed over as a callback, as the account
 * register does with openBankNameRegister. Movement, month and query screens start through
 * showModalOnTab, registers and cheque screens through showModal.
 */
#include "bank/bank_openers.h"

#include "bank/bank_registers.h"
#include "bank/cheque_screens.h"
#include "bank/month_screens.h"
#include "bank/movement_screen.h"
#include "bank/query_screen.h"
#include "database/modal_screen.h"
#include "database/tab.h"

void openBankNameRegister(QWidget* parent) {
    showModal<TFBancoNome>(parent);
}
void openBankAccountRegister(QWidget* parent) {
    showModal<TFBancoAgencia>(parent);
}
void openBankHistoryRegister(QWidget* parent) {
    showModal<TFBancoHisto>(parent);
}
void openBankCredits(QWidget* parent) {
    showModalOnTab<TFBancoMovCre>(parent);
}
void openBankDebits(QWidget* parent) {
    showModalOnTab<TFBancoMovDeb>(parent);
}
void openBankMonthClosing(QWidget* parent) {
    showModalOnTab<TFBancoNovoMes>(parent);
}
void openBankMonthReopening(QWidget* parent) {
    showModalOnTab<TFBancoVoltarMes>(parent);
}
void openIssuedCheques(QWidget* parent) {
    showModal<TFChqEmitido>(parent);
}
void openReceivedCheques(QWidget* parent) {
    showModal<TFChqRecebido>(parent);
}
void openBankQuery(QWidget* parent) {
    showModalOnTab<TFBancoMovConsulta>(parent);
}
