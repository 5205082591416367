#pragma once

#include "data/table_def.h"

#include <QList>

class Database;

// The tables exactly as the first migration step creates them. These lists are
// frozen: a later step that changes a table says so in its own file and in
// treasurySchema(), and leaves these definitions alone, so that an old
// database and a new one end up alike.
namespace step1 {

QList<TableDef> registerTables();  // settings, people, registers, users, access log
QList<TableDef> cashBookTables();  // periods, credits, debits, balances, closing
QList<TableDef> bankTables();      // accounts, movements, bank periods, cheques
QList<TableDef> payableTables();   // payables, receipts, dues, firstfruits
QList<TableDef> payrollTables();
QList<TableDef> workTables();  // scratch tables of summaries and listings

QList<TableDef> allTables();

// Creates every table and writes the rows the program is delivered with.
void apply(Database& db);

}  // namespace step1
