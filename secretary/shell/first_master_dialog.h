#pragma once

#include "ui/screen.h"

class QLineEdit;
class QPushButton;

// The first start of a database without users: the person setting the
// system up types the master user (name, full name, password twice). The
// program has no built-in account.
class TFPrimeiroAcesso : public Screen {
    Q_OBJECT
public:
    explicit TFPrimeiroAcesso(QWidget* parent = nullptr);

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
    QLineEdit* EdtUsuario;
    QLineEdit* EdtNome;
    QLineEdit* EdtSenha;
    QLineEdit* EdtConfirma;
    QPushButton* BtnOk;
    QPushButton* BtnCancelar;
};
