#pragma once

class QWidget;
class TTab;

// Each bank screen opened modally and freed when it closes: the menu items
// and the " +" captions of other screens call these.
void openBankNameRegister(TTab& tab, QWidget* parent);     // TFBancoNome
void openBankAccountRegister(TTab& tab, QWidget* parent);  // TFBancoAgencia
void openBankHistoryRegister(TTab& tab, QWidget* parent);  // TFBancoHisto
void openBankCredits(TTab& tab, QWidget* parent);          // TFBancoMovCre
void openBankDebits(TTab& tab, QWidget* parent);           // TFBancoMovDeb
void openBankMonthClosing(TTab& tab, QWidget* parent);     // TFBancoNovoMes
void openBankMonthReopening(TTab& tab, QWidget* parent);   // TFBancoVoltarMes
void openIssuedCheques(TTab& tab, QWidget* parent);        // TFChqEmitido
void openReceivedCheques(TTab& tab, QWidget* parent);      // TFChqRecebido
void openBankQuery(TTab& tab, QWidget* parent);            // TFBancoMovConsulta
