#pragma once

class Database;
class Schema;

// Step 6: the church's patrimony (`Patrimonio`), each item with one
// inventory number of its own (`ix_Patrimonio_1`, unique), so two
// workstations cannot give the same number to two items.
namespace step6 {

void apply(Database& db);
// The same table for the in-memory schema the datasets read.
void extendSchema(Schema& schema);

}  // namespace step6
