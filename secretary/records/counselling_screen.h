#pragma once

#include "records/counselling_rules.h"

#include "register/register_screen.h"

#include <optional>

class DbLookupCombo;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TTab;

// "Aconselhamento Pastoral": a pastor's private record of his counselling
// consultations. Nothing is shown until a pastor has entered with his
// password; every list and every save is bound to his member number, and the
// records are hidden again when the workstation is locked.
class TFAconselhamento : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFAconselhamento(TTab& tab, QWidget* parent = nullptr);

    Dataset* consultations() const { return consultations_; }
    const std::optional<CounsellingPastor>& pastor() const { return pastor_; }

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

    void BtnEntrarClick();
    // Said beside the entry: who may enter.
    static QString accessNote();
    void CmbMembroChange(const QVariant& registro);
    void FiltroChange();
    // Hides the records and forgets who entered.
    void lockRecords();

    // The clock of the lock-out (tests move it).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    void reread(const QVariant& member);

    TTab& tab_;
    Dataset* consultations_;
    CounsellingGate gate_;
    std::optional<CounsellingPastor> pastor_;
    QVariant member_;  // the member last chosen in "Membro"
};
