#pragma once

#include "payables/classification_choices.h"
#include "ui/screen.h"

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbNavigator;
class QAction;
class QLabel;
class QLineEdit;
class QSpinBox;
class TTab;
struct PayableEntry;

// "Lançamentos de Pagamentos :: Parcelas": a series of 1 to 24 monthly
// instalments of the same value, written in one step.
class TFPgtoPcs : public Screen {
    Q_OBJECT
public:
    explicit TFPgtoPcs(TTab& tab, QWidget* parent = nullptr);
    static QString caption();

    bool FormCreate();
    void ToolLancarClick();
    void ToolLimparClick();
    void EdFornecedorChange();
    void showTotal();
    int changeCount() const { return changes_; }

protected:
    bool queryClose() override;

private:
    PayableEntry entry() const;
    void focusFieldOf(const QString& field);
    void countChange() { ++changes_; }
    void showCounter();

    // Held by reference, so the TTab must outlive the screen.
    TTab& tab_;
    ClassificationChoices* choices_;
    // Unpaid Pgto rows, narrowed to one supplier while a name is typed.
    Dataset* Pgto;
    QSpinBox* SpinParcelas;
    DbAmountEdit* EdValor;
    QLineEdit* EdTotal;
    QLineEdit* EdDoc;
    QLineEdit* EdFornecedor;
    QLineEdit* EdObs;
    DbDateEdit* EdDataReg;
    DbDateEdit* EdDataVcto;
    DbGrid* GridPgto;
    DbNavigator* NavPgto;
    QLabel* LbParcelas;
    QAction* ToolLimpar;
    QAction* ToolLancar;
    QAction* ToolExit;
    // Edits since opening or the last ToolLimparClick; more than 3 make queryClose ask.
    int changes_ = 0;
};

void openPayableSeriesScreen(TTab& tab, QWidget* parent);
