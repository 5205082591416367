#pragma once

// Puts the screens of the cells and their attendance charts in the secretary's table of screens
// (ScreenRegistry).
void installCellScreens();
