#include "records/contact_screens.h"

void installContactScreens() {}
