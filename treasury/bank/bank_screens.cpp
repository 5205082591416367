/*
 * Maps each screen's class name to the function that opens it, so a caller with this table can
 * open a screen by name without knowing its class. The names are plain strings: the compiler does
 * not notice when a class is renamed and its entry is not.
 */
#include "bank/bank_screens.h"

#include "bank/bank_openers.h"

ScreenEntries bankScreens() {
    return {
        {QStringLiteral("TFBancoNome"), &openBankNameRegister},
        {QStringLiteral("TFBancoAgencia"), &openBankAccountRegister},
        {QStringLiteral("TFBancoHisto"), &openBankHistoryRegister},
        {QStringLiteral("TFBancoMovCre"), &openBankCredits},
        {QStringLiteral("TFBancoMovDeb"), &openBankDebits},
        {QStringLiteral("TFBancoMovConsulta"), &openBankQuery},
        {QStringLiteral("TFChqEmitido"), &openIssuedCheques},
        {QStringLiteral("TFChqRecebido"), &openReceivedCheques},
        {QStringLiteral("TFBancoNovoMes"), &openBankMonthClosing},
        {QStringLiteral("TFBancoVoltarMes"), &openBankMonthReopening},
    };
}
