#pragma once

#include "bank/bank_month.h"
#include "ui/screen.h"

#include <optional>

class AccountPicker;
class Dataset;
class DbGrid;
class QLineEdit;
class QPushButton;
class TTab;

// "Novo Período Bancário": closes the chosen account's open bank period and
// opens the next one, carrying the balance.
class TFBancoNovoMes : public Screen {
    Q_OBJECT
public:
    explicit TFBancoNovoMes(TTab& tab, QWidget* parent = nullptr);

    void CbNomeChange(int account);
    void BtnConfirmarClick();

    AccountPicker* Conta;
    QLineEdit* EdDataIni;
    QLineEdit* EdDataFim;
    QLineEdit* EdSaldoAnterior;
    QLineEdit* EdCreditos;
    QLineEdit* EdDebitos;
    QLineEdit* EdSaldoAtual;
    QPushButton* BtnConfirmar;

private:
    void show(const std::optional<BankMonth::Summary>& summary);

    TTab& tab_;
    std::optional<BankMonth::Summary> summary_;
};

// "Banco: Voltar Mês": reopens a closed bank period of the chosen account
// with every later one, so they can be closed again.
class TFBancoVoltarMes : public Screen {
    Q_OBJECT
public:
    explicit TFBancoVoltarMes(TTab& tab, QWidget* parent = nullptr);

    void CbContaChange(int account);
    void GridMesesScroll();
    void BtnVoltarClick();

    AccountPicker* Conta;
    Dataset* TbBanFech;       // the account's closed periods
    Dataset* TbPeriodosBanc;  // all its periods
    Dataset* TbBanMov;        // closed movements from the selected period on
    DbGrid* GridMeses;
    DbGrid* GridPeriodos;
    DbGrid* GridLancamentos;
    QPushButton* BtnVoltar;

private:
    void reread();

    TTab& tab_;
};
