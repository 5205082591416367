#pragma once

#include "bank/bank_movements.h"
#include "bank/bank_period.h"
#include "ui/screen.h"

#include <optional>

class AccountPicker;
class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbNavigator;
class QAction;
class QCheckBox;
class QLineEdit;
class TTab;

// The bank movement screen of one kind: the account's open bank period, its
// totals and balance, and the account's open movements of that kind, which
// the user adds, corrects, removes, prints and imports from a statement.
// TFBancoMovCre and TFBancoMovDeb declare it for credits and for debits.
class BankMovementScreen : public Screen {
    Q_OBJECT
public:
    BankMovementScreen(TTab& tab, const MovementKind& kind, QWidget* parent);

    const MovementKind& kind() const { return kind_; }
    const std::optional<BankPeriod>& period() const { return period_; }

    void CbContaChange(int account);
    void ToolInsertClick();
    bool ToolPostClick();
    void ToolCancelClick();
    void ToolDeleteClick();
    void ToolPrintClick();
    void ToolImportClick();
    void LbHistoricoClick();

    AccountPicker* Conta;
    QLineEdit* EdMes;
    QLineEdit* EdDataIni;
    QLineEdit* EdDataFim;
    QLineEdit* EdSaldoAnterior;
    QLineEdit* EdCredito;
    QLineEdit* EdDebito;
    QLineEdit* EdSaldo;
    DbDateEdit* EdData;
    DbLookupCombo* CbHistorico;
    DbLineEdit* EdDoc;
    DbLineEdit* EdObs;
    DbAmountEdit* EdValor;
    QCheckBox* ChkData;
    DbGrid* GridMov;
    DbNavigator* NavMov;
    QAction* ToolInsert;
    QAction* ToolDelete;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolPrint;
    QAction* ToolImport;
    QAction* ToolExit;

    Dataset* TbBanMov;
    Dataset* TbBanHist;

private:
    void showPeriod();
    void showTotals();
    void clearPeriod();

    TTab& tab_;
    const MovementKind& kind_;
    std::optional<BankPeriod> period_;
};

// "Movimento Bancário >>> Créditos"
class TFBancoMovCre : public BankMovementScreen {
    Q_OBJECT
public:
    explicit TFBancoMovCre(TTab& tab, QWidget* parent = nullptr);
};

// "Movimento Bancário >>> Débitos"
class TFBancoMovDeb : public BankMovementScreen {
    Q_OBJECT
public:
    explicit TFBancoMovDeb(TTab& tab, QWidget* parent = nullptr);
};
