#pragma once

class Database;
class Schema;

// Step 7: the visitors (Visita) and their activities (VisitaAtiv), the
// pastors' counselling record (Aconselhamento) and the head counts of the
// services (PresencaCulto).
namespace step7 {

void apply(Database& db);
// The same tables for the in-memory schema the datasets read.
void extendSchema(Schema& schema);

}  // namespace step7
