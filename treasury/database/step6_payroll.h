#pragma once

class Database;
class Schema;

// Schema step 6: payroll lines get a key of their own (`HoleriteItem.IdItem`),
// so that two equal lines of a slip can be changed apart; the patrimony's
// `Numero` becomes unique (`ix_Patrim_1`), so two workstations cannot give
// the same number to two items.
namespace step6 {

void apply(Database& db);
// The same change to the program's table definitions.
void extendSchema(Schema& schema);

}  // namespace step6
