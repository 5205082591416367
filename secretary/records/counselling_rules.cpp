#include "records/counselling_rules.h"

#include "records/counselling_seal.h"
#include "host/login_pastor_keys.h"
#include "host/login_rules.h"

#include "access/text_seal.h"

#include "data/database.h"

#include <QSqlQuery>

namespace CounsellingAccess {

QString refusalText() {
    return LoginRules::screenRefusal();
}

std::optional<Entered> enter(Database& db, const QString& user, const QString& password) {
    const auto login = LoginRules::authenticate(db, user, password);
    if (!login || !login->pastor)
        return std::nullopt;
    const QVariant member =
        db.scalar(QStringLiteral("SELECT CdMembro FROM LoginAcesso WHERE Cod = ?"), {login->cod});
    if (member.isNull() || member.toInt() <= 0)
        return std::nullopt;
    Entered out;
    out.pastor = CounsellingPastor{login->cod, member.toInt(), QString()};
    out.pastor.nome =
        db.scalar(QStringLiteral("SELECT Nome FROM Membros WHERE Registro = ?"), {member})
            .toString();
    PastorKeys::Opened opened = PastorKeys::open(db, login->cod, password);
    out.key = std::move(opened.key);
    out.recordsLost = opened.recordsLost;
    sealOlderRecords(db, login->cod, out.key);
    return out;
}

void sealOlderRecords(Database& db, int userCod, const SecretKey& key) {
    const QString title = QStringLiteral("Descricao");
    const QString account = QStringLiteral("Historico");
    QList<std::tuple<QVariant, QString, QString>> clear;
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Descricao, Historico FROM "
                                             "Aconselhamento WHERE CdUsuario = ?"),
                              {userCod});
        while (q.next()) {
            const QString d = q.value(1).toString();
            const QString h = q.value(2).toString();
            if ((!d.isEmpty() && !TextSeal::isSealed(d)) ||
                (!h.isEmpty() && !TextSeal::isSealed(h)))
                clear.append({q.value(0), d, h});
        }
    }
    if (clear.isEmpty())
        return;
    const bool sqlite = db.engine() == Engine::SQLite;
    // The file keeps no copy of the old text in its free space.
    QVariant secureDelete;
    if (sqlite) {
        secureDelete = db.scalar(QStringLiteral("PRAGMA secure_delete"));
        db.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    }
    {
        Transaction t(db);
        for (const auto& [cod, d, h] : clear) {
            const auto reseal = [&key](const QString& field, const QString& text) {
                return TextSeal::isSealed(text) ? QVariant(text)
                                                : CounsellingSeal::sealed(key, field, text);
            };
            db.exec(QStringLiteral(
                        "UPDATE Aconselhamento SET Descricao = ?, Historico = ? WHERE Cod = ?"),
                    {reseal(title, d), reseal(account, h), cod});
        }
        t.commit();
    }
    if (sqlite) {
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (secureDelete.toInt() == 0)
            db.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    }
}

}  // namespace CounsellingAccess
