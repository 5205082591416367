#pragma once

#include "bank/bank_period.h"
#include "ui/screen.h"

#include <optional>

class AccountPicker;
class Dataset;
class DbGrid;
class DbLookupCombo;
class DbNavigator;
class QLabel;
class QLineEdit;
class QPushButton;
class TTab;

// "Consulta : Movimento Conta Bancária": one account's movements in one of
// its bank periods, with their running balances once the month is closed,
// and the "Movimento Bancário" report.
class TFBancoMovConsulta : public Screen {
    Q_OBJECT
public:
    explicit TFBancoMovConsulta(TTab& tab, QWidget* parent = nullptr);

    void CbNomeChange(int account);
    void CbPeriodoChange();
    void BtnPesquisaClick();
    void BtnImprimirClick();

    static QString chooseAccountText();
    static QString choosePeriodText();
    static QString monthOpenText();

    AccountPicker* Conta;
    DbLookupCombo* CbPeriodo;
    QLineEdit* EdDataIni;
    QLineEdit* EdDataFim;
    QLineEdit* EdSaldoIni;
    QLineEdit* EdCreditos;
    QLineEdit* EdDebitos;
    QLineEdit* EdSaldoFim;
    QPushButton* BtnPesquisa;
    QPushButton* BtnImprimir;
    QLabel* LbContador;
    QLabel* LbInformacao;
    DbGrid* GridMov;
    DbNavigator* NavMov;
    Dataset* QryCalendario;  // the treasury calendar, for the periods' first days
    Dataset* QryPeriodo;
    Dataset* QryMov;

private:
    void clearMovements();

    TTab& tab_;
    std::optional<BankPeriod> period_;
};
