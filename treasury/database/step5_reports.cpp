/*
 * Schema step 5 alters neither the database nor the in-memory schema.
 */
#include "step5_reports.h"

#include "data/database.h"
#include "data/table_def.h"

namespace step5 {

void apply(Database&) {}

void extendSchema(Schema&) {}

}  // namespace step5
