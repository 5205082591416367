#pragma once

class Database;
class Schema;

// Schema step 5: the treasury's summaries and listings.
namespace step5 {

void apply(Database& db);
// The same change to the program's table definitions.
void extendSchema(Schema& schema);

}  // namespace step5
