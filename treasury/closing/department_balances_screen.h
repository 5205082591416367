#pragma once

#include "database/cash_period.h"
#include "ui/screen.h"

#include <QList>

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbNavigator;
class QAction;
class QComboBox;
class QLineEdit;
class TTab;

// "Saldo dos Departamentos": the department balances of a period (the open
// one when the screen opens, any period the cash book has had on choosing
// it), their totals, and the printed report.
class TFSaldoDep : public Screen {
    Q_OBJECT
public:
    explicit TFSaldoDep(TTab& tab, QWidget* parent = nullptr);

    QComboBox* CbPeriodo;
    QLineEdit* EdMes;
    DbDateEdit* EdDataIni;
    DbDateEdit* EdDataFim;
    DbGrid* GridSaldoDep;
    DbNavigator* Navigator;
    DbAmountEdit* EdTotSaldoIni;
    DbAmountEdit* EdTotEntradas;
    DbAmountEdit* EdTotSaidas;
    DbAmountEdit* EdTotTransf;
    DbAmountEdit* EdTotSaldoFinal;
    QAction* ToolPrint;
    QAction* ToolExit;
    Dataset* QrySaldoDep;

private:
    void FormCreate();
    void CbPeriodoChange(int index);
    void ToolPrintClick();

    TTab& tab_;
    QList<CashPeriod> periods_;
    CashPeriod shown_;
};
