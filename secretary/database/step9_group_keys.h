#pragma once

class Database;

// Step 9: one meeting per group and moment, and one roll-call row per
// meeting and person, kept by unique keys so that two workstations launching
// meetings or generating a roll-call at once cannot write a row twice. Rows
// already written twice are merged first: of each set the one that holds a
// mark is kept, then the lowest code; the roll-call rows of a dropped meeting
// move to the meeting kept.
namespace step9 {

void apply(Database& db);

}  // namespace step9
