#pragma once

#include "report/church_identity.h"

class Dataset;

// The church as the secretary's report headers print it, from the settings
// row (TbOrvel): the logo `LogoLink`, the phone `IgrFone`, the site and mail
// `IgrSite` and `IgrMail`, the rest under their own names. Empty when the
// row is not open.
ChurchIdentity secretaryChurch(const Dataset& orvel);
