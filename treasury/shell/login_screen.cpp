/*
 * Runs the login dialog from first show to a filled Session. The constructor lays out the window,
 * copies the church's data into labels and connects the buttons. An OK press sends the typed texts
 * through rules_, and the outcome either closes the dialog through leave() or goes back to a field
 * through refuse(). Closing depends on leaving_, which leave() sets and closeEvent() checks. The
 * recovery panel is a child frame over the same window; it ends by filling in the user name, after
 * which the user still has to log in.
 */
#include "shell/login_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "shell/main_window.h"
#include "shell/new_password_dialog.h"
#include "shell/shell_resources.h"
#include "ui/click_label.h"
#include "ui/db_date_edit.h"
#include "ui/desktop.h"
#include "ui/greeting.h"
#include "ui/password_edit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>

namespace {
const QString kTitle = QStringLiteral("Acesso");
}

// The church's dataset is read here without being opened, so TbZelvara must already be open;
// TFMenu::FormCreate() does that before any login. tab is kept by reference and must outlive the
// dialog.
TFAcesso::TFAcesso(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab), rules_(tab.db()) {
    setObjectName(QStringLiteral("FAcesso"));
    setWindowTitle(QStringLiteral("Zelvara - Tesouraria de Igreja     .:.     ") +
                   TFMenu::versionText());
    // No close box: the window is left through its buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setEscapeCloses(false);
    setAskToSave(false);

    initShellResources();
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/shell/login.jpg")));
    picture->setFixedSize(220, 300);
    picture->setScaledContents(true);

    const Dataset& church = *tab_.TbZelvara;
    // Makes a wrapping label owned by the window. Bold lines also grow by a fifth, so a 10 point
    // font becomes 12 point.
    const auto line = [this](const QString& name, const QString& text, bool bold = false) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        if (bold) {
            QFont f = label->font();
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.2);
            label->setFont(f);
        }
        label->setWordWrap(true);
        return label;
    };
    auto* info = new QVBoxLayout;
    info->addWidget(line(QStringLiteral("LblIgreja"), church.text(QStringLiteral("Igreja")), true));
    info->addWidget(line(QStringLiteral("LblEndereco"), church.text(QStringLiteral("Endereco"))));
    info->addWidget(line(QStringLiteral("LblBairro"), church.text(QStringLiteral("Bairro"))));
    info->addWidget(line(QStringLiteral("LblCidade"), church.text(QStringLiteral("Cidade")) +
                                                          QStringLiteral(" - ") +
                                                          church.text(QStringLiteral("UF"))));
    info->addWidget(line(QStringLiteral("LblCod"),
                         QStringLiteral("Cod.: ") + church.displayText(QStringLiteral("Cod"))));
    // The text is only a start value, since FormActivate() replaces it when the window is shown.
    LblSaudacao = line(QStringLiteral("LblSaudacao"), QStringLiteral("Boas Vindas"), true);
    info->addSpacing(8);
    info->addWidget(LblSaudacao);
    info->addStretch(1);

    EdtUsuario = new QLineEdit(this);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    EdtUsuario->setMaxLength(12);
    EdtSenha = new QLineEdit(this);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    makePasswordEdit(EdtSenha);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuário"), EdtUsuario);
    form->addRow(QStringLiteral("Senha"), EdtSenha);
    info->addLayout(form);

    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // Push buttons in a Qt dialog are auto-default, which lets Enter in a text field click one of
    // them. That is switched off for both buttons here.
    BtnOk->setAutoDefault(false);
    BtnSair->setAutoDefault(false);
    LblEsqueceu = new ClickLabel(QStringLiteral("Esqueceu sua senha?"), this);
    LblEsqueceu->setObjectName(QStringLiteral("LblEsqueceu"));
    LblEsqueceu->setStyleSheet(QStringLiteral("color: #1565c0; text-decoration: underline;"));
    // The link stays out of sight until the first refused login; BtnOkClick() shows it, and
    // nothing hides it again.
    LblEsqueceu->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LblEsqueceu);
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnSair);
    info->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(info, 1);
    // Qt holds back the resize event of a hidden widget until it is shown. resizeEvent() therefore
    // runs when PnlLembrar already exists, although the size is set before the panel is created.
    setFixedSize(560, 330);

    // "Lembrar Senha", shown over the middle of the window.
    PnlLembrar = new QFrame(this);
    PnlLembrar->setObjectName(QStringLiteral("PnlLembrar"));
    PnlLembrar->setFrameShape(QFrame::StyledPanel);
    PnlLembrar->setFrameShadow(QFrame::Raised);
    PnlLembrar->setLineWidth(2);
    // A child widget lets its parent show through by default; the filled background keeps the
    // login fields from appearing behind the panel.
    PnlLembrar->setAutoFillBackground(true);
    auto* panelTitle = new QLabel(QStringLiteral("Lembrar Senha"), PnlLembrar);
    QFont titleFont = panelTitle->font();
    titleFont.setBold(true);
    panelTitle->setFont(titleFont);
    EdtDocumento = new QLineEdit(PnlLembrar);
    EdtDocumento->setObjectName(QStringLiteral("EdtDocumento"));
    EdtDocumento->setMaxLength(20);
    EdtDataNasc = new DbDateEdit(PnlLembrar);
    EdtDataNasc->setObjectName(QStringLiteral("EdtDataNasc"));
    EdtNomeMae = new QLineEdit(PnlLembrar);
    EdtNomeMae->setObjectName(QStringLiteral("EdtNomeMae"));
    EdtNomeMae->setMaxLength(20);
    BtnLembrarOk = new QPushButton(QStringLiteral("Ok"), PnlLembrar);
    BtnLembrarOk->setObjectName(QStringLiteral("BtnLembrarOk"));
    BtnLembrarSair = new QPushButton(QStringLiteral("Sair"), PnlLembrar);
    BtnLembrarSair->setObjectName(QStringLiteral("BtnLembrarSair"));
    BtnLembrarOk->setAutoDefault(false);
    BtnLembrarSair->setAutoDefault(false);
    auto* panelForm = new QFormLayout;
    panelForm->addRow(QStringLiteral("Documento"), EdtDocumento);
    panelForm->addRow(QStringLiteral("Data Nasc"), EdtDataNasc);
    panelForm->addRow(QStringLiteral("Nome Mãe"), EdtNomeMae);
    auto* panelButtons = new QHBoxLayout;
    panelButtons->addStretch(1);
    panelButtons->addWidget(BtnLembrarOk);
    panelButtons->addWidget(BtnLembrarSair);
    auto* panelLayout = new QVBoxLayout(PnlLembrar);
    panelLayout->addWidget(panelTitle);
    panelLayout->addLayout(panelForm);
    panelLayout->addLayout(panelButtons);
    // Children created before the window is shown appear together with it unless they are hidden
    // explicitly.
    PnlLembrar->hide();

    connect(BtnOk, &QPushButton::clicked, this, &TFAcesso::BtnOkClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFAcesso::BtnSairClick);
    connect(LblEsqueceu, &ClickLabel::clicked, this, &TFAcesso::LblEsqueceuClick);
    connect(BtnLembrarOk, &QPushButton::clicked, this, &TFAcesso::BtnLembrarOkClick);
    connect(BtnLembrarSair, &QPushButton::clicked, this, &TFAcesso::BtnLembrarSairClick);

    EdtUsuario->setFocus();
}

