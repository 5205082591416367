#pragma once

#include "ui/screen.h"

class Database;
class QLineEdit;
class QPushButton;

// After the identity questions: the user whose answers matched types a new
// password twice.
class TFNovaSenha : public Screen {
    Q_OBJECT
public:
    TFNovaSenha(Database& db, const QString& user, QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return EdtSenha; }
    QLineEdit* confirmEdit() const { return EdtConfirma; }

public slots:
    void BtnOkClick();

private:
    Database& db_;
    QString user_;
    QLineEdit* EdtSenha;
    QLineEdit* EdtConfirma;
    QPushButton* BtnOk;
    QPushButton* BtnCancelar;
};
