#include "school/school_screens.h"

void installSchoolScreens() {}
