/*
 * Decides whether a user may enter the counselling records and counts the refusals that lead to a
 * timed lock. enter() looks at the lock first, then the login, then the member number. The caller
 * passes in the time, and the count lives in the object, so each gate counts for itself.
 */
#include "records/counselling_rules.h"

#include "shell/login_rules.h"

#include "data/database.h"

QString CounsellingGate::refusalText() {
    return LoginRules::screenRefusal();
}

QString CounsellingGate::lockedText() {
    return QStringLiteral(
        "Acesso bloqueado por excesso de tentativas. Aguarde um minuto e tente novamente.");
}

bool CounsellingGate::isLocked(const QDateTime& now) const {
    return lockedUntil_.isValid() && now < lockedUntil_;
}

std::optional<CounsellingPastor> CounsellingGate::enter(Database& db, const QString& user,
                                                        const QString& password,
                                                        const QDateTime& now, QString* refusal) {
    // Tries made during the lock are refused before the password is checked; they neither count
    // nor lengthen the lock.
    if (isLocked(now)) {
        *refusal = lockedText();
        return std::nullopt;
    }
    std::optional<CounsellingPastor> pastor;
    if (const auto login = LoginRules::authenticate(db, user, password); login && login->pastor) {
        const QVariant member = db.scalar(
            QStringLiteral("SELECT CdMembro FROM LoginAcesso WHERE Cod = ?"), {login->cod});
        if (!member.isNull() && member.toInt() > 0) {
            pastor = CounsellingPastor{login->cod, member.toInt(), QString()};
            pastor->nome =
                db.scalar(QStringLiteral("SELECT Nome FROM Membros WHERE Registro = ?"), {member})
                    .toString();
        }
    }
    if (pastor) {
        failures_ = 0;
        return pastor;
    }
    // The count starts again from 0 with the lock. A fifth refusal at 10:00:00 locks until
    // 10:01:00, and at that very second isLocked is already false.
    if (++failures_ >= kMaxFailures) {
        failures_ = 0;
        lockedUntil_ = now.addSecs(kLockSeconds);
        *refusal = lockedText();
    } else {
        *refusal = refusalText();
    }
    return std::nullopt;
}
