#pragma once

#include <QString>

class Database;

// Makes an inventory number unique among the items of `table` (a schema
// step of each program). Items that share a number keep it on the one
// registered first; the others get the next numbers after the highest in
// use, so every label printed later names one item, and the index
// `ix_<table>_<n>` refuses a second item with a number already taken.
void makePatrimonyNumbersUnique(Database& db, const QString& table, int indexNumber);
