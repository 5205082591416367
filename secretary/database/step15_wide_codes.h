#pragma once

class Database;
class Schema;

// Schema step 15: every code column that holds a member number or the key of
// another table becomes 32-bit, so that a church past 32767 members (or
// cells, minutes, registers) stores them all. SQLite also gets the members'
// folded name (`NomeFold`) and its index, as PostgreSQL has them; both get
// the indexes of the member queries' orders.
namespace step15 {

void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step15
