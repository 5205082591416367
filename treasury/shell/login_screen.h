#pragma once

#include "shell/login_rules.h"
#include "shell/session.h"
#include "ui/screen.h"

class TTab;
class ClickLabel;
class DbDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the church, a greeting, user name and password. It is
// left only through its buttons: a login, "&Sair", or the fifth press of
// "OK". A forgotten password is replaced after three identity answers.
class TFAcesso : public Screen {
    Q_OBJECT
public:
    explicit TFAcesso(TTab& tab, QWidget* parent = nullptr);

    bool loggedIn() const { return session_.loggedIn(); }
    const Session& session() const { return session_; }

    QLineEdit* userEdit() const { return EdtUsuario; }
    QLineEdit* passwordEdit() const { return EdtSenha; }

public slots:
    void BtnOkClick();
    void BtnSairClick();
    void LblEsqueceuClick();
    void BtnLembrarOkClick();
    void BtnLembrarSairClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormActivate();
    void leave(bool loggedIn);
    void refuse(const QString& message, QWidget* focus, const QString& title = QString());
    void placeRecoveryPanel();

    TTab& tab_;
    LoginRules rules_;
    Session session_;
    bool leaving_ = false;

    QLabel* LblSaudacao;
    QLineEdit* EdtUsuario;
    QLineEdit* EdtSenha;
    QPushButton* BtnOk;
    QPushButton* BtnSair;
    ClickLabel* LblEsqueceu;
    QFrame* PnlLembrar;
    QLineEdit* EdtDocumento;
    DbDateEdit* EdtDataNasc;
    QLineEdit* EdtNomeMae;
    QPushButton* BtnLembrarOk;
    QPushButton* BtnLembrarSair;
};
