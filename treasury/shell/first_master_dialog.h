#pragma once

#include "ui/screen.h"

class ChurchIdentityBox;
class Database;
class QLineEdit;
class QPushButton;

// The first start of a database without users: the church's identification
// and the master user's name and password, with the checks of the user
// administration; both are saved together.
class TFMasterInicial : public Screen {
    Q_OBJECT
public:
    explicit TFMasterInicial(Database& db, QWidget* parent = nullptr);

    ChurchIdentityBox* churchBox() const { return church_; }
    QPushButton* okButton() const { return BtnOk; }

    QLineEdit* userEdit() const { return EdtUsuario; }
    QLineEdit* passwordEdit() const { return EdtSenha; }
    QLineEdit* confirmEdit() const { return EdtConfirma; }

public slots:
    void BtnOkClick();

private:
    Database& db_;
    ChurchIdentityBox* church_;
    QLineEdit* EdtUsuario;
    QLineEdit* EdtSenha;
    QLineEdit* EdtConfirma;
    QPushButton* BtnOk;
    QPushButton* BtnSair;
};
