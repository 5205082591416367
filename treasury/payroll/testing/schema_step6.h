#pragma once

#include "database/treasury_schema.h"

#include "data/database.h"
#include "data/table_def.h"

// The payroll and patrimony tests run on the program's own schema, which
// gives the payroll lines their key and the patrimony its unique number.
namespace step6test {

inline const Schema& schema() {
    return treasurySchema();
}

inline void bringUpToDate(Database& db) {
    db.setSchema(&schema());
}

}  // namespace step6test
