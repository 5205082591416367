#include "step11_counselling.h"

#include "access/login_guard.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"

using namespace zvcol;

namespace {

TableDef counselling() {
    return table("Aconselhamento",
                 {autoNumber("Cod"), int16("CdPastor", kRequired), int16("CdMembro", kRequired),
                  date("Data", kRequired), column("Descricao", ColType::Memo, kRequired),
                  column("Historico", ColType::Memo, kRequired), int32("CdUsuario")},
                 {index({"CdPastor", "CdMembro"}), index({"CdUsuario", "CdMembro"})});
}

// Chave: the pastor's data key sealed under his password. Perdida: a master
// gave the account a new password, so what was sealed before is lost; the
// pastor is told at his next entry.
TableDef keys() {
    return table("ChaveAconselhamento",
                 {int32("CdUsuario", kRequired), memo("Chave"), yesNo("Perdida")}, {},
                 QStringLiteral("CdUsuario"));
}

}  // namespace

namespace step11 {

void apply(Database& db) {
    db.exec(QStringLiteral("ALTER TABLE Aconselhamento ADD COLUMN CdUsuario INTEGER"));
    if (db.engine() == Engine::PostgreSQL)
        db.exec(QStringLiteral("ALTER TABLE Aconselhamento ALTER COLUMN Descricao TYPE TEXT"));
    // The records kept so far go to the first pastor account that carried
    // their member number.
    db.exec(QStringLiteral("UPDATE Aconselhamento SET CdUsuario = (SELECT min(L.Cod) FROM "
                           "LoginAcesso L WHERE L.Pastor = ? AND L.CdMembro = "
                           "Aconselhamento.CdPastor)"),
            {true});
    db.exec(
        QStringLiteral("CREATE INDEX ix_Aconselhamento_2 ON Aconselhamento (CdUsuario, "
                       "CdMembro)"));
    createTable(db, keys());
    createTable(db, LoginGuard::table());
}

void extendSchema(Schema& schema) {
    schema.add(counselling());
    schema.add(keys());
    schema.add(LoginGuard::table());
}

}  // namespace step11
