/*
 * Builds the login maintenance dialog and turns its button clicks into calls on UserRules. The
 * constructor lays out an identification box and four tabs with the tabs disabled;
 * BtnPrincipalOkClick enables them once identifyMaster accepts the typed name and password. The OK
 * handlers for adding, changing and removing then follow one path: read the widgets, call the
 * rule, and either show the refusal and stop, or clear inputs, report success and reread the data.
 * The list tab shows the rows of QryLogin, while tab_.TbLogin, a table the screen reaches through
 * the TTab it is given, follows the name being typed. Both datasets are opened in FormCreate and
 * closed in FormClose.
 */
#include "shell/user_admin_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "shell/user_rules.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"
#include "ui/password_edit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Auto-default is switched off because a push button inside a QDialog is otherwise auto-default,
// and Enter in an edit could then click whichever button Qt picks. On this screen that could run
// an add or a removal the user did not ask for.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The row is created without a parent, so the caller has to add it to a layout, which then takes
// ownership. The stretch comes first and pushes both buttons to the right.
QHBoxLayout* okCancel(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// Copies the widgets as they stand and checks nothing; the length, duplicate and master checks are
// left to UserRules. The add and change pages share it, so the argument order matters: the two
// line edits and the two check boxes that stand side by side have the same types, and the compiler
// would accept them swapped.
UserForm formOf(QLineEdit* name, QLineEdit* password, QCheckBox* master, QCheckBox* salvar,
                QLineEdit* doc, DbDateEdit* born, QLineEdit* mother) {
    UserForm form;
    form.usuario = name->text();
    form.senha = password->text();
    form.master = master->isChecked();
    form.salvar = salvar->isChecked();
    form.doc = doc->text();
    form.dataNasc = born->date();
    form.nomeMae = mother->text();
    return form;
}

}  // namespace

