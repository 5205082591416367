#pragma once

#include "closing/monthly_analytic.h"
#include "ui/screen.h"

#include <QPointer>

#include <optional>

class LookupChoiceCombo;
class QCheckBox;
class QChartView;
class QLabel;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QVBoxLayout;
class TTab;

// "Analítico Mensal de Ofertas": each donor's giving per month of a year for
// the offerings ticked, in one congregation or all, with the monthly totals,
// printed in landscape and sent to a spreadsheet. The offerings ticked are
// this screen's own: another workstation's choice never changes them.
class TFAnaliticMensal : public Screen {
    Q_OBJECT
public:
    explicit TFAnaliticMensal(TTab& tab, QWidget* parent = nullptr);
    ~TFAnaliticMensal() override;

    void BtnListarClick();
    void BtnAtualizarClick();
    void BtnImprimirClick();
    void BtnExportarClick();

    // Ticks an offering on the list (by its code); tests and the screen use it.
    void setOfferingTicked(int cod, bool ticked);
    const std::optional<monthlyanalytic::Table>& table() const { return table_; }

private:
    void showTable();

    TTab& tab_;
    QTabWidget* pages_ = nullptr;
    QSpinBox* year_ = nullptr;
    QTableWidget* offerings_ = nullptr;
    LookupChoiceCombo* congregation_ = nullptr;
    QCheckBox* all_ = nullptr;
    QLabel* caption_ = nullptr;
    QStandardItemModel* result_ = nullptr;
    QTableView* resultView_ = nullptr;
    QVBoxLayout* chartArea_ = nullptr;
    QPointer<QChartView> chart_;
    QCheckBox* printChart_ = nullptr;
    std::optional<monthlyanalytic::Table> table_;
};
