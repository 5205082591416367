/*
 * Asks a named user for a new password twice and stores it. The constructor builds the form and
 * wires the two buttons; OK then checks the password rules, the match between the two fields and
 * the write to the database, in that order. A step that fails shows its message and leaves the
 * screen open for another try, so the screen is accepted only once the write has gone through.
 */
#include "shell/new_password_dialog.h"

#include "data/database.h"
#include "data/db_error.h"
#include "shell/login_rules.h"
#include "shell/user_rules.h"
#include "ui/password_edit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFNovaSenha::TFNovaSenha(Database& db, const QString& user, QWidget* parent)
    : Screen(parent), db_(db), user_(user) {
    setObjectName(QStringLiteral("FNovaSenha"));
    setWindowTitle(QStringLiteral("Nova Senha"));
    auto* layout = new QVBoxLayout(this);
    // The label text carries a bold tag, so the name is escaped first; a name with an angle
    // bracket in it would otherwise be read as markup.
    auto* who = new QLabel(QStringLiteral("Usuário: <b>%1</b>").arg(user.toHtmlEscaped()), this);
    who->setObjectName(QStringLiteral("LblUsuario"));
    layout->addWidget(who);

    auto* form = new QFormLayout;
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    makePasswordEdit(EdtSenha);
    EdtConfirma = new QLineEdit(this);
    EdtConfirma->setObjectName(QStringLiteral("EdtConfirma"));
    makePasswordEdit(EdtConfirma);
    form->addRow(QStringLiteral("Nova Senha"), EdtSenha);
    form->addRow(QStringLiteral("Confirme a Senha"), EdtConfirma);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    BtnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnCancelar = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    layout->addWidget(buttons);
    connect(BtnOk, &QPushButton::clicked, this, &TFNovaSenha::BtnOkClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFNovaSenha::close);
}

void TFNovaSenha::BtnOkClick() {
    const QString password = EdtSenha->text();
    try {
        UserRules::checkNewPassword(password, UserField::Password);
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QString(), this);
        EdtSenha->setFocus();
        return;
    }
    // The comparison is exact, so case and spaces count. The rules ran on the first field only,
    // which is enough because both must be equal.
    if (EdtConfirma->text() != password) {
        desktop().warning(QStringLiteral("A confirmação não confere com a senha!"), QString(),
                          this);
        EdtConfirma->setFocus();
        return;
    }
    try {
        // This step can refuse the password too, so rule errors are caught a second time.
        PasswordRecovery::setPassword(db_, user_, password);
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QString(), this);
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    desktop().information(QStringLiteral("Senha alterada com sucesso!"), QString(), this);
    accept();
}
