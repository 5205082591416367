#include "shell/first_master_dialog.h"

#include "host/login_rules.h"
#include "shell/user_rules.h"

#include "data/db_error.h"
#include "database/tab.h"
#include "ui/church_identity_box.h"
#include "ui/desktop.h"
#include "ui/password_edit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFPrimeiroAcesso::TFPrimeiroAcesso(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName(QStringLiteral("FPrimeiroAcesso"));
    setWindowTitle(QStringLiteral("Orvel - Primeiro Acesso"));
    setAskToSave(false);

    auto* intro = new QLabel(QStringLiteral("Este banco de dados ainda não tem usuários.\n"
                                            "Informe os dados da Igreja e cadastre o usuário "
                                            "master, que cuidará dos demais (senha de 4 a 12 "
                                            "caracteres)."),
                             this);
    intro->setWordWrap(true);
    church_ = new ChurchIdentityBox(ChurchIdentityBox::standardFields(QStringLiteral("Uf"), 30, 15),
                                    this);
    EdtUsuario = new QLineEdit(this);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    // The login edits use the same limits from LoginRules, so the name and password given here are
    // not too long to be typed there.
    EdtUsuario->setMaxLength(LoginRules::MaxUserLength);
    EdtNome = new QLineEdit(this);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    EdtNome->setMaxLength(50);
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    makePasswordEdit(EdtSenha, LoginRules::MaxPasswordLength);
    EdtConfirma = new QLineEdit(this);
    EdtConfirma->setObjectName(QStringLiteral("EdtConfirma"));
    makePasswordEdit(EdtConfirma, LoginRules::MaxPasswordLength);
    auto* master = new QGroupBox(QStringLiteral("Usuário Master"), this);
    auto* form = new QFormLayout(master);
    form->addRow(QStringLiteral("Usuário"), EdtUsuario);
    form->addRow(QStringLiteral("Nome"), EdtNome);
    form->addRow(QStringLiteral("Senha"), EdtSenha);
    form->addRow(QStringLiteral("Confirme a Senha"), EdtConfirma);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // With auto-default off, Enter in an edit does not press Ok on a form that is still half
    // filled.
    BtnOk->setAutoDefault(false);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(church_);
    layout->addWidget(master);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(BtnOk, &QPushButton::clicked, this, &TFPrimeiroAcesso::BtnOkClick);
    // Leaves without accept(), and create has not been called.
    connect(BtnCancelar, &QPushButton::clicked, this, &TFPrimeiroAcesso::close);
    // The result of edit() is used unchecked, so the standard fields must include Igreja.
    church_->edit(QStringLiteral("Igreja"))->setFocus();
}

QString TFPrimeiroAcesso::mismatchMessage() {
    return QStringLiteral("A confirmação não confere com a senha!");
}

void TFPrimeiroAcesso::BtnOkClick() {
    // The texts are compared as typed, so case and spaces count. Two empty passwords are equal and
    // go on to create.
    if (EdtConfirma->text() != EdtSenha->text()) {
        desktop().warning(mismatchMessage(), QString(), this);
        EdtConfirma->setFocus();
        return;
    }
    try {
        FirstMaster::create(db_, EdtUsuario->text(), EdtNome->text(), EdtSenha->text(),
                            church_->values());
    } catch (const RuleError& e) {
        // The message comes first and the cursor moves once it is dismissed. A field not named in
        // the chain below, the user name among them, leads to EdtUsuario.
        desktop().warning(e.message(), QString(), this);
        if (e.field() == UserField::Password)
            EdtSenha->setFocus();
        else if (e.field() == UserField::Name)
            EdtNome->setFocus();
        else if (e.field() == QLatin1String("Igreja"))
            church_->edit(e.field())->setFocus();
        else
            EdtUsuario->setFocus();
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    // Reached only when create threw nothing.
    desktop().information(FirstMaster::createdMessage(), QString(), this);
    accept();
}
