#pragma once

class Database;
class Schema;

// Schema step 11: the history of changes to the books (`HistAlteracao`),
// written by the engine's triggers on credits, debits, transfers, bank
// movements and closings, payables, payment receipts, dues, the cash
// closings and the department balances.
namespace step11 {

void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step11
