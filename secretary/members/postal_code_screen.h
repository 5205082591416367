#pragma once

#include "register/register_screen.h"

#include <QPointer>

class DbMaskEdit;
class QPushButton;
class QRadioButton;
class RecordSearch;
class TTab;

// "Código Postal": the streets with their postal code, neighbourhood and
// city, and the street finder of the member and visitor registers.
class TFCeps : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFCeps(TTab& tab, QWidget* parent = nullptr);

    // The member register opened this screen for a member being added or
    // changed: "Transferir Dados" copies the current street into it. The
    // button shows only while that member is being edited.
    void offerMemberTransfer(Dataset* member);
    // The visitor register opened this screen for a visitor being edited:
    // its "Transferir Dados" copies the current street into that visitor
    // and closes the screen.
    void offerVisitorTransfer(Dataset* visitor);

    DbMaskEdit* EdtCep;
    QRadioButton* RbOrdemCep;
    QRadioButton* RbOrdemNome;
    RecordSearch* CmbLocalizar;
    QPushButton* BtnCorreios;
    QPushButton* BtnTransferir;
    QPushButton* BtnTransferirVisita;

    void RgOrdemClick();
    void BtnCorreiosClick();
    void BtnTransferirClick();
    void BtnTransferirVisitaClick();

protected:
    bool event(QEvent* event) override;

private:
    void updateTransfer();

    TTab& tab_;
    QPointer<Dataset> member_;
    QPointer<Dataset> visitor_;
};
