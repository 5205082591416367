#pragma once

// Puts the screens of the letters in the secretary's table of screens
// (ScreenRegistry).
void installCorrespondenceScreens();