// Widgets are built first, then the signals are connected, and only then are the datasets opened,
// because FormCreate binds the grid and check boxes made here. The Qt parent owns each widget, so
// none is deleted by hand.
TFLogin::TFLogin(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(QStringLiteral("Cadastro de Login"));
    setAskToSave(false);

    // " Usuário Principal ": a master opens the pages.
    GrpPrincipal = new QGroupBox(QStringLiteral(" Usuário Principal "), this);
    GrpPrincipal->setObjectName(QStringLiteral("GrpPrincipal"));
    // The 12 here and in the other user name edits equals UserRules::MaxLength. Raising the limit
    // in the rules alone would have no effect on this screen, since the edit would still stop at
    // 12.
    EdtPrincipalUsuario = lineEdit(QStringLiteral("EdtPrincipalUsuario"), 12);
    EdtPrincipalSenha = passwordEdit(QStringLiteral("EdtPrincipalSenha"));
    BtnPrincipalOk = button(QStringLiteral("OK"), QStringLiteral("BtnPrincipalOk"), this);
    auto* principal = new QHBoxLayout(GrpPrincipal);
    auto* principalForm = new QFormLayout;
    principalForm->addRow(QStringLiteral("Usuário"), EdtPrincipalUsuario);
    principalForm->addRow(QStringLiteral("Senha"), EdtPrincipalSenha);
    principal->addLayout(principalForm, 1);
    principal->addWidget(BtnPrincipalOk, 0, Qt::AlignBottom);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Disabling the tab widget disables its pages too, so no add, change or delete button can be
    // clicked until BtnPrincipalOkClick enables it. The list of users can be seen but not worked
    // with until then.
    PageControl1->setEnabled(false);

    // Adicionar
    auto* add = new QWidget(PageControl1);
    add->setObjectName(QStringLiteral("TabAdicionar"));
    EdtAddUsuario = lineEdit(QStringLiteral("EdtAddUsuario"), 12);
    EdtAddSenha = passwordEdit(QStringLiteral("EdtAddSenha"));
    ChkAddMaster = new QCheckBox(QStringLiteral("Master"), add);
    ChkAddMaster->setObjectName(QStringLiteral("ChkAddMaster"));
    ChkAddSalvar = new QCheckBox(QStringLiteral("Escrever, Salvar"), add);
    ChkAddSalvar->setObjectName(QStringLiteral("ChkAddSalvar"));
    EdtAddDoc = lineEdit(QStringLiteral("EdtAddDoc"), 20);
    // An empty date is allowed: it reaches UserRules as an invalid QDate and is stored as NULL.
    // Text that is not a date is stopped earlier by badDate.
    EdtAddDataNasc = new DbDateEdit(add);
    EdtAddDataNasc->setObjectName(QStringLiteral("EdtAddDataNasc"));
    EdtAddNomeMae = lineEdit(QStringLiteral("EdtAddNomeMae"), 20);
    auto* addOk = button(QStringLiteral("OK"), QStringLiteral("BtnAddOk"), add);
    auto* addCancel = button(QStringLiteral("Cancel"), QStringLiteral("BtnAddCancel"), add);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Usuário"), EdtAddUsuario);
        form->addRow(QStringLiteral("Senha"), EdtAddSenha);
        auto* rights = new QHBoxLayout;
        rights->addWidget(ChkAddMaster);
        rights->addWidget(ChkAddSalvar);
        rights->addStretch(1);
        form->addRow(QString(), rights);
        auto* restore = new QGroupBox(QStringLiteral("Informação p/ Rest. Senha"), add);
        auto* restoreForm = new QFormLayout(restore);
        restoreForm->addRow(QStringLiteral("Documento"), EdtAddDoc);
        restoreForm->addRow(QStringLiteral("Data Nasc"), EdtAddDataNasc);
        restoreForm->addRow(QStringLiteral("Nome Mãe"), EdtAddNomeMae);
        auto* page = new QVBoxLayout(add);
        page->addLayout(form);
        page->addWidget(restore);
        page->addStretch(1);
        page->addLayout(okCancel(addOk, addCancel));
    }
    PageControl1->addTab(add, QStringLiteral("Adicionar"));

    // Alterar
    auto* change = new QWidget(PageControl1);
    change->setObjectName(QStringLiteral("TabAlterar"));
    // The old name and password travel outside the UserForm: changeUser uses them to find the row
    // and to prove the right to change it. The new ones below go into the form and replace the
    // stored values.
    EdtAltUsuarioAntigo = lineEdit(QStringLiteral("EdtAltUsuarioAntigo"), 12);
    EdtAltSenhaAntiga = passwordEdit(QStringLiteral("EdtAltSenhaAntiga"));
    EdtAltUsuarioNovo = lineEdit(QStringLiteral("EdtAltUsuarioNovo"), 12);
    EdtAltSenhaNova = passwordEdit(QStringLiteral("EdtAltSenhaNova"));
    ChkAltMaster = new QCheckBox(QStringLiteral("Master"), change);
    ChkAltMaster->setObjectName(QStringLiteral("ChkAltMaster"));
    ChkAltSalvar = new QCheckBox(QStringLiteral("Escrever, Salvar"), change);
    ChkAltSalvar->setObjectName(QStringLiteral("ChkAltSalvar"));
    EdtAltDoc = lineEdit(QStringLiteral("EdtAltDoc"), 20);
    EdtAltDataNasc = new DbDateEdit(change);
    EdtAltDataNasc->setObjectName(QStringLiteral("EdtAltDataNasc"));
    EdtAltNomeMae = lineEdit(QStringLiteral("EdtAltNomeMae"), 20);
    auto* altOk = button(QStringLiteral("OK"), QStringLiteral("BtnAltOk"), change);
    auto* altCancel = button(QStringLiteral("Cancel"), QStringLiteral("BtnAltCancel"), change);
    {
        auto* old = new QGroupBox(QStringLiteral("Antigo"), change);
        auto* oldForm = new QFormLayout(old);
        oldForm->addRow(QStringLiteral("Usuário"), EdtAltUsuarioAntigo);
        oldForm->addRow(QStringLiteral("Senha"), EdtAltSenhaAntiga);
        auto* fresh = new QGroupBox(QStringLiteral("Novo"), change);
        auto* freshForm = new QFormLayout(fresh);
        freshForm->addRow(QStringLiteral("Usuário"), EdtAltUsuarioNovo);
        freshForm->addRow(QStringLiteral("Senha"), EdtAltSenhaNova);
        auto* names = new QHBoxLayout;
        names->addWidget(old);
        names->addWidget(fresh);
        auto* rights = new QHBoxLayout;
        rights->addWidget(ChkAltMaster);
        rights->addWidget(ChkAltSalvar);
        rights->addStretch(1);
        auto* restoreForm = new QFormLayout;
        restoreForm->addRow(QStringLiteral("Documento"), EdtAltDoc);
        restoreForm->addRow(QStringLiteral("Data Nasc"), EdtAltDataNasc);
        restoreForm->addRow(QStringLiteral("Nome Mãe"), EdtAltNomeMae);
        auto* page = new QVBoxLayout(change);
        page->addLayout(names);
        page->addLayout(rights);
        page->addLayout(restoreForm);
        page->addStretch(1);
        page->addLayout(okCancel(altOk, altCancel));
    }
    PageControl1->addTab(change, QStringLiteral("Alterar"));

    // Deletar
    auto* remove = new QWidget(PageControl1);
    remove->setObjectName(QStringLiteral("TabDeletar"));
    EdtDelUsuario = lineEdit(QStringLiteral("EdtDelUsuario"), 12);
    // This is compared with the password of the user being removed, not with that of the master
    // who identified at the top.
    EdtDelSenha = passwordEdit(QStringLiteral("EdtDelSenha"));
    auto* delOk = button(QStringLiteral("OK"), QStringLiteral("BtnDelOk"), remove);
    auto* delCancel = button(QStringLiteral("Cancel"), QStringLiteral("BtnDelCancel"), remove);
    {
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Usuário"), EdtDelUsuario);
        form->addRow(QStringLiteral("Senha"), EdtDelSenha);
        auto* page = new QVBoxLayout(remove);
        page->addLayout(form);
        page->addStretch(1);
        page->addLayout(okCancel(delOk, delCancel));
    }
    PageControl1->addTab(remove, QStringLiteral("Deletar"));

    // Usuários
    auto* list = new QWidget(PageControl1);
    list->setObjectName(QStringLiteral("TabUsuarios"));
    GrdUsuarios = new DbGrid(list);
    GrdUsuarios->setObjectName(QStringLiteral("GrdUsuarios"));
    // These two boxes show the rights of the current row of QryLogin. They are separate from the
    // plain check boxes on the add and change pages, which only feed a UserForm.
    ChkListaMaster = new DbCheckBox(QStringLiteral("Master"), list);
    ChkListaMaster->setObjectName(QStringLiteral("ChkListaMaster"));
    ChkListaSalvar = new DbCheckBox(QStringLiteral("Escrever, Salvar"), list);
    ChkListaSalvar->setObjectName(QStringLiteral("ChkListaSalvar"));
    {
        auto* rights = new QVBoxLayout;
        rights->addWidget(ChkListaMaster);
        rights->addWidget(ChkListaSalvar);
        rights->addStretch(1);
        auto* page = new QHBoxLayout(list);
        page->addWidget(GrdUsuarios, 1);
        page->addLayout(rights);
    }
    PageControl1->addTab(list, QStringLiteral("Usuários"));

    BtnSair = button(QStringLiteral("Sair"), QStringLiteral("BtnSair"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GrpPrincipal);
    layout->addWidget(PageControl1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnSair);
    layout->addLayout(bottom);
    resize(520, 460);

    connect(BtnPrincipalOk, &QPushButton::clicked, this, &TFLogin::BtnPrincipalOkClick);
    connect(addOk, &QPushButton::clicked, this, &TFLogin::BtnAddOkClick);
    connect(addCancel, &QPushButton::clicked, this, &TFLogin::BtnAddCancelClick);
    connect(altOk, &QPushButton::clicked, this, &TFLogin::BtnAltOkClick);
    connect(altCancel, &QPushButton::clicked, this, &TFLogin::BtnAltCancelClick);
    connect(delOk, &QPushButton::clicked, this, &TFLogin::BtnDelOkClick);
    connect(delCancel, &QPushButton::clicked, this, &TFLogin::BtnDelCancelClick);
    // Closing the dialog emits finished, which runs FormClose, so the button needs no clean-up of
    // its own.
    connect(BtnSair, &QPushButton::clicked, this, &TFLogin::close);
    // A master always has the save right.
    for (auto [master, salvar] :
         {std::pair{ChkAddMaster, ChkAddSalvar}, std::pair{ChkAltMaster, ChkAltSalvar}})
        connect(master, &QCheckBox::toggled, salvar, [salvar](bool on) {
            // Works in one direction only: ticking Master ticks the save right, but unticking it
            // leaves the save right as it was. The user can still untick the save right while
            // Master is on; addUser and changeUser set it again before writing, so the stored row
            // keeps the rule.
            if (on)
                salvar->setChecked(true);
        });
    // textEdited fires for typing only, not for clear() or setText(), so emptying the edits after
    // a success or a cancel does not move the table. Each of the five name edits drives the same
    // tab_.TbLogin.
    for (QLineEdit* name : {EdtPrincipalUsuario, EdtAddUsuario, EdtAltUsuarioAntigo,
                            EdtAltUsuarioNovo, EdtDelUsuario})
        connect(name, &QLineEdit::textEdited, this, &TFLogin::followName);
    // finished covers the normal ways of ending a dialog; the destructor calls FormClose as well,
    // for a screen destroyed without having been finished.
    connect(this, &QDialog::finished, this, &TFLogin::FormClose);

    // Must stay after the list page is built, since FormCreate dereferences GrdUsuarios,
    // ChkListaMaster and ChkListaSalvar.
    FormCreate();
    EdtPrincipalUsuario->setFocus();
}

