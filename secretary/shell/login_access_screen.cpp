#include "shell/login_access_screen.h"

#include "host/login_pastor_keys.h"
#include "host/login_rules.h"
#include "shell/user_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/member_names.h"
#include "database/tab.h"
#include "ui/db_check_box.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/password_edit.h"
#include "ui/tool_button.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QGroupBox* panelBox(QWidget* parent, const QString& title) {
    return new QGroupBox(title, parent);
}

}  // namespace

TFLoginAcesso::TFLoginAcesso(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FLoginAcesso"));
    setWindowTitle(QStringLiteral("Login Acesso"));

    users_ = new Dataset(tab_.db(), this);
    users_->setTable(QStringLiteral("LoginAcesso"));
    users_->setOrder(QStringLiteral("Nome"));
    members_ = memberNames(tab_.db(), this);

    Paginas = new QStackedWidget(this);
    Paginas->addWidget(buildLoginPanel());
    Paginas->addWidget(buildMastersPanel());
    Paginas->addWidget(buildOrdinaryPanel());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Paginas);

    watchForUnsavedChanges(users_);
    connect(users_, &Dataset::currentChanged, this, &TFLoginAcesso::clearPasswords);
    connect(users_, &Dataset::stateChanged, this, [this] {
        if (!users_->isEditing())
            clearPasswords();
    });
    connect(this, &Screen::closed, this, &TFLoginAcesso::FormClose);
    FormCreate();
}

TFLoginAcesso::~TFLoginAcesso() = default;

QWidget* TFLoginAcesso::buildLoginPanel() {
    auto* page = new QWidget(this);
    auto* box = panelBox(page, QStringLiteral("   Login   "));
    box->setObjectName(QStringLiteral("PnlLogin"));
    EdtLogUsuario = new QLineEdit(box);
    EdtLogUsuario->setObjectName(QStringLiteral("EdtLogUsuario"));
    EdtLogUsuario->setMaxLength(LoginRules::MaxUserLength);
    EdtLogSenha = new QLineEdit(box);
    EdtLogSenha->setObjectName(QStringLiteral("EdtLogSenha"));
    makePasswordEdit(EdtLogSenha, LoginRules::MaxPasswordLength);
    BtnOk = new QPushButton(QStringLiteral("OK"), box);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setAutoDefault(false);
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Usuario"), EdtLogUsuario);
    form->addRow(QStringLiteral("Senha"), EdtLogSenha);
    form->addRow(QString(), BtnOk);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch(1);
    connect(BtnOk, &QPushButton::clicked, this, &TFLoginAcesso::BtnOkClick);
    return page;
}

