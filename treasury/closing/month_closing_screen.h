#pragma once

#include "closing/month_closing.h"
#include "ui/screen.h"

#include <optional>

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class QPushButton;
class TTab;

// "Caixa - Novo Mês": the open period's summary and department balances,
// and "Iniciar Novo Mês", which closes it and opens the next one. It closes
// one month per opening of the screen.
class TFFechaMes : public Screen {
    Q_OBJECT
public:
    explicit TFFechaMes(TTab& tab, QWidget* parent = nullptr);

    DbDateEdit* EdDataIni;
    DbDateEdit* EdDataFim;
    DbAmountEdit* EdSaldoAnterior;
    DbAmountEdit* EdCreditos;
    DbAmountEdit* EdDebitos;
    DbAmountEdit* EdSaldoAtual;
    DbGrid* GridDepSal;
    QPushButton* BtnNovoMes;
    Dataset* QryDepSal;

private:
    void FormCreate();
    void BtnNovoMesClick();

    TTab& tab_;
    std::optional<MonthClosing::Summary> summary_;
};
