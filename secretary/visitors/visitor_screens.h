#pragma once

// Puts the screens of the visitors in the secretary's table of screens
// (ScreenRegistry).
void installVisitorScreens();
