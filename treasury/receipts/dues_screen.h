#pragma once

#include "receipts/dues_rules.h"
#include "ui/screen.h"

#include <QList>

class DbAmountEdit;
class DbDateEdit;
class DbNavigator;
class LookupChoiceCombo;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QWidget;
class TTab;

// "Controle de Mensalidades": marks the donors who pay dues, generates their
// series, lists dues by period and state, confirms payments (posting each
// one's credit to the cash book with the due, in one posting), suspends
// dues and prints their receipts and list.
class TFMensalidade : public Screen {
    Q_OBJECT
public:
    // The screen keeps a reference to tab, which must therefore outlive it.
    explicit TFMensalidade(TTab& tab, QWidget* parent = nullptr);
    ~TFMensalidade() override;

    // "   Lançamentos   "
    void EdtLocalizarChange();
    void BtnVerTodosClick();
    void BtnSelecionarTodosClick();
    void BtnDesmarcarTodosClick();
    void BtnInverterClick();
    void BtnLancarParcelasClick();
    void updateLastDue();
    // "   Consulta e Baixa   "
    void ListarClick(dues::Listing listing);
    void BtnConfirmarClick();
    void BtnCancelarClick();
    void SuspenderClick();
    void BtnImpressaoListaClick();
    void BtnReciboTodosClick();
    void BtnReciboClick(bool twoCopies);

    // The reference stays valid as long as the screen, but its contents change with the next
    // listing, payment or closed list.
    const QList<dues::DueRow>& listed() const { return rows_; }
    bool isEditing() const { return editing_; }

protected:
    bool queryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSeriesPage();
    QWidget* buildListPage();
    void readDonors();
    QList<int> listedDonors() const;
    void closeList();
    void showCurrentDue();
    void startEditing();
    void stopEditing();
    std::optional<dues::DueRow> currentDue() const;

    TTab& tab_;
    QTabWidget* pages_ = nullptr;
    // series
    QLineEdit* search_ = nullptr;
    QTableWidget* donors_ = nullptr;
    QLabel* donorCount_ = nullptr;
    DbDateEdit* firstDue_ = nullptr;
    QSpinBox* count_ = nullptr;
    QLineEdit* lastDue_ = nullptr;
    DbAmountEdit* value_ = nullptr;
    LookupChoiceCombo* offering_ = nullptr;
    LookupChoiceCombo* department_ = nullptr;
    QCheckBox* onlyCurrent_ = nullptr;
    QPushButton* launch_ = nullptr;
    // listing and settlement
    QWidget* selection_ = nullptr;
    DbDateEdit* firstDate_ = nullptr;
    DbDateEdit* lastDate_ = nullptr;
    QCheckBox* everyDonor_ = nullptr;
    LookupChoiceCombo* donor_ = nullptr;
    QButtonGroup* listing_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QTableView* list_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* sum_ = nullptr;
    QLabel* donorName_ = nullptr;
    DbDateEdit* paidDate_ = nullptr;
    DbAmountEdit* dueValue_ = nullptr;
    DbAmountEdit* discount_ = nullptr;
    DbAmountEdit* surcharge_ = nullptr;
    DbAmountEdit* total_ = nullptr;
    LookupChoiceCombo* paymentForm_ = nullptr;
    QLabel* postedNote_ = nullptr;
    QLabel* editingNote_ = nullptr;
    QLabel* workPeriod_ = nullptr;
    QCheckBox* postToCash_ = nullptr;
    QCheckBox* printReceipt_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
    // Has the same order as model_, so a view row is also an index here.
    QList<dues::DueRow> rows_;
    // Empty while no list is open; otherwise the listing to repeat after a payment or suspension.
    std::optional<dues::Listing> lastListing_;
    bool editing_ = false;
    // Set while code fills widgets, so that change handlers neither save marks nor start an edit.
    bool showing_ = false;
};
