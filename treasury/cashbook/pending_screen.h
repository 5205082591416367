#pragma once

#include "database/cash_period.h"
#include "ui/screen.h"

#include <optional>

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbNavigator;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TTab;

// "Cadastro de Pendências": expenses known but not yet paid. Settling an
// item (its "Data Baixa") moves it to the archive and, with the box ticked,
// writes the debit it becomes into the cash book.
class TFPendencia : public Screen {
    Q_OBJECT
public:
    explicit TFPendencia(TTab& tab, QWidget* parent = nullptr);
    ~TFPendencia() override;

    static QString caption();
    Dataset* items() const { return TbPend; }

    void ToolInsertClick();
    void ToolPostClick();
    void ToolCancelClick();
    void RbViewClick();
    void CbDesp1Click();
    void CbDesp2Enter();
    void CbDesp2Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void showCounter();

    TTab& tab_;
    std::optional<CashPeriod> period_;
    Dataset* TbPend;
    bool itemsOpenedHere_ = false;
    QList<Dataset*> opened_;

    DbLineEdit* EdDoc;
    DbDateEdit* EdData;
    DbLineEdit* EdHistorico;
    DbLineEdit* EdObs;
    DbAmountEdit* EdValor;
    DbLookupCombo* CbDesp1;
    DbLookupCombo* CbDesp2;
    DbLookupCombo* CbDepart;
    DbLookupCombo* CbCongreg;
    DbDateEdit* EdDataBaixa;
    QLineEdit* EdPeriodoIni;
    QLineEdit* EdPeriodoFim;
    QCheckBox* ChkLancar;
    QRadioButton* RbPendencias;
    QRadioButton* RbArquivo;
    DbGrid* GridPend;
    QLabel* LbCounter;
    DbNavigator* Navigator;
    QAction* ToolExit;
};

// "Caixa" / "Pendências" and its tool button.
void openPendingScreen(TTab& tab, QWidget* parent);
