/*
 * Schema step 4 alters neither the database nor the in-memory schema.
 */
#include "step4_cashbook.h"

#include "data/database.h"
#include "data/table_def.h"

namespace step4 {

void apply(Database&) {}

void extendSchema(Schema&) {}

}  // namespace step4
