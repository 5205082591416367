#pragma once

class Database;

// The donors' birthday keys (`DiaAniv`, "mm/dd" of `DataNasc`, empty without
// a date), as the donor register writes them on saving.
namespace birthdaykeys {

// Writes the key of every donor whose stored key differs from its birth
// date's, in one transaction; the others are left untouched. Returns how
// many donors changed.
int refresh(Database& db);

}  // namespace birthdaykeys
