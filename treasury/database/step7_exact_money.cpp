#include "step7_exact_money.h"

#include "data/migrations.h"
#include "treasury_schema.h"

namespace step7 {

void apply(Database& db) {
    // A new database already has them exact (step 1 creates them so): then
    // nothing is left to convert.
    convertCurrencyColumns(db, treasurySchema());
}

}  // namespace step7
