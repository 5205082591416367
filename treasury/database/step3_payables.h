#pragma once

class Database;
class Schema;

// Schema step 3: payables and receipts.
namespace step3 {

void apply(Database& db);
// The same change to the program's table definitions.
void extendSchema(Schema& schema);

}  // namespace step3
