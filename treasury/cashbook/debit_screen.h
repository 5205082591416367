#pragma once

#include "cashbook/entry_screen.h"

class DebitData;
class QPushButton;
class VoucherPanel;
class TTab;

// "Cadastro de Débitos ( - )": the money paid out of the cash, with the
// scanned voucher of each payment.
class TFDebito : public EntryScreen {
    Q_OBJECT
public:
    explicit TFDebito(TTab& tab, QWidget* parent = nullptr);

    DebitData& debits() const;
    static QString caption();

    void EdCdDepartExit();
    void CbDesp1Click();
    void CbDesp2Enter();
    void CbDesp2Exit();
    void LbCongregClick();
    void LbDepartClick();
    void LbDespesaClick();
    void LbFormaClick();

protected:
    QList<QWidget*> tabOrder() const override;
    QWidget* firstField() const override;
    QWidget* controlFor(const QString& field) const override;
    Notice noWaitingNotice() const override;
    void previewWaitingList() override;
    bool skippedByTab(QWidget* control) const override;
    // A debit is saved from the field being typed: its date is checked
    // against today only on leaving the date edit.
    bool leavesTheFieldBeforeSaving() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DbLookupCombo* CbCongreg;
    DbLineEdit* EdCdDepart;
    DbLookupCombo* CbDepart;
    DbLookupCombo* CbDesp1;
    DbLookupCombo* CbDesp2;
    DbLineEdit* EdHistorico;
    DbAmountEdit* EdDebito;
    VoucherPanel* Voucher;
};

// "Caixa" / "Débitos" and the tool button "Saídas".
void openDebitScreen(TTab& tab, QWidget* parent);
