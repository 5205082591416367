#pragma once

#include "data/table_def.h"

#include <QList>

class Database;

// The membership tables exactly as the first migration step creates them.
// These lists are frozen: a later step that changes or adds a table says so
// in its own file and in membershipSchema(), and leaves these definitions
// alone, so that an old database and a new one end up alike.
namespace step1 {

QList<TableDef> memberTables();    // settings row, members, their functions and relatives
QList<TableDef> registerTables();  // the small registers members point to
QList<TableDef> accessTables();    // users and the access log
QList<TableDef> groupTables();     // cells and Bible-school classes
QList<TableDef> recordTables();    // agenda, minutes, contacts, documents, churches

QList<TableDef> allTables();

// Creates every table and writes the rows the program is delivered with.
void apply(Database& db);

}  // namespace step1
