#pragma once

#include "receipts/donor_receipts.h"
#include "report/church_identity.h"
#include "ui/screen.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

class DbDateEdit;
class PrintableDocument;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class TTab;

// "Recibo de Dadores / Dizimístas": the donors who gave in a period with
// their credits, the two messages of the receipts, and the receipts printed
// two by two ("Via Caixa") or one by one, for one donor or all; and each
// donor's statement of a whole year ("Informe Anual").
class TFReciboDad : public Screen {
    Q_OBJECT
public:
    explicit TFReciboDad(TTab& tab, QWidget* parent = nullptr);
    ~TFReciboDad() override;

    void CbMesChange();
    void EdAnoChange();
    void BtnPesquisarClick();
    void BtnImprimir1Click();
    void BtnImprimir2Click();
    void BtnInformeAnualClick();
    void BtnEnviarEmailClick();
    void BtnEnviarInformeEmailClick();
    void BtnSalvarMensagensClick();
    void BtnCancelarMensagensClick();

    const QList<donorreceipts::Receipt>& listed() const { return receipts_; }
    void selectDonorRow(int row);

private:
    QList<donorreceipts::Receipt> chosenReceipts(bool all) const;
    std::optional<int> annualDonor();
    using DonorDocument = std::function<std::unique_ptr<PrintableDocument>(
        int index, const ChurchIdentity& church, const QString& treasurer, const QDate& today)>;
    void sendToDonors(const QString& kind, const QString& fileName,
                      const QList<QPair<int, QString>>& donors, const DonorDocument& make);
    void print(bool twoCopies, bool all);
    void showCredits();
    int currentRow() const;

    TTab& tab_;
    QSpinBox* year_ = nullptr;
    QComboBox* month_ = nullptr;
    DbDateEdit* first_ = nullptr;
    DbDateEdit* last_ = nullptr;
    QStandardItemModel* donors_ = nullptr;
    QTableView* donorView_ = nullptr;
    QStandardItemModel* credits_ = nullptr;
    QPlainTextEdit* general_ = nullptr;
    QPlainTextEdit* birthday_ = nullptr;
    QCheckBox* all1_ = nullptr;
    QCheckBox* all2_ = nullptr;
    QCheckBox* allAnnual_ = nullptr;
    QList<donorreceipts::Receipt> receipts_;
};
