#include "shell/first_master_dialog.h"

#include "data/db_error.h"
#include "shell/first_start_rules.h"
#include "shell/user_rules.h"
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

TFMasterInicial::TFMasterInicial(Database& db, QWidget* parent) : Screen(parent), db_(db) {
    setObjectName(QStringLiteral("FMasterInicial"));
    setWindowTitle(QStringLiteral("Zelvara - Usuário Master"));

    auto* intro = new QLabel(
        QStringLiteral("Este banco de dados ainda não tem usuários.\nInforme os dados da Igreja "
                       "e cadastre o usuário Master,\nque administra o acesso ao sistema "
                       "(nome e senha de 4 a 12 caracteres)."),
        this);
    church_ = new ChurchIdentityBox(ChurchIdentityBox::standardFields(QStringLiteral("UF"), 40, 12),
                                    this);
    EdtUsuario = new QLineEdit(this);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    // The edits stop typing at the maximum length, so only the minimum remains to be tested when
    // OK is pressed.
    EdtUsuario->setMaxLength(UserRules::MaxLength);
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    makePasswordEdit(EdtSenha, UserRules::MaxLength);
    EdtConfirma = new QLineEdit(this);
    EdtConfirma->setObjectName(QStringLiteral("EdtConfirma"));
    makePasswordEdit(EdtConfirma, UserRules::MaxLength);
    auto* master = new QGroupBox(QStringLiteral("Usuário Master"), this);
    auto* form = new QFormLayout(master);
    form->addRow(QStringLiteral("Usuário"), EdtUsuario);
    form->addRow(QStringLiteral("Senha"), EdtSenha);
    form->addRow(QStringLiteral("Confirme a Senha"), EdtConfirma);

    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnSair = new QPushButton(QStringLiteral("Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // Enter in an edit must not submit or leave the half-filled dialog, so neither button takes
    // the automatic default.
    BtnOk->setAutoDefault(false);
    BtnSair->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnSair);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(church_);
    layout->addWidget(master);
    layout->addLayout(buttons);

    connect(BtnOk, &QPushButton::clicked, this, &TFMasterInicial::BtnOkClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFMasterInicial::close);
    church_->edit(QStringLiteral("Igreja"))->setFocus();
}

// A mismatch is reported here only when name and password both reach the minimum length. With a
// minimum of 4, the name "Ana" and two different passwords skip this test, and create gets to
// judge the name first.
void TFMasterInicial::BtnOkClick() {
    try {
        // The length checks come first; then the two typings must agree.
        if (EdtConfirma->text() != EdtSenha->text() &&
            EdtSenha->text().size() >= UserRules::MinLength &&
            EdtUsuario->text().size() >= UserRules::MinLength)
            throw RuleError(QStringLiteral("A confirmação não confere com a senha!"),
                            QStringLiteral("Confirma"));
        FirstStart::create(db_, EdtUsuario->text(), EdtSenha->text(), church_->values());
    } catch (const RuleError& e) {
        // NoticeError derives from RuleError and is caught by the same handler; the cast tells it
        // apart, for the icon and for closing the dialog.
        const bool notice = dynamic_cast<const NoticeError*>(&e) != nullptr;
        desktop().message(notice ? Desktop::Kind::Information : Desktop::Kind::Warning, QString(),
                          e.message(), Desktop::Ok, Desktop::Ok, this);
        // A field not listed here falls to the user name, so a new rule with its own field needs a
        // branch.
        if (e.field() == UserField::Password)
            EdtSenha->setFocus();
        else if (e.field() == QLatin1String("Confirma"))
            EdtConfirma->setFocus();
        else if (e.field() == QLatin1String("Igreja"))
            church_->edit(e.field())->setFocus();
        else
            EdtUsuario->setFocus();
        // Another workstation made the master meanwhile: nothing left to do here.
        if (notice)
            accept();
        // Leaves before the success message; unless a notice has accepted the dialog, the user can
        // correct and press OK again.
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    desktop().information(QStringLiteral("Inclusão realizada com sucesso!"), QString(), this);
    accept();
}
