#include "cells/cells_screens.h"

void installCellScreens() {}