void TFAcesso::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // move() places the outer frame, title bar included, so the frame is centred and not the
        // client area. A 560 x 360 frame on a free area of 1920 x 1040 goes to 680, 340.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    FormActivate();
}

void TFAcesso::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    // Qt sends this event on losing activation too, hence the second test. Coming back to a window
    // left open refreshes the greeting for the current time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFAcesso::FormActivate() {
    LblSaudacao->setText(greetingFor(QTime::currentTime()));
}

void TFAcesso::closeEvent(QCloseEvent* event) {
    // Alt+F4 and the like are swallowed.
    if (!leaving_) {
        event->ignore();
        return;
    }
    Screen::closeEvent(event);
}

void TFAcesso::leave(bool loggedIn) {
    // The flag has to be set before done(), or a close event that follows would be ignored. It is
    // not reset, so each login needs a new TFAcesso, as TFMenu::FormShow() makes.
    leaving_ = true;
    done(loggedIn ? Accepted : Rejected);
}

void TFAcesso::refuse(const QString& message, QWidget* focus, const QString& title) {
    desktop().message(Desktop::Kind::Error, title.isEmpty() ? kTitle : title, message, Desktop::Ok,
                      Desktop::Ok, this);
    // Focus moves after the message box has returned, so the user can type the correction at once.
    // A null focus leaves it where it was.
    if (focus)
        focus->setFocus();
}