// QryLogin is a child of this object and is deleted later, by the QObject destructor, so it is
// still valid here. The TTab behind tab_ must also still exist, as FormClose reads it.
TFLogin::~TFLogin() {
    FormClose();
}

// The dialog is only a first parent: once the layout holding the edit is installed on a tab page
// or group box, Qt moves the edit there. The object name stays and remains the handle for
// findChild.
QLineEdit* TFLogin::lineEdit(const QString& name, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// Fixed at 12 characters, the same as UserRules::MaxLength, so a longer password cannot be typed
// and the two values have to change together.
QLineEdit* TFLogin::passwordEdit(const QString& name) {
    QLineEdit* edit = lineEdit(name, 12);
    makePasswordEdit(edit);
    return edit;
}

// Opens the shared table and a query of its own over Login, both ordered by Usuario. A database
// error is shown and the screen still comes up: the binding below is outside the try block and
// runs either way.
void TFLogin::FormCreate() {
    QryLogin = new Dataset(tab_.db(), this);
    QryLogin->sql().setLines({QStringLiteral("Select *"), QStringLiteral("From Login"),
                              QStringLiteral("Order by Usuario")});
    try {
        // The order is set before the table is opened, and the caption after the query is opened.
        // The first failing call skips the rest, so QryLogin stays closed if TbLogin cannot open.
        tab_.TbLogin->setOrder(QStringLiteral("Usuario"));
        tab_.TbLogin->open();
        QryLogin->open();
        QryLogin->setCaption(QStringLiteral("Usuario"), QStringLiteral("Usuário"));
    } catch (const DbError& e) {
        showDbError(e);
    }
    GrdUsuarios->bind(QryLogin, {QStringLiteral("Usuario")});
    ChkListaMaster->bind(QryLogin, QStringLiteral("Master"));
    ChkListaSalvar->bind(QryLogin, QStringLiteral("Salvar"));
    // Rights are changed through the change page only, where changeUser asks for the password and
    // protects the last master. An editable box here would write past those checks.
    ChkListaMaster->setFieldReadOnly(true);
    ChkListaSalvar->setFieldReadOnly(true);
}

// Runs from the finished signal and again from the destructor, so it has to bear being called
// twice. The null tests cover a TbLogin that is not there and a QryLogin that was not created.
void TFLogin::FormClose() {
    if (tab_.TbLogin)
        tab_.TbLogin->close();
    if (QryLogin)
        QryLogin->close();
}

// Called after a rule has written to Login with its own SQL, which neither open dataset took part
// in. If refreshing QryLogin throws, the table is not refreshed either, but the change itself is
// already committed.
void TFLogin::reread() {
    try {
        QryLogin->refresh();
        tab_.TbLogin->refresh();
    } catch (const DbError& e) {
        showDbError(e);
    }
}

// Runs at each keystroke, so the table moves as the name grows. The isOpen test matters because
// FormCreate may have failed to open the table and left the screen usable.
void TFLogin::followName(const QString& name) {
    if (tab_.TbLogin->isOpen() && !name.isEmpty())
        tab_.TbLogin->locate(QStringLiteral("Usuario"), name, true);
}

// Shows the message, then focuses the widget mapped to the error's field. The box comes first so
// that the focus set afterwards is the one that stays. The handlers catch by reference, which
// keeps the real type and lets the cast tell a NoticeError from a plain RuleError.
void TFLogin::refuse(const RuleError& error, const QHash<QString, QWidget*>& fields) {
    const bool notice = dynamic_cast<const NoticeError*>(&error) != nullptr;
    desktop().message(notice ? Desktop::Kind::Information : Desktop::Kind::Warning, QString(),
                      error.message(), Desktop::Ok, Desktop::Ok, this);
    // value() gives a null pointer for a field missing from the map, and the focus then stays
    // where it was. For example, changeUser refusing to demote the last master names
    // UserField::Master, which the change page maps to ChkAltMaster.
    if (QWidget* w = fields.value(error.field()))
        w->setFocus();
}

// Returns true when the caller must stop. The add and change handlers call it before formOf, so a
// form with an unreadable date never reaches UserRules.
bool TFLogin::badDate(DbDateEdit* edit) {
    if (!edit->hasInvalidDate())
        return false;
    desktop().warning(DbDateEdit::invalidDateMessage(edit->text()), QString(), this);
    edit->setFocus();
    return true;
}

// A refusal leaves the box visible and the pages disabled, so the user can try again. No other
// method here disables the pages, so one success lasts for the life of the screen.
void TFLogin::BtnPrincipalOkClick() {
    try {
        UserRules::identifyMaster(tab_.db(), EdtPrincipalUsuario->text(),
                                  EdtPrincipalSenha->text());
    } catch (const RuleError& e) {
        refuse(e,
               {{UserField::User, EdtPrincipalUsuario}, {UserField::Password, EdtPrincipalSenha}});
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    // Identified for as long as the screen stays open.
    GrpPrincipal->hide();
    PageControl1->setEnabled(true);
    EdtAddUsuario->setFocus();
}

// On any refusal or database error the handler returns before the clearing below, so what was
// typed stays for correction. The edits are emptied only after addUser has returned, that is,
// after its commit.
void TFLogin::BtnAddOkClick() {
    if (badDate(EdtAddDataNasc))
        return;
    UserForm form = formOf(EdtAddUsuario, EdtAddSenha, ChkAddMaster, ChkAddSalvar, EdtAddDoc,
                           EdtAddDataNasc, EdtAddNomeMae);
    try {
        UserRules::addUser(tab_.db(), form);
    } catch (const RuleError& e) {
        refuse(e, {{UserField::User, EdtAddUsuario},
                   {UserField::Password, EdtAddSenha},
                   {UserField::Master, ChkAddMaster}});
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    for (QLineEdit* edit : {EdtAddUsuario, EdtAddSenha, EdtAddDoc, EdtAddNomeMae})
        edit->clear();
    EdtAddDataNasc->setDate(QDate());
    // Unticking Master does not untick the save right, since the connected lambda reacts to
    // ticking only; the next line has to reset it separately.
    ChkAddMaster->setChecked(false);
    ChkAddSalvar->setChecked(false);
    desktop().information(QStringLiteral("Inclusão realizada com sucesso!"), QString(), this);
    reread();
    EdtAddUsuario->setFocus();
}

void TFLogin::BtnAddCancelClick() {
    EdtAddUsuario->clear();
    EdtAddSenha->clear();
}

// Passes two sets of values: the old name and password identify the row, and the form replaces its
// contents. The new password is mandatory, because changeUser checks its length and writes it each
// time; to keep the current one, it must be typed again.
void TFLogin::BtnAltOkClick() {
    if (badDate(EdtAltDataNasc))
        return;
    UserForm changed = formOf(EdtAltUsuarioNovo, EdtAltSenhaNova, ChkAltMaster, ChkAltSalvar,
                              EdtAltDoc, EdtAltDataNasc, EdtAltNomeMae);
    try {
        UserRules::changeUser(tab_.db(), EdtAltUsuarioAntigo->text(), EdtAltSenhaAntiga->text(),
                              changed);
    } catch (const RuleError& e) {
        refuse(e, {{UserField::OldUser, EdtAltUsuarioAntigo},
                   {UserField::OldPassword, EdtAltSenhaAntiga},
                   {UserField::NewUser, EdtAltUsuarioNovo},
                   {UserField::NewPassword, EdtAltSenhaNova},
                   {UserField::Master, ChkAltMaster}});
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    for (QLineEdit* edit :
         {EdtAltUsuarioAntigo, EdtAltSenhaAntiga, EdtAltUsuarioNovo, EdtAltSenhaNova})
        edit->clear();
    ChkAltMaster->setChecked(false);
    ChkAltSalvar->setChecked(false);
    desktop().information(QStringLiteral("Alteração realizada com sucesso!"), QString(), this);
    reread();
    EdtAltUsuarioAntigo->setFocus();
}

void TFLogin::BtnAltCancelClick() {
    for (QLineEdit* edit :
         {EdtAltUsuarioAntigo, EdtAltSenhaAntiga, EdtAltUsuarioNovo, EdtAltSenhaNova})
        edit->clear();
}

// The name and password are read straight from the edits, without a UserForm. removeUser finishes
// its transaction before returning, so the messages below do not hold the table lock while they
// wait for the user.
void TFLogin::BtnDelOkClick() {
    try {
        UserRules::removeUser(tab_.db(), EdtDelUsuario->text(), EdtDelSenha->text());
    } catch (const RuleError& e) {
        refuse(e, {{UserField::User, EdtDelUsuario}, {UserField::Password, EdtDelSenha}});
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    desktop().information(QStringLiteral("Usuário excluido com sucesso!"), QString(), this);
    EdtDelUsuario->clear();
    EdtDelSenha->clear();
    desktop().information(QStringLiteral("Remoção realizada com sucesso!"), QString(), this);
    // Without this the grid would go on listing the removed user.
    reread();
    EdtDelUsuario->setFocus();
}

void TFLogin::BtnDelCancelClick() {
    EdtDelUsuario->clear();
    EdtDelSenha->clear();
}
