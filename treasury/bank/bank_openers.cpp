#include "bank/bank_openers.h"

#include "bank/bank_registers.h"
#include "bank/cheque_screens.h"
#include "bank/month_screens.h"
#include "bank/movement_screen.h"
#include "bank/query_screen.h"
#include "database/modal_screen.h"
#include "database/tab.h"

void openBankNameRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoNome>(tab, parent);
}
void openBankAccountRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoAgencia>(tab, parent);
}
void openBankHistoryRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoHisto>(tab, parent);
}
void openBankCredits(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoMovCre>(tab, parent);
}
void openBankDebits(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoMovDeb>(tab, parent);
}
void openBankMonthClosing(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoNovoMes>(tab, parent);
}
void openBankMonthReopening(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoVoltarMes>(tab, parent);
}
void openIssuedCheques(TTab& tab, QWidget* parent) {
    showModalOnTab<TFChqEmitido>(tab, parent);
}
void openReceivedCheques(TTab& tab, QWidget* parent) {
    showModalOnTab<TFChqRecebido>(tab, parent);
}
void openBankQuery(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBancoMovConsulta>(tab, parent);
}
