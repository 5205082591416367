#pragma once

class Database;
class Schema;

// Schema step 9: the failed logins per user name (LoginFalha), kept by the
// login window so that a lock outlasts the program and the workstation.
namespace step9 {

void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step9
