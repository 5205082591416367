#pragma once

#include "ui/screen.h"

class ChurchIdentityBox;
class QLineEdit;
class QPushButton;
class Database;

// The first start of a database without users: the person setting the
// system up types the church's identification and the master user (name,
// full name, password twice); both are saved together. The program has no
// built-in account.
class TFPrimeiroAcesso : public Screen {
    Q_OBJECT
public:
    explicit TFPrimeiroAcesso(Database& db, QWidget* parent = nullptr);

    ChurchIdentityBox* churchBox() const { return church_; }
    QLineEdit* userEdit() const { return EdtUsuario; }
    QLineEdit* nameEdit() const { return EdtNome; }
    QLineEdit* passwordEdit() const { return EdtSenha; }
    QLineEdit* confirmEdit() const { return EdtConfirma; }
    QPushButton* okButton() const { return BtnOk; }
    QPushButton* cancelButton() const { return BtnCancelar; }

    static QString mismatchMessage();

public slots:
    void BtnOkClick();

private:
    Database& db_;
    ChurchIdentityBox* church_;
    QLineEdit* EdtUsuario;
    QLineEdit* EdtNome;
    QLineEdit* EdtSenha;
    QLineEdit* EdtConfirma;
    QPushButton* BtnOk;
    QPushButton* BtnCancelar;
};
