#pragma once

#include "data/money.h"
#include "database/cash_period.h"
#include "ui/screen.h"

#include <optional>

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class QAction;
class QLineEdit;
class TTab;

// "Transferência Entre Departamentos": moves money from one department's
// balance to another's in the open period. Each department's balance and
// its forecast after the transfer are shown beside it; a saved transfer is
// in the balances at once and leaves the entry for the period's list.
class TFDepTransf : public Screen {
    Q_OBJECT
public:
    explicit TFDepTransf(TTab& tab, QWidget* parent = nullptr);
    ~TFDepTransf() override;

    QAction* ToolInsert;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolPrint;
    QAction* ToolExit;
    DbLineEdit* EdCod;
    DbDateEdit* EdData;
    DbLookupCombo* CbDepDebi;
    QLineEdit* EdCdDepDebi;
    DbLookupCombo* CbDepCred;
    QLineEdit* EdCdDepCred;
    DbLineEdit* EdMotivo;
    DbAmountEdit* EdValor;
    QLineEdit* EdSaldoDebi;
    QLineEdit* EdPrevDebi;
    QLineEdit* EdSaldoCred;
    QLineEdit* EdPrevCred;
    DbDateEdit* EdPerIni;
    DbDateEdit* EdPerFim;
    DbGrid* GridTransf;
    DbGrid* GridSaldo;

    Dataset* TbDepTrans;
    Dataset* QryDepTrans;
    Dataset* QrySaldoDep;
    // What "Departamento para Débito" offers.
    Dataset* QryDoadores;

protected:
    // "Sim" to the closing question saves the transfer being entered: a
    // refusal shows its message and the screen stays open either way.
    bool queryClose() override;

private:
    void FormCreate();
    void ToolInsertClick();
    void ToolCancelClick();
    bool ToolPostClick();
    void TbDepTransValueChanged(int field);
    void showAmounts();
    void resetAmounts();

    TTab& tab_;
    std::optional<CashPeriod> period_;
    bool openedDepart_ = false;
    // The balances shown, read when a department is chosen.
    Money saldoDebi_;
    Money saldoCred_;
};
