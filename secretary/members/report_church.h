#pragma once

#include "members/member_sheet_report.h"

#include "report/church_identity.h"

class Dataset;

// The church as the secretary's report headers print it, from its
// settings row (the data module's TbOrvel, opened at start-up).
ChurchIdentity reportChurch(const Dataset& orvel);

// The pastors the member sheet names, from the same row: `Pastor` over
// `FunPst`, `Pastor2` over `FunPst2`.
SheetPastors sheetPastors(const Dataset& orvel);
