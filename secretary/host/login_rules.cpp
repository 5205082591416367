#include "host/login_rules.h"

#include "access/login_guard.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/password_hash.h"

#include <QSqlQuery>

namespace LoginRules {

std::optional<LoginUser> authenticate(Database& db, const QString& name, const QString& password) {
    if (name.isEmpty())
        return std::nullopt;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Usuario, Senha, Master, Pastor, Nome "
                                         "FROM LoginAcesso WHERE Ativo = ? AND Usuario = ? "
                                         "ORDER BY Cod"),
                          {true, name});
    QList<std::pair<LoginUser, QString>> candidates;
    while (q.next()) {
        // Compared again here, so that an engine that compares text without
        // regard to case still refuses "ana" for "Ana".
        if (q.value(1).toString() != name)
            continue;
        LoginUser user;
        user.cod = q.value(0).toInt();
        user.usuario = q.value(1).toString();
        user.master = Dialect::fromDb(q.value(3), ColType::Bool).toBool();
        user.pastor = Dialect::fromDb(q.value(4), ColType::Bool).toBool();
        user.nome = q.value(5).toString();
        candidates.append({user, q.value(2).toString()});
    }
    // A name nobody has keeps no count: there is nothing to guess.
    if (candidates.isEmpty())
        return std::nullopt;
    std::optional<LoginUser> found;
    LoginGuard(db).attempt(name, [&] {
        for (const auto& [user, hash] : candidates) {
            if (!hash.isEmpty() && PasswordHash::verify(password, hash)) {
                found = user;
                return true;
            }
        }
        return false;
    });
    return found;
}

QString startUpRefusal() {
    return QStringLiteral("Dados Incorretos!");
}

QString screenRefusal() {
    return QStringLiteral("Dados incorretos!");
}

}  // namespace LoginRules
