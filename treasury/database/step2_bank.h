#pragma once

class Database;
class Schema;

// The bank accounts' second step: a cheque number is stored once per account
// (two workstations cannot both record it), an imported statement line keeps
// the bank's own identifier so the same file adds nothing twice, and each
// account remembers the columns of its bank's CSV statement.
namespace step2 {

void apply(Database& db);
// The same change on the in-memory schema, so datasets know the new columns.
void extendSchema(Schema& schema);

}  // namespace step2
