#include "step3_payables.h"

#include "data/database.h"
#include "data/table_def.h"

namespace step3 {

void apply(Database&) {}

void extendSchema(Schema&) {}

}  // namespace step3
