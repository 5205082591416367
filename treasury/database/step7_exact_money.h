#pragma once

class Database;

// Schema step 7: the currency columns (dues, firstfruits, payment receipts
// and the summaries' work tables) hold their amounts exactly instead of as
// doubles: NUMERIC(19,4) on PostgreSQL, whole ten-thousandths on SQLite.
// Each stored amount is rounded half to even to four decimals on the way.
namespace step7 {

void apply(Database& db);

}  // namespace step7
