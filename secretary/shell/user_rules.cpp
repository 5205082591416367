#include "shell/user_rules.h"

#include "shell/church_settings_row.h"

#include "host/login_pastor_keys.h"
#include "host/login_rules.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/password_hash.h"

#include <QSqlQuery>

namespace {

// Keeps a second workstation from changing users between our check and our
// write; SQLite already holds its write lock from the start of the transaction.
void lockUsers(Database& db) {
    // This mode blocks other writers and a second lock of the same kind, while plain reads go on.
    // PostgreSQL holds it until the transaction ends, so a transaction must already be open.
    if (db.engine() == Engine::PostgreSQL)
        db.exec(QStringLiteral("LOCK TABLE LoginAcesso IN SHARE ROW EXCLUSIVE MODE"));
}

// Both limits are inclusive, and empty texts pass. The typed password has to be measured here,
// because its hash no longer shows how long it was.
void checkLengths(const QString& usuario, const QString& password) {
    if (usuario.size() > LoginRules::MaxUserLength)
        throw RuleError(QStringLiteral("O nome do usuário deve ter no máximo %1 caracteres!")
                            .arg(LoginRules::MaxUserLength),
                        UserField::User);
    if (password.size() > LoginRules::MaxPasswordLength)
        throw RuleError(UserRules::passwordTooLongMessage(), UserField::Password);
}

bool isTrue(const QVariant& v) {
    return Dialect::fromDb(v, ColType::Bool).toBool();
}

// The member of an active pastor belongs to him alone: a second account with
// it would open his counselling screen under another password.
void checkMemberIsFree(Database& db, Dataset& users, int cod) {
    const int member = users.value(UserField::Member).toInt();
    if (member <= 0)
        return;
    const bool activePastor = users.asBool(UserField::Pastor) && users.asBool(UserField::Active);
    QSqlQuery q = db.exec(QStringLiteral("SELECT Pastor, Ativo FROM LoginAcesso WHERE CdMembro = ? "
                                         "AND Cod <> ?"),
                          {member, cod});
    while (q.next()) {
        const bool otherActive = isTrue(q.value(1));
        if (otherActive && isTrue(q.value(0)))
            throw RuleError(UserRules::memberOfAnotherPastorMessage(), UserField::Member);
        if (otherActive && activePastor)
            throw RuleError(UserRules::memberOfAnotherUserMessage(), UserField::Member);
    }
}

// The records name their pastor by the account's member: once there are
// records, neither the member nor the mark of pastor moves.
void checkPastorWithRecords(Database& db, Dataset& users, int cod) {
    if (cod <= 0)
        return;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT CdMembro, Pastor FROM LoginAcesso WHERE Cod = ?"), {cod});
    if (!q.next())
        return;
    const bool changed = q.value(0).toInt() != users.value(UserField::Member).toInt() ||
                         (isTrue(q.value(1)) && !users.asBool(UserField::Pastor));
    if (!changed)
        return;
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Aconselhamento WHERE CdUsuario = ?"), {cod})
            .toInt() > 0)
        throw RuleError(UserRules::pastorWithRecordsMessage(), UserField::Member);
}

bool canSealAgain(Dataset& users, const UserRules::SavingUser& by) {
    return by.key && !by.key->isEmpty() && by.cod > 0 &&
           users.value(QStringLiteral("Cod")).toInt() == by.cod;
}

}  // namespace

namespace UserRules {

QString memberOfAnotherPastorMessage() {
    return QStringLiteral("Este membro já está ligado a outro usuário, que é pastor ativo!");
}

QString memberOfAnotherUserMessage() {
    return QStringLiteral("Este membro já está ligado a outro usuário ativo!");
}

QString pastorWithRecordsMessage() {
    return QStringLiteral(
        "Este pastor tem registros de aconselhamento: o membro e a marca de pastor não "
        "podem ser alterados.");
}

QString resetQuestion(const QString& usuario) {
    return QStringLiteral(
               "O usuário %1 é pastor e seus registros de aconselhamento estão protegidos pela "
               "senha atual. Com uma nova senha dada por outro usuário, esses registros ficarão "
               "ilegíveis para sempre: nem o pastor nem ninguém poderá lê-los. Deseja trocar a "
               "senha assim mesmo?")
        .arg(usuario);
}

bool resetLosesRecords(Dataset& users, const QString& typedPassword, const SavingUser& by) {
    if (typedPassword.isEmpty() || users.state() != Dataset::State::Edit || canSealAgain(users, by))
        return false;
    return PastorKeys::hasSealedRecords(users.database(),
                                        users.value(QStringLiteral("Cod")).toInt());
}

QString pastorWithoutMemberMessage() {
    return QStringLiteral("Escolha o Pastor antes de continuar!");
}

QString passwordTooLongMessage() {
    return QStringLiteral("A senha deve ter no máximo %1 caracteres!")
        .arg(LoginRules::MaxPasswordLength);
}

// Reads the stored rows, not the dataset, so a change that is not yet posted does not count.
// saveUser() relies on this to see who was a master before the edit.
QList<int> activeMasters(Database& db) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod FROM LoginAcesso WHERE Master = ? AND "
                                         "Ativo = ? ORDER BY Cod"),
                          {true, true});
    QList<int> out;
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// The row is left in insert state and reaches the table only through saveUser().
void startNewUser(Dataset& users) {
    users.append();
    users.setValue(UserField::Master, true);
    users.setValue(UserField::Active, true);
    users.setValue(UserField::Pastor, false);
}

