#pragma once

#include "report/church_identity.h"

class Dataset;

// The church as the secretary's report headers print it, from its
// settings row (the data module's TbOrvel, opened at start-up).
ChurchIdentity reportChurch(const Dataset& orvel);
