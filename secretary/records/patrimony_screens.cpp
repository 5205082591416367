#include "records/patrimony_screens.h"

void installPatrimonyScreens() {}
