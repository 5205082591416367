#pragma once

class Database;
class Schema;

// Schema step 13: the history of changes (`HistAlteracao`) for the
// membership: a member's removal (with the name), a change of a member's
// situation or of the active flag, and a counselling opened (who and when,
// never its text).
namespace step13 {

void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step13
