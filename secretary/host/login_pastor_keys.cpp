#include "host/login_pastor_keys.h"

#include "access/text_seal.h"

#include "data/database.h"
#include "data/dialect.h"

#include <QSqlQuery>

namespace PastorKeys {

QString recordsLostText() {
    return QStringLiteral(
        "Sua senha foi trocada por um administrador. Os registros de aconselhamento "
        "gravados antes da troca ficaram ilegíveis e não podem mais ser lidos por ninguém.");
}

bool hasSealedRecords(Database& db, int userCod) {
    const bool hasKey =
        !db.scalar(QStringLiteral("SELECT Chave FROM ChaveAconselhamento WHERE CdUsuario = ?"),
                   {userCod})
             .isNull();
    return hasKey &&
           db.scalar(QStringLiteral("SELECT count(*) FROM Aconselhamento WHERE CdUsuario = ?"),
                     {userCod})
                   .toInt() > 0;
}

std::optional<SecretKey> openExisting(Database& db, int userCod, const QString& password) {
    const QVariant wrapped = db.scalar(
        QStringLiteral("SELECT Chave FROM ChaveAconselhamento WHERE CdUsuario = ?"), {userCod});
    if (wrapped.isNull())
        return std::nullopt;
    return TextSeal::unwrapKey(wrapped.toString(), password);
}

Opened open(Database& db, int userCod, const QString& password) {
    Transaction t(db);
    // Two workstations entering as the same pastor for the first time make
    // one key between them: the second waits for the row and opens it.
    db.exec(QStringLiteral("INSERT INTO ChaveAconselhamento (CdUsuario, Perdida) VALUES (?, ?) "
                           "ON CONFLICT (CdUsuario) DO NOTHING"),
            {userCod, false});
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT Chave, Perdida FROM ChaveAconselhamento WHERE CdUsuario = ?") +
            (db.engine() == Engine::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
        {userCod});
    QVariant wrapped;
    bool lost = false;
    if (q.next()) {
        wrapped = q.value(0);
        lost = Dialect::fromDb(q.value(1), ColType::Bool).toBool();
    }
    Opened out;
    if (!wrapped.isNull() && !lost) {
        if (std::optional<SecretKey> key = TextSeal::unwrapKey(wrapped.toString(), password)) {
            out.key = std::move(*key);
            t.commit();
            return out;
        }
        // Sealed under another password than the account's: lost as well.
        lost = true;
    }
    out.key = SecretKey::generate();
    out.recordsLost =
        lost && db.scalar(QStringLiteral("SELECT count(*) FROM Aconselhamento WHERE CdUsuario = ?"),
                          {userCod})
                        .toInt() > 0;
    db.exec(
        QStringLiteral("UPDATE ChaveAconselhamento SET Chave = ?, Perdida = ? WHERE CdUsuario = ?"),
        {TextSeal::wrapKey(out.key, password), false, userCod});
    t.commit();
    return out;
}

void sealAgain(Database& db, int userCod, const SecretKey& key, const QString& newPassword) {
    db.exec(QStringLiteral("UPDATE ChaveAconselhamento SET Chave = ? WHERE CdUsuario = ?"),
            {TextSeal::wrapKey(key, newPassword), userCod});
}

void forget(Database& db, int userCod) {
    db.exec(QStringLiteral(
                "UPDATE ChaveAconselhamento SET Chave = NULL, Perdida = ? WHERE CdUsuario = ?"),
            {true, userCod});
}

}  // namespace PastorKeys