// Hands both texts to the rules unchanged and acts on the outcome. A database error is reported
// and the window stays open, so the user can try again.
void TFAcesso::BtnOkClick() {
    LoginRules::Result result;
    try {
        result = rules_.press(EdtUsuario->text(), EdtSenha->text());
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    switch (result.outcome) {
        case LoginRules::Outcome::EndProgram:
            leave(false);
            return;
        case LoginRules::Outcome::Refused:
            // Only a password refusal goes to the password field; any other field value leads to
            // the user name.
            refuse(result.message, result.field == LoginField::Password ? EdtSenha : EdtUsuario);
            LblEsqueceu->show();
            return;
        case LoginRules::Outcome::LoggedIn:
            // The session is stored before leaving because the caller reads it through loggedIn()
            // and session() once exec() returns.
            session_ = result.session;
            leave(true);
            return;
    }
}

void TFAcesso::BtnSairClick() {
    leave(false);
}

void TFAcesso::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    placeRecoveryPanel();
}

// Centres the panel by hand, as it belongs to no layout. The width is at least 300: a size hint of
// 240 x 160 becomes 300 x 160 and lands at 130, 85 in the 560 x 330 window.
void TFAcesso::placeRecoveryPanel() {
    PnlLembrar->adjustSize();
    QRect r(QPoint(0, 0), PnlLembrar->sizeHint().expandedTo(QSize(300, 0)));
    r.moveCenter(rect().center());
    PnlLembrar->setGeometry(r);
}

void TFAcesso::LblEsqueceuClick() {
    placeRecoveryPanel();
    PnlLembrar->show();
    PnlLembrar->raise();
    EdtDocumento->setFocus();
}

// Identifies the user from the three answers, then lets TFNovaSenha set the password. A RuleError
// names the field to correct and leaves the panel open with the answers intact.
void TFAcesso::BtnLembrarOkClick() {
    QString user;
    try {
        user = PasswordRecovery::identify(tab_.db(), EdtDocumento->text(), EdtDataNasc->date(),
                                          EdtNomeMae->text());
    } catch (const RuleError& e) {
        desktop().warning(e.message(), kTitle, this);
        if (e.field() == LoginField::BirthDate)
            EdtDataNasc->setFocus();
        else if (e.field() == LoginField::MotherName)
            EdtNomeMae->setFocus();
        else
            EdtDocumento->setFocus();
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    TFNovaSenha newPassword(tab_.db(), user, this);
    // Cancelling the new password also keeps the panel and its answers.
    if (newPassword.exec() != QDialog::Accepted)
        return;
    // The panel is hidden before the focus is set, because hiding a widget that holds the focus
    // makes Qt move it elsewhere.
    PnlLembrar->hide();
    EdtDocumento->clear();
    EdtDataNasc->setDate(QDate());
    EdtNomeMae->clear();
    EdtUsuario->setText(user);
    EdtSenha->clear();
    EdtSenha->setFocus();
}

// Only hides the panel; the answers typed so far are still there when it is opened again.
void TFAcesso::BtnLembrarSairClick() {
    PnlLembrar->hide();
    EdtUsuario->setFocus();
}
