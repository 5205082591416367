#pragma once

#include "ui/screen.h"

class QLineEdit;
class QPushButton;

// The first start of a database without users: the master user's name and
// password, with the checks of the user administration.
class TFMasterInicial : public Screen {
    Q_OBJECT
public:
    explicit TFMasterInicial(QWidget* parent = nullptr);

    QLineEdit* userEdit() const { return EdtUsuario; }
    QLineEdit* passwordEdit() const { return EdtSenha; }
    QLineEdit* confirmEdit() const { return EdtConfirma; }

public slots:
    void BtnOkClick();

private:
    QLineEdit* EdtUsuario;
    QLineEdit* EdtSenha;
    QLineEdit* EdtConfirma;
    QPushButton* BtnOk;
    QPushButton* BtnSair;
};
