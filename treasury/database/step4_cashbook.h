#pragma once

class Database;
class Schema;

// Schema step 4: pending entries and firstfruits.
namespace step4 {

void apply(Database& db);
// The same change to the program's table definitions.
void extendSchema(Schema& schema);

}  // namespace step4
