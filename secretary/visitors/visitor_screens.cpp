#include "visitors/visitor_screens.h"

void installVisitorScreens() {}
