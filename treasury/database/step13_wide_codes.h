#pragma once

class Database;
class Schema;

// Schema step 13: every code column that holds the key of a 32-bit column
// (a donor, a kind of offering, a department, a bank account, ...) becomes
// 32-bit, so that a church past 32767 donors stores its credits. The period
// columns stay: the calendar's own number is 16-bit.
namespace step13 {

void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step13
