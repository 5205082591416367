#pragma once

#include "report/church_identity.h"

class Dataset;

// The church as the treasury's report headers print it, from the settings
// row (TbZelvara).
ChurchIdentity treasuryChurch(const Dataset& zelvara);
