#include "shell/login_rules.h"

#include "access/login_guard.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/password_hash.h"
#include "shell/access_log.h"
#include "shell/user_rules.h"
#include "shell/user_store.h"

LoginRules::Result LoginRules::press(const QString& name, const QString& password,
                                     const QDateTime& now) {
    Result result;
    if (presses_ >= MaxPresses - 1) {
        result.outcome = Outcome::EndProgram;
        return result;
    }
    ++presses_;

    const auto user = UserStore::find(db_, name);
    if (!user || user->usuario != name) {
        result.message = QStringLiteral("Usuario ou Senha Incorretos !");
        result.field = LoginField::User;
        return result;
    }
    // Five wrong passwords in a row lock the name; a locked name reads as a
    // wrong password, whatever was typed.
    const bool right = LoginGuard(db_).attempt(
        user->usuario, [&] { return PasswordHash::verify(password, user->senha); });
    if (!right) {
        result.message = QStringLiteral("Senha ou Usuário Incorretos !");
        result.field = LoginField::Password;
        return result;
    }

    Session& s = result.session;
    s.user = user->usuario;
    s.canSave = user->salvar;
    s.master = user->master;
    s.dataIni = now.date();
    s.horaIni = QTime(now.time().hour(), now.time().minute(), now.time().second());
    s.acessoCod = AccessLog::start(db_, user->usuario, now);
    result.outcome = Outcome::LoggedIn;
    return result;
}

namespace PasswordRecovery {

QString identify(Database& db, const QString& document, const QDate& birthDate,
                 const QString& motherName) {
    if (document.isEmpty())
        throw RuleError(QStringLiteral("Prencha o Campo Documento!"), LoginField::Document);
    if (!birthDate.isValid())
        throw RuleError(QStringLiteral("Data inválida!"), LoginField::BirthDate);
    if (motherName.isEmpty())
        throw RuleError(QStringLiteral("Prencha o Campo Mãe!"), LoginField::MotherName);

    // The first user with that document, in name order, answers for it.
    for (const UserRow& user : UserStore::all(db)) {
        if (user.doc != document)
            continue;
        if (user.dataNasc == birthDate && user.nomeMae == motherName)
            return user.usuario;
        break;
    }
    throw RuleError(QStringLiteral("Os dados dinformados não conferem!"), LoginField::Document);
}

void setPassword(Database& db, const QString& user, const QString& password) {
    // Checked before hashing, because the length can no longer be seen in the hash.
    UserRules::checkNewPassword(password, UserField::Password);
    const int changed =
        db.execAffected(QStringLiteral("UPDATE Login SET Senha = ? WHERE Usuario = ?"),
                        {PasswordHash::make(password), user});
    if (changed != 1)
        throw RuleError(QStringLiteral("Usuário não encontrado!"), UserField::User);
}

}  // namespace PasswordRecovery
