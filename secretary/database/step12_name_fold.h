#pragma once

class Database;

// Step 12: the members' folded names kept on PostgreSQL (Membros.NomeFold)
// are folded again by the present rule, which takes the marks off every
// letter and may spell one letter as two ("Æ" -> "ae"): the column holds a
// text of any length and every row is recomputed. SQLite folds as it reads.
namespace step12 {

void apply(Database& db);

}  // namespace step12
