#pragma once

#include "cashbook/entry_screen.h"

class CreditData;
class TTab;

// "Cadastro de Créditos ( + )": the treasurer records the money received,
// which waits for "Confirmar Lançamentos" to reach the departments' balances.
class TFCredito : public EntryScreen {
    Q_OBJECT
public:
    explicit TFCredito(TTab& tab, QWidget* parent = nullptr);

    CreditData& credits() const;
    static QString caption();

    void EdCdDoadorExit();
    void EdCdOfertaExit();
    void EdCdDepartExit();
    void CbDoadorClick(const QVariant& donor);
    void LbNomeClick();
    void LbOfertaClick();
    void LbDepartClick();
    void LbFormaClick();

protected:
    QList<QWidget*> tabOrder() const override;
    QWidget* firstField() const override;
    QWidget* controlFor(const QString& field) const override;
    Notice noWaitingNotice() const override;
    void previewWaitingList() override;

private:
    DbLineEdit* EdCdDoador;
    DbLookupCombo* CbDoador;
    DbLineEdit* EdCdOferta;
    DbLookupCombo* CbOferta;
    DbLineEdit* EdCdDepart;
    DbLookupCombo* CbDepart;
    DbLookupCombo* CbCongreg;
    DbLookupCombo* CbMinisterio;
    DbAmountEdit* EdCredito;
};

// "Caixa" / "Créditos" and the tool button "Entradas".
void openCreditScreen(TTab& tab, QWidget* parent);
