#pragma once

class Database;
class Schema;

// Schema step 11: counselling records belong to the pastor's user account
// (Aconselhamento.CdUsuario, the LoginAcesso key) rather than to a member
// number; their subject and account are kept sealed, so Descricao becomes a
// memo wide enough for the sealed form; each pastor's data key, sealed under
// his password (ChaveAconselhamento); and the failed logins per user name
// (LoginFalha).
namespace step11 {

void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step11
