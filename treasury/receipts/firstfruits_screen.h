#pragma once

#include "query/date_range.h"
#include "ui/screen.h"

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbNavigator;
class LookupChoiceCombo;
class MonthYearPicker;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TTab;
enum class FirstfruitsLayout;

// "Primícias": the firstfruits offerings, apart from the cash book — a
// donor, a date, an amount — listed and printed by month, by year or for
// any period, optionally of one donor. The period listed also bounds the
// dates that may be saved.
class TFPrimicias : public Screen {
    Q_OBJECT
public:
    explicit TFPrimicias(TTab& tab, QWidget* parent = nullptr);
    ~TFPrimicias() override;

    static QString caption();
    Dataset* rows() const { return QryPrimicias; }
    DateRange period() const { return period_; }

    void ToolInsertClick();
    void ToolDeleteClick();
    void ToolCancelClick();
    bool ToolPostClick();
    void BtnNovoCadastroClick();
    void ToolReportClick(FirstfruitsLayout layout);
    void CbMesChange();
    void BtnPeriodoClick();
    void EdDataFinalExit();
    void ChkAutoDataClick();
    void LbNomeClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listPeriod(const DateRange& period, const QVariant& donor, const QString& information);
    void showTotals();

    TTab& tab_;
    DateRange period_;
    SqlCondition listed_;
    QString information_;
    bool donorsOpenedHere_ = false;

    Dataset* QryPrimicias;
    DbLineEdit* EdCod;
    DbLookupCombo* CbNome;
    DbDateEdit* EdData;
    QCheckBox* ChkAutoData;
    DbAmountEdit* EdValor;
    DbGrid* GridPrimicias;
    DbNavigator* Navigator;
    QLabel* LbCounter;
    QLabel* LbInfo;
    MonthYearPicker* CbMes;
    DbDateEdit* EdDataInicial;
    DbDateEdit* EdDataFinal;
    LookupChoiceCombo* CbDoador;
    QPushButton* BtnPeriodo;
    QLabel* LbTotal;
    QAction* ToolInsert;
    QAction* ToolDelete;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolReport;
    QAction* ToolExit;
    QPushButton* BtnNovoCadastro;
};

// The main window's tool button "Primícias".
void openFirstfruitsScreen(TTab& tab, QWidget* parent);
