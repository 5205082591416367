#pragma once

struct sqlite3;

// Gives an SQLite connection the function zv_fold(text) (foldText), which
// the tables' kept folded names and their indexes are computed with: every
// connection that writes those tables or checks their indexes needs it.
void addSqliteFold(sqlite3* db);
