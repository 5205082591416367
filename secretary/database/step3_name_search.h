#pragma once

#include "data/connection_settings.h"

#include <QString>

class Database;

// Step 3: on PostgreSQL the members' names are also kept accent-blind, in
// the column NomeFold that the engine computes with zv_fold whenever a
// name is written, with indexes for the register's order by name and for
// the name searches ("Contenha" through pg_trgm when the server has it).
// Folding 20,000 names on every search and every opening of the register
// cost PostgreSQL far more than the search itself. SQLite folds in the
// program as it reads and needs nothing.
namespace step3 {

void apply(Database& db);

}  // namespace step3

// The SQL of a member's accent-blind name on `engine`: the kept column
// (on SQLite since step 15). `table` prefixes the column ("m").
QString foldedMemberName(Engine engine, const QString& table = QString());
