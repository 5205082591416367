#pragma once

class QWidget;

// Each bank screen opened modally and freed when it closes: the menu items
// and the " +" captions of other screens call these.
void openBankNameRegister(QWidget* parent);     // TFBancoNome
void openBankAccountRegister(QWidget* parent);  // TFBancoAgencia
void openBankHistoryRegister(QWidget* parent);  // TFBancoHisto
void openBankCredits(QWidget* parent);          // TFBancoMovCre
void openBankDebits(QWidget* parent);           // TFBancoMovDeb
void openBankMonthClosing(QWidget* parent);     // TFBancoNovoMes
void openBankMonthReopening(QWidget* parent);   // TFBancoVoltarMes
void openIssuedCheques(QWidget* parent);        // TFChqEmitido
void openReceivedCheques(QWidget* parent);      // TFChqRecebido
void openBankQuery(QWidget* parent);            // TFBancoMovConsulta
