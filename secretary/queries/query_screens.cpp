#include "queries/query_screens.h"

void installMemberQueryScreens() {}
