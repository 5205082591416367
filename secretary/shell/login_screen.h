#pragma once

#include "host/login_rules.h"
#include "ui/screen.h"

#include <QTime>
#include <functional>
#include <optional>

struct MakerAddresses;
class ClickLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class TTab;

// The start-up login: the church, a greeting by the hour, user name and
// password. It has no close box and is left only through its buttons: a
// right name and password ("&Ok"), or "&Sair", after which the caller ends
// the program.
class TFLogin : public Screen {
    Q_OBJECT
public:
    TFLogin(TTab& tab, const MakerAddresses& maker, QWidget* parent = nullptr);

    bool loggedIn() const { return user_.has_value(); }
    const std::optional<LoginUser>& user() const { return user_; }

    QLineEdit* userEdit() const { return EdtUsuario; }
    QLineEdit* passwordEdit() const { return EdtSenha; }
    QString greeting() const;
    // The time of day for the greeting; tests put a fixed hour here.
    std::function<QTime()> now = [] { return QTime::currentTime(); };

public slots:
    void BtnOkClick();
    void BtnSairClick();
    void FormActivate();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void leave(bool accepted);

    TTab& tab_;
    std::optional<LoginUser> user_;
    bool leaving_ = false;

    QLabel* LblSaudacao;
    QLineEdit* EdtUsuario;
    QLineEdit* EdtSenha;
    QPushButton* BtnOk;
    QPushButton* BtnSair;
};
