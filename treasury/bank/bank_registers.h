#pragma once

#include "register/register_screen.h"

class Dataset;
class DbDateEdit;
class DbGrid;
class DbNavigator;
class QGroupBox;
class QPushButton;
class TTab;

// "Cadastro de Bancos" — BanNome (shared TbBanNome).
class TFBancoNome : public RegisterScreen {
    Q_OBJECT
public:
    TFBancoNome(TTab& tab, QWidget* parent = nullptr);
};

// "Histórico Bancário" — BanHist (shared TbBanHist): each history offered on
// the credit screen, the debit screen, both or neither.
class TFBancoHisto : public RegisterScreen {
    Q_OBJECT
public:
    TFBancoHisto(TTab& tab, QWidget* parent = nullptr);
};

// "Administração de Contas Bancárias" — BanAgen (own object). A new account
// starts its bank records in the treasury month chosen in the start panel;
// saving it writes its first bank period in the same transaction.
class TFBancoAgencia : public RegisterScreen {
    Q_OBJECT
public:
    TFBancoAgencia(TTab& tab, QWidget* parent = nullptr);

    Dataset* TbBanAgen;
    Dataset* TbPeriodo;  // the start panel's treasury months
    QGroupBox* PanelIniciar;
    DbGrid* GridPeriodo;
    DbNavigator* NavPeriodo;
    DbDateEdit* EdDataIni;
    QPushButton* BtnConfirmar;

    void BtnConfirmarClick();

private:
    void showStartPanel();
    TTab& tab_;
};
