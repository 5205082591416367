/*
 * Holds the rules for who may administer users and what a valid user is, and writes the accepted
 * changes to the Login table. The functions that write share one order: open a transaction, take
 * the lock through UserStore, read and check, write, commit. A failed check throws before the
 * write, with the message and the field to focus. Passwords go through PasswordHash both when
 * stored and when compared.
 */
#include "shell/user_rules.h"

#include "data/database.h"
#include "data/password_hash.h"
#include "shell/user_store.h"

namespace {

const QString kTooShortUser = QStringLiteral("Usuário deve ter no mínimo 4 caracteres!");
const QString kTooShortPassword = QStringLiteral("Senha deve ter no mínimo 4 caracteres!");
// The edits stop at 12 characters; these guard the settings file's first
// master and any other caller.
const QString kTooLongUser = QStringLiteral("Usuário deve ter no máximo 12 caracteres!");
const QString kTooLongPassword = QStringLiteral("Senha deve ter no máximo 12 caracteres!");
const QString kAlreadyThere = QStringLiteral("Usuário já cadastrado! Tente outro nome!");
const QString kNoMasterLeft = QStringLiteral("Você ficará sem Usuário Master!");

// Both minimums are tested before both maximums, which decides the message when several fail. With
// a 13-character name and a 3-character password, the name passes the first test and the password
// fails the second, so the short password is reported. Lengths of 4 and 12 are accepted.
void checkLengths(const QString& name, const QString& nameField, const QString& password,
                  const QString& passwordField) {
    if (name.size() < UserRules::MinLength)
        throw RuleError(kTooShortUser, nameField);
    if (password.size() < UserRules::MinLength)
        throw RuleError(kTooShortPassword, passwordField);
    if (name.size() > UserRules::MaxLength)
        throw RuleError(kTooLongUser, nameField);
    if (password.size() > UserRules::MaxLength)
        throw RuleError(kTooLongPassword, passwordField);
}

QVariant dateOrNull(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

// Checks of "Adicionar" 1 to 5, in their order.
void checkNewUser(Database& db, const UserForm& form) {
    // Emptiness is tested before length so that a blank field gets its own message instead of the
    // one about 4 characters.
    if (form.usuario.isEmpty())
        throw RuleError(QStringLiteral("Digite o nome do Usuário!"), UserField::User);
    if (form.senha.isEmpty())
        throw RuleError(QStringLiteral("Peencha o campo Senha!"), UserField::Password);
    checkLengths(form.usuario, UserField::User, form.senha, UserField::Password);
    if (UserStore::find(db, form.usuario))
        throw NoticeError(kAlreadyThere, UserField::Password);
}

// The values must stay in the order of the column list, as the placeholders are matched by
// position. It checks nothing and opens no transaction; addUser and createFirstMaster do both
// first.
void insertUser(Database& db, const UserForm& form) {
    db.exec(QStringLiteral("INSERT INTO Login (Usuario, Senha, Master, Salvar, Doc, DataNasc, "
                           "NomeMae) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {form.usuario, PasswordHash::make(form.senha), form.master, form.salvar, form.doc,
             dateOrNull(form.dataNasc), form.nomeMae});
}

}  // namespace

namespace UserRules {

// Only reads, so it needs no transaction or lock. An empty name is refused as an unknown user,
// because find returns nothing for it. The master right is tested last, so that message appears
// only after a correct password.
void identifyMaster(Database& db, const QString& name, const QString& password) {
    const auto user = UserStore::find(db, name);
    if (!user)
        throw RuleError(QStringLiteral("Usuário Inválido!"), UserField::User);
    if (!PasswordHash::verify(password, user->senha))
        throw RuleError(QStringLiteral("Senha Inválida!"), UserField::Password);
    if (!user->master)
        throw RuleError(QStringLiteral("Somente para usuários Master!"), UserField::User);
}

void addUser(Database& db, UserForm& form) {
    if (form.master)
        form.salvar = true;
    Transaction t(db);
    // The lock comes before the duplicate check. Otherwise two workstations could both find the
    // name free and both insert it.
    UserStore::lockForChange(db);
    checkNewUser(db, form);
    insertUser(db, form);
    t.commit();
}

void changeUser(Database& db, const QString& currentName, const QString& currentPassword,
                UserForm& changed) {
    Transaction t(db);
    UserStore::lockForChange(db);
    // Read after the lock, so the row and the master count below cannot be changed by another
    // workstation before the commit.
    const auto user = UserStore::find(db, currentName);
    if (!user)
        throw RuleError(QStringLiteral("Usuário não encontrado!"), UserField::OldUser);
    if (currentPassword.isEmpty() || !PasswordHash::verify(currentPassword, user->senha))
        throw RuleError(QStringLiteral("Entre com uma senha válida!"), UserField::OldPassword);
    checkLengths(changed.usuario, UserField::NewUser, changed.senha, UserField::NewPassword);
    // A new spelling of the same name is no clash with itself.
    if (changed.usuario.compare(user->usuario, Qt::CaseInsensitive) != 0 &&
        UserStore::find(db, changed.usuario))
        throw NoticeError(kAlreadyThere, UserField::NewUser);
    // The row is known to be a master, so a count of 1 means it is the only one. With two masters
    // the count is 2 and one of them may give up the right.
    if (!changed.master && user->master && UserStore::masterCount(db) == 1)
        throw NoticeError(kNoMasterLeft, UserField::Master);

    if (changed.master)
        changed.salvar = true;
    // The WHERE clause uses the stored spelling, not the typed one. If the row holds "Maria" and
    // the user typed "maria", find still matches, but a case-sensitive comparison in SQL would
    // update nothing.
    db.exec(QStringLiteral("UPDATE Login SET Usuario = ?, Senha = ?, Doc = ?, DataNasc = ?, "
                           "NomeMae = ?, Master = ?, Salvar = ? WHERE Usuario = ?"),
            {changed.usuario, PasswordHash::make(changed.senha), changed.doc,
             dateOrNull(changed.dataNasc), changed.nomeMae, changed.master, changed.salvar,
             user->usuario});
    t.commit();
}

void removeUser(Database& db, const QString& name, const QString& password) {
    Transaction t(db);
    UserStore::lockForChange(db);
    const auto user = UserStore::find(db, name);
    if (!user)
        throw RuleError(QStringLiteral("Usuário Inválido!"), UserField::User);
    if (!PasswordHash::verify(password, user->senha))
        throw RuleError(QStringLiteral("Senha não confere!"), UserField::Password);
    // The count is taken under the lock; without it, two workstations could each remove one of the
    // last two masters.
    if (user->master && UserStore::masterCount(db) == 1)
        throw NoticeError(kNoMasterLeft, UserField::User);
    db.exec(QStringLiteral("DELETE FROM Login WHERE Usuario = ?"), {user->usuario});
    t.commit();
}

// Counts any user, master or not.
bool hasUsers(Database& db) {
    return !UserStore::isEmpty(db);
}

void createFirstMaster(Database& db, const QString& name, const QString& password) {
    UserForm form;
    form.usuario = name;
    form.senha = password;
    form.master = true;
    form.salvar = true;
    Transaction t(db);
    UserStore::lockForChange(db);
    // Another workstation may have made its master in the meantime.
    if (!UserStore::isEmpty(db))
        throw NoticeError(QStringLiteral("O usuário Master já foi cadastrado."), UserField::User);
    // The table is known to be empty here, so the duplicate test cannot match; what remains are
    // the checks for blank fields and length.
    checkNewUser(db, form);
    insertUser(db, form);
    t.commit();
}

// Needs no database: the caller stores the password and names the field to focus. Three characters
// are too short, 4 to 12 pass and 13 are too long.
void checkNewPassword(const QString& password, const QString& field) {
    if (password.isEmpty())
        throw RuleError(QStringLiteral("Peencha o campo Senha!"), field);
    if (password.size() < MinLength)
        throw RuleError(kTooShortPassword, field);
    if (password.size() > MaxLength)
        throw RuleError(kTooLongPassword, field);
}

}  // namespace UserRules
