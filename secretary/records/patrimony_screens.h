#pragma once

// Puts the patrimony register in the secretary's table of screens
// (ScreenRegistry).
void installPatrimonyScreens();
