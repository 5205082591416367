/*
 * Builds the start-up login dialog in code and runs it until one of its buttons ends it. Ok passes
 * the typed name and password to LoginRules::authenticate() and keeps the result in user_, which
 * the caller reads after exec(). Both buttons end in leave(), which raises leaving_ so that
 * closeEvent() lets the dialog go. The greeting is worked out again each time the dialog is shown
 * or activated.
 */
#include "shell/login_screen.h"

#include "shell/church_lines.h"
#include "shell/maker_addresses.h"
#include "shell/workspace.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/click_label.h"
#include "ui/desktop.h"
#include "ui/greeting.h"
#include "ui/password_edit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* line(QWidget* parent, const QString& name, const QString& text, double scale = 1.0,
             bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(bold);
    f.setPointSizeF(f.pointSizeF() * scale);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TFLogin::TFLogin(TTab& tab, const MakerAddresses& maker, QWidget* parent)
    : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(QStringLiteral("Orvel - Secretaria de Igreja : "));
    // No close box, no Alt+F4, no Esc: the window is left through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setEscapeCloses(false);
    setAskToSave(false);
    setModal(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    // The part cut out, 800 by 850, has nearly the proportions of 210 by 224 (0.941 against
    // 0.938), so ignoring the aspect ratio hardly distorts it.
    picture->setPixmap(MdiWorkspace::builtInPicture()
                           .copy(0, 150, 800, 850)
                           .scaled(210, 224, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(210, 224);

    // The texts are copied into the labels once, from the record the dataset stands on now; this
    // dialog does not open the dataset, nor follow later changes to it.
    const Dataset& church = *tab_.TbOrvel;
    auto* info = new QVBoxLayout;
    info->addWidget(
        line(this, QStringLiteral("LblIgreja"), church.text(QStringLiteral("Igreja")), 1.25, true));
    info->addWidget(
        line(this, QStringLiteral("LblEndereco"), church.text(QStringLiteral("Endereco"))));
    info->addWidget(line(this, QStringLiteral("LblBairro"), church.text(QStringLiteral("Bairro"))));
    info->addWidget(line(this, QStringLiteral("LblCidade"), ChurchLines::cityLine(church)));
    info->addSpacing(10);
    LblSaudacao = line(this, QStringLiteral("LblSaudacao"), QString(), 1.4, true);
    LblSaudacao->setStyleSheet(QStringLiteral("color: #1d527a;"));
    info->addWidget(LblSaudacao);

    EdtUsuario = new QLineEdit(this);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    EdtUsuario->setMaxLength(LoginRules::MaxUserLength);
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    makePasswordEdit(EdtSenha, LoginRules::MaxPasswordLength);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuário"), EdtUsuario);
    form->addRow(QStringLiteral("Senha"), EdtSenha);
    info->addSpacing(6);
    info->addLayout(form);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // A Qt dialog clicks an auto-default button on Enter. With this off for both, Enter in an edit
    // does not press Ok or Sair that way.
    BtnOk->setAutoDefault(false);
    BtnSair->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnSair);
    info->addLayout(buttons);
    info->addStretch(1);

    // The href is only there to make the text a link; the address opened comes from the click
    // handler below. Escaping keeps characters such as & from being read as markup.
    auto* site =
        new ClickLabel(QStringLiteral("<a href='#'>%1</a>").arg(maker.site.toHtmlEscaped()), this);
    site->setObjectName(QStringLiteral("LblSite"));
    auto* mail =
        new ClickLabel(QStringLiteral("<a href='#'>%1</a>").arg(maker.email.toHtmlEscaped()), this);
    mail->setObjectName(QStringLiteral("LblEmail"));
    auto* links = new QHBoxLayout;
    links->addWidget(site);
    links->addStretch(1);
    links->addWidget(mail);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(info, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(links);
    setMinimumWidth(560);

    connect(BtnOk, &QPushButton::clicked, this, &TFLogin::BtnOkClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFLogin::BtnSairClick);
    // The handlers hold their own copies of the addresses, so they do not depend on how long the
    // caller's maker object lives.
    connect(site, &ClickLabel::clicked, this,
            [site = maker.site] { desktop().openUrl(QUrl(site)); });
    connect(mail, &ClickLabel::clicked, this,
            [email = maker.email] { desktop().openUrl(QUrl(QStringLiteral("mailto:") + email)); });
    EdtUsuario->setFocus();
}

QString TFLogin::greeting() const {
    return LblSaudacao->text();
}

void TFLogin::FormActivate() {
    LblSaudacao->setText(greetingFor(now()));
}

void TFLogin::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    FormActivate();
}

void TFLogin::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    // Qt sends this event both on gaining and on losing activation; only the gain refreshes the
    // greeting.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// A database error or a refusal leaves the dialog open with the typed text in place, so the user
// can try again. Only a match reaches leave().
void TFLogin::BtnOkClick() {
    try {
        user_ = LoginRules::authenticate(tab_.db(), EdtUsuario->text(), EdtSenha->text());
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    if (!user_) {
        desktop().warning(LoginRules::startUpRefusal(), QString(), this);
        EdtUsuario->setFocus();
        return;
    }
    leave(true);
}

void TFLogin::BtnSairClick() {
    leave(false);
}

void TFLogin::leave(bool accepted) {
    // Set before accept() or reject(), so that a close event raised on the way out is not ignored
    // by closeEvent().
    leaving_ = true;
    if (accepted)
        accept();
    else
        reject();
}

void TFLogin::closeEvent(QCloseEvent* event) {
    // Alt+F4 and the system's close do nothing here.
    if (!leaving_) {
        event->ignore();
        return;
    }
    Screen::closeEvent(event);
}
