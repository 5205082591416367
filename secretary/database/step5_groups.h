#pragma once

class Database;

// step 5: the attendance charts count a year of roll-call rows meeting by
// meeting and mark by mark; an index of each roll-call table by meeting and
// mark serves that count from the index alone.
namespace step5 {

void apply(Database& db);

}  // namespace step5
