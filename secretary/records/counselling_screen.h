#pragma once

#include "records/counselling_rules.h"

#include "register/register_screen.h"

#include <optional>

class DbLookupCombo;
class SealedLineEdit;
class SealedMemo;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TTab;

// "Aconselhamento Pastoral": a pastor's private record of his counselling
// consultations. Nothing is shown until a pastor has entered with his
// password; every list and every save is bound to his user account, the
// subject and account of each consultation are kept sealed under his key,
// and the records, with the key, are forgotten again when the screen closes
// or the workstation is locked.
class TFAconselhamento : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFAconselhamento(TTab& tab, QWidget* parent = nullptr);

    Dataset* consultations() const { return consultations_; }
    const std::optional<CounsellingPastor>& pastor() const { return pastor_; }
    // Whether the key that opens the records is held in memory.
    bool holdsKey() const { return !key_.isEmpty(); }

    QWidget* PnAcesso;
    QLineEdit* EdUsuario;
    QLineEdit* EdSenha;
    QPushButton* BtnEntrar;
    QWidget* PnRegistros;
    QLabel* LbPastor;
    DbLookupCombo* CmbMembro;
    QLabel* LbMembro;
    QRadioButton* RbEsteMembro;
    QRadioButton* RbTodosMembros;
    SealedLineEdit* EdDescricao;
    SealedMemo* EdHistorico;

    void BtnEntrarClick();
    // Said beside the entry: who may enter.
    static QString accessNote();
    void CmbMembroChange(const QVariant& registro);
    void FiltroChange();
    // Hides the records, forgets who entered and wipes the key.
    void lockRecords();

private:
    void reread(const QVariant& member);

    TTab& tab_;
    Dataset* consultations_;
    std::optional<CounsellingPastor> pastor_;
    SecretKey key_;
    QVariant member_;  // the member last chosen in "Membro"
};
