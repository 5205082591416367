#pragma once

#include "data/migrations.h"
#include "data/table_def.h"

#include <QList>

// The membership database: the definition of every table as it stands after
// the last migration step (used to type values and to know sizes and required
// columns), and the numbered steps that bring any database up to it. A
// subsystem that adds tables appends a step here.
const Schema& membershipSchema();
QList<Migration> membershipMigrations();
