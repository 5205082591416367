#pragma once

#include "closing/cash_statement.h"
#include "closing/cash_statement_reports.h"
#include "ui/screen.h"

#include <QPointer>

#include <optional>

class CashPeriodPicker;
class LookupChoiceCombo;
class QCheckBox;
class QChartView;
class QLabel;
class QProgressBar;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QHBoxLayout;
class QVBoxLayout;
class TTab;

// "Resumo Fechamento de Caixa": the cash statement of any period, open or
// closed — its credits, its debits and the combined list with the running
// balance — narrowed to a donor or a congregation, printed in six forms and
// sent to a spreadsheet. Nothing is written to the database.
class TFReFechaCx : public Screen {
    Q_OBJECT
public:
    explicit TFReFechaCx(TTab& tab, QWidget* parent = nullptr);
    ~TFReFechaCx() override;

    // Handlers, named after their buttons.
    void BtnListarClick();
    void BtnListaSemNomeClick();
    void BtnDoadorLimparClick();
    void BtnCongregLimparClick();
    void DoadorChange();
    void CongregChange();
    void PrintClick(cashstatement::Form form);
    void ExportClick(int list);  // 0 credits, 1 debits, 2 combined

    // What the last listing holds (tests read it).
    const std::optional<cashstatement::Statement>& statement() const { return statement_; }

private:
    void list(cashstatement::Names names);
    void showStatement();
    void clearLists();
    void updateCharts();
    QWidget* listPage(QTableView*& view, QStandardItemModel*& model, const QStringList& captions,
                      int list);

    TTab& tab_;
    CashPeriodPicker* periods_ = nullptr;
    LookupChoiceCombo* donor_ = nullptr;
    LookupChoiceCombo* congregation_ = nullptr;
    QLabel* periodLabel_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QStandardItemModel* credits_ = nullptr;
    QStandardItemModel* debits_ = nullptr;
    QStandardItemModel* general_ = nullptr;
    QTableView* creditView_ = nullptr;
    QTableView* debitView_ = nullptr;
    QTableView* generalView_ = nullptr;
    QHBoxLayout* chartArea_ = nullptr;
    QPointer<QChartView> balanceChart_;
    QPointer<QChartView> departmentChart_;
    QCheckBox* printChart_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::optional<cashstatement::Statement> statement_;
};