// The bound widgets follow the current row of users_, so moving in the grid or with the navigator
// refreshes the form without further code here.
QWidget* TFLoginAcesso::buildMastersPanel() {
    auto* page = new QWidget(this);
    auto* box = panelBox(page, QStringLiteral("  Configurações  "));
    box->setObjectName(QStringLiteral("PnlMaster"));

    ToolNovo = makeToolButton(box, QStringLiteral("ToolNovo"), QStringLiteral("Novo"),
                              QStyle::SP_FileIcon);
    ToolCancelar = makeToolButton(box, QStringLiteral("ToolCancelar"), QStringLiteral("Cancelar"),
                                  QStyle::SP_DialogCancelButton);
    ToolSalvar = makeToolButton(box, QStringLiteral("ToolSalvar"), QStringLiteral("Salvar"),
                                QStyle::SP_DialogSaveButton);
    auto* tools = new QHBoxLayout;
    tools->addWidget(ToolNovo);
    tools->addWidget(ToolCancelar);
    tools->addWidget(ToolSalvar);
    tools->addStretch(1);

    GrdUsuarios = new DbGrid(box);
    GrdUsuarios->setObjectName(QStringLiteral("GrdUsuarios"));
    GrdUsuarios->bind(users_, {QStringLiteral("Nome")});
    GrdUsuarios->horizontalHeader()->setStretchLastSection(true);
    GrdUsuarios->setMinimumWidth(200);
    NavUsuarios = new DbNavigator(box);
    NavUsuarios->setObjectName(QStringLiteral("NavUsuarios"));
    NavUsuarios->bind(users_);

    EdtUsuario = new DbLineEdit(users_, UserField::User, box);
    EdtUsuario->setObjectName(QStringLiteral("EdtUsuario"));
    // Not bound to users_: the stored password is not shown, and a typed one reaches the row only
    // through saveUser.
    EdtSenha = new QLineEdit(box);
    EdtSenha->setObjectName(QStringLiteral("EdtSenha"));
    makePasswordEdit(EdtSenha, LoginRules::MaxPasswordLength);
    EdtNome = new DbLineEdit(users_, UserField::Name, box);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    ChkMaster = new DbCheckBox(QStringLiteral("Master"), box);
    ChkMaster->setObjectName(QStringLiteral("ChkMaster"));
    ChkMaster->bind(users_, UserField::Master);
    ChkAtivo = new DbCheckBox(QStringLiteral("Ativo"), box);
    ChkAtivo->setObjectName(QStringLiteral("ChkAtivo"));
    ChkAtivo->bind(users_, UserField::Active);
    ChkPastor = new DbCheckBox(QStringLiteral("Pastor"), box);
    ChkPastor->setObjectName(QStringLiteral("ChkPastor"));
    ChkPastor->bind(users_, UserField::Pastor);
    CmbMembro = new DbLookupCombo(box);
    CmbMembro->setObjectName(QStringLiteral("CmbMembro"));
    CmbMembro->bind(users_, UserField::Member);
    // The user picks a member by Nome, while Registro is the key kept in the user's row.
    CmbMembro->setListSource(members_, QStringLiteral("Registro"), QStringLiteral("Nome"));
    CmbMembro->setMinimumWidth(240);

    auto* checks = new QHBoxLayout;
    checks->addWidget(ChkMaster);
    checks->addWidget(ChkAtivo);
    checks->addWidget(ChkPastor);
    checks->addStretch(1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuario"), EdtUsuario);
    form->addRow(QStringLiteral("Senha"), EdtSenha);
    form->addRow(QStringLiteral("Nome"), EdtNome);
    form->addRow(QString(), checks);
    form->addRow(QStringLiteral("Membro"), CmbMembro);

    auto* list = new QVBoxLayout;
    list->addWidget(GrdUsuarios, 1);
    list->addWidget(NavUsuarios);
    auto* body = new QHBoxLayout;
    body->addLayout(list);
    body->addSpacing(8);
    body->addLayout(form, 1);
    auto* inner = new QVBoxLayout(box);
    inner->addLayout(tools);
    inner->addLayout(body, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);

    bindStateButtons(users_, {ToolNovo, NavUsuarios, GrdUsuarios}, {ToolCancelar, ToolSalvar});
    connect(ToolNovo, &QToolButton::clicked, this, &TFLoginAcesso::ToolNovoClick);
    connect(ToolCancelar, &QToolButton::clicked, this, &TFLoginAcesso::ToolCancelarClick);
    connect(ToolSalvar, &QToolButton::clicked, this, &TFLoginAcesso::ToolSalvarClick);
    // Qt sends textEdited for typing but not for clear(), so clearPasswords does not put the row
    // into editing. With textChanged it would.
    connect(EdtSenha, &QLineEdit::textEdited, this, &TFLoginAcesso::passwordEdited);
    return page;
}

// The page of a user who is no master has no grid, no button for new users and no Master or Pastor
// check box, so these flags cannot be changed here.
QWidget* TFLoginAcesso::buildOrdinaryPanel() {
    auto* page = new QWidget(this);
    auto* box = panelBox(page, QStringLiteral("  Configurações  "));
    box->setObjectName(QStringLiteral("PnlUsuario"));

    // Shares its field with EdtUsuario of the masters' page; both show the same row, but just one
    // of the pages is visible at a time.
    EdtUUsuario = new DbLineEdit(users_, UserField::User, box);
    EdtUUsuario->setObjectName(QStringLiteral("EdtUUsuario"));
    EdtUSenha = new QLineEdit(box);
    EdtUSenha->setObjectName(QStringLiteral("EdtUSenha"));
    makePasswordEdit(EdtUSenha, LoginRules::MaxPasswordLength);
    EdtUNome = new DbLineEdit(users_, UserField::Name, box);
    EdtUNome->setObjectName(QStringLiteral("EdtUNome"));
    ChkUAtivo = new DbCheckBox(QStringLiteral("Ativo"), box);
    ChkUAtivo->setObjectName(QStringLiteral("ChkUAtivo"));
    ChkUAtivo->bind(users_, UserField::Active);
    CmbUMembro = new DbLookupCombo(box);
    CmbUMembro->setObjectName(QStringLiteral("CmbUMembro"));
    CmbUMembro->bind(users_, UserField::Member);
    CmbUMembro->setListSource(members_, QStringLiteral("Registro"), QStringLiteral("Nome"));
    CmbUMembro->setMinimumWidth(240);

    // Save and cancel go through the same rules as the administrators' buttons.
    NavUsuario = new DbNavigator(DbNavigator::Post | DbNavigator::Cancel, box);
    NavUsuario->setObjectName(QStringLiteral("NavUsuario"));
    NavUsuario->bind(users_);
    // A direct post of the row would leave out the password typed into EdtUSenha, which is not
    // part of the dataset.
    NavUsuario->setAction(DbNavigator::Post, [this] { ToolSalvarClick(); });
    NavUsuario->setAction(DbNavigator::Cancel, [this] { ToolCancelarClick(); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuario"), EdtUUsuario);
    form->addRow(QStringLiteral("Senha"), EdtUSenha);
    form->addRow(QStringLiteral("Nome"), EdtUNome);
    form->addRow(QString(), ChkUAtivo);
    form->addRow(QStringLiteral("Membro"), CmbUMembro);
    auto* inner = new QVBoxLayout(box);
    inner->addLayout(form);
    inner->addWidget(NavUsuario);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch(1);
    connect(EdtUSenha, &QLineEdit::textEdited, this, &TFLoginAcesso::passwordEdited);
    return page;
}

void TFLoginAcesso::FormCreate() {
    Paginas->setCurrentIndex(int(Panel::Login));
    // The result is not used, so a failed open does not keep anyone from logging in.
    attempt([this] { members_->open(); });
    EdtLogUsuario->setFocus();
}

void TFLoginAcesso::FormClose() {
    users_->close();
    key_.wipe();
    enteredCod_ = 0;
}

TFLoginAcesso::Panel TFLoginAcesso::panel() const {
    return Panel(Paginas->currentIndex());
}

void TFLoginAcesso::BtnOkClick() {
    std::optional<LoginUser> user;
    key_.wipe();
    try {
        user = LoginRules::authenticate(tab_.db(), EdtLogUsuario->text(), EdtLogSenha->text());
        if (user && user->pastor) {
            if (auto key = PastorKeys::openExisting(tab_.db(), user->cod, EdtLogSenha->text()))
                key_ = std::move(*key);
        }
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    if (!user) {
        desktop().warning(LoginRules::screenRefusal(), QString(), this);
        EdtLogUsuario->setFocus();
        return;
    }
    enteredCod_ = user->cod;
    // An ordinary user's view holds his own row and nothing else.
    if (user->master)
        users_->setFilter(QString());
    else
        users_->setFilter(QStringLiteral("Cod = ?"), {user->cod});
    if (!attempt([this] { users_->open(); }))
        return;
    users_->locate(QStringLiteral("Cod"), user->cod);
    EdtLogSenha->clear();
    Paginas->setCurrentIndex(int(user->master ? Panel::Masters : Panel::Ordinary));
    (user->master ? EdtUsuario : EdtUUsuario)->setFocus();
}

void TFLoginAcesso::ToolNovoClick() {
    if (attempt([this] { UserRules::startNewUser(*users_); }))
        EdtUsuario->setFocus();
}

void TFLoginAcesso::ToolCancelarClick() {
    // Ending the edit changes the dataset's state, and the handler connected in the constructor
    // then empties the password edits.
    users_->cancel();
}

void TFLoginAcesso::ToolSalvarClick() {
    const QString password = typedPassword()->text();
    const UserRules::SavingUser by{enteredCod_, key_.isEmpty() ? nullptr : &key_};
    bool loses = false;
    if (!attempt([&] { loses = UserRules::resetLosesRecords(*users_, password, by); }))
        return;
    // A master's new password for a pastor: his records become unreadable.
    if (loses && !desktop().confirm(UserRules::resetQuestion(users_->text(UserField::User)),
                                    QString(), Desktop::Yes | Desktop::No, this))
        return;
    if (attempt([&] { UserRules::saveUser(*users_, password, by, loses); }))
        clearPasswords();
}

// Must agree with the visible page: reading the other page's edit would pass an empty password to
// saveUser.
QLineEdit* TFLoginAcesso::typedPassword() const {
    return panel() == Panel::Ordinary ? EdtUSenha : EdtSenha;
}

// Both edits are emptied whichever page is shown, so no password lingers on the hidden one.
void TFLoginAcesso::clearPasswords() {
    EdtSenha->clear();
    EdtUSenha->clear();
}

// Makes a change of the password alone count as a change of the row, so it can be saved. A row
// already being edited or inserted is left as it is, and in an empty table there is no row to
// edit.
void TFLoginAcesso::passwordEdited() {
    // A password typed into a row starts editing it, as typing a name does.
    if (users_->isOpen() && users_->state() == Dataset::State::Browse && !users_->isEmpty())
        attempt([this] { users_->edit(); });
}