void saveUser(Dataset& users, const QString& typedPassword, const SavingUser& by,
              bool resetConfirmed) {
    if (!users.isEditing())
        return;
    Database& db = users.database();
    Transaction t(db);
    lockUsers(db);

    if (users.asBool(UserField::Master))
        users.setValue(UserField::Active, true);
    const QList<int> masters = activeMasters(db);
    const bool inserting = users.state() == Dataset::State::Insert;
    const bool lastMaster = masters.size() == 1 && !inserting &&
                            users.value(QStringLiteral("Cod")).toInt() == masters.first();
    if (lastMaster || (masters.isEmpty() && inserting)) {
        users.setValue(UserField::Master, true);
        users.setValue(UserField::Active, true);
    }
    if (users.asBool(UserField::Pastor) && users.value(UserField::Member).toInt() <= 0)
        throw RuleError(pastorWithoutMemberMessage(), UserField::Member);
    const int cod = inserting ? 0 : users.value(QStringLiteral("Cod")).toInt();
    checkMemberIsFree(db, users, cod);
    checkPastorWithRecords(db, users, cod);
    checkLengths(users.text(UserField::User), typedPassword);
    if (!typedPassword.isEmpty() && cod > 0) {
        if (canSealAgain(users, by)) {
            PastorKeys::sealAgain(db, cod, *by.key, typedPassword);
        } else if (PastorKeys::hasSealedRecords(db, cod)) {
            if (!resetConfirmed)
                throw RuleError(resetQuestion(users.text(UserField::User)), UserField::Password);
            PastorKeys::forget(db, cod);
        }
    }
    if (!typedPassword.isEmpty())
        users.setValue(UserField::Password, PasswordHash::make(typedPassword));
    users.post();
    t.commit();
}

}  // namespace UserRules

namespace FirstMaster {

// Any row counts, even an inactive or ordinary user.
bool needed(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM LoginAcesso")).toInt() == 0;
}

void create(Database& db, const QString& usuario, const QString& nome, const QString& password) {
    if (usuario.trimmed().isEmpty())
        throw RuleError(QStringLiteral("Informe o nome do usuário!"), UserField::User);
    if (password.isEmpty())
        throw RuleError(QStringLiteral("Informe a senha!"), UserField::Password);
    if (password.size() < MinPasswordLength)
        throw RuleError(passwordTooShortMessage(), UserField::Password);
    checkLengths(usuario, password);
    if (nome.size() > 50)
        throw RuleError(QStringLiteral("O nome completo deve ter no máximo 50 caracteres!"),
                        UserField::Name);
    Transaction t(db);
    lockUsers(db);
    // Another workstation may have set the system up meanwhile.
    if (!needed(db))
        throw RuleError(QStringLiteral("O usuário master já foi cadastrado."), UserField::User);
    db.exec(QStringLiteral("INSERT INTO LoginAcesso (Usuario, Senha, Nome, Master, Ativo, Pastor) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {usuario, PasswordHash::make(password), nome, true, true, false});
    t.commit();
}

QString passwordTooShortMessage() {
    return QStringLiteral("A senha deve ter no mínimo %1 caracteres!").arg(MinPasswordLength);
}

QString createdMessage() {
    return QStringLiteral("Usuário master cadastrado com sucesso!");
}

void create(Database& db, const QString& usuario, const QString& nome, const QString& password,
            const QList<QPair<QString, QString>>& church) {
    QString igreja;
    // The field name matches in any case, and if it occurs twice the last value counts.
    for (const auto& [field, value] : church)
        if (field.compare(QLatin1String("Igreja"), Qt::CaseInsensitive) == 0)
            igreja = value.trimmed();
    Transaction t(db);
    // Runs first, so problems with the user are reported before a missing church name.
    create(db, usuario, nome, password);
    if (igreja.isEmpty())
        throw RuleError(ChurchSettingsRow::churchNameMissingText(), QStringLiteral("Igreja"));
    ChurchSettingsRow::write(db, church);
    t.commit();
}

bool createFromSettings(Database& db, AppSettings& settings) {
    const QString usuario = settings.firstRunMasterUser();
    const QString password = settings.firstRunMasterPassword();
    // If only one of the two is set, create() goes on and reports the missing one.
    if (usuario.isEmpty() && password.isEmpty())
        return false;
    // The password is not left in the file, whatever happens to it.
    bool created = false;
    try {
        if (needed(db)) {
            // The login name also serves as the full name, so it must fit that limit of 50 too.
            create(db, usuario, usuario, password);
            created = true;
        }
    } catch (...) {
        settings.clearFirstRunMaster();
        throw;
    }
    settings.clearFirstRunMaster();
    return created;
}

}  // namespace FirstMaster
