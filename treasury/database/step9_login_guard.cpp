#include "step9_login_guard.h"

#include "access/login_guard.h"

#include "data/migrations.h"

namespace step9 {

void apply(Database& db) {
    createTable(db, LoginGuard::table());
}

void extendSchema(Schema& schema) {
    schema.add(LoginGuard::table());
}

}  // namespace step9
