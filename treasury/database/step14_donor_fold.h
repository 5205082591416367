#pragma once

#include <QString>

class Database;

// Schema step 14: the donors' names also kept accent-blind, in the column
// Doador.NomeFold that the engine computes with zv_fold whenever a name is
// written (virtual on SQLite, stored on PostgreSQL), with the index of the
// donor lists' order, so that listing the active donors by name reads the
// index (which also holds their codes and names) instead of folding and
// sorting every donor.
namespace step14 {

void apply(Database& db);

}  // namespace step14

// The donor lists' order: the kept folded name, then the code (two donors
// whose names fold alike keep the order they were registered in).
QString donorNameOrder();
