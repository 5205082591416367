#include "correspondence/correspondence_screens.h"

void installCorrespondenceScreens() {}
