#pragma once

// Puts every screen of the program into the screen registry: the one place
// where a screen, once built, is made known to the menus, the tool bar and
// the other screens. Called once by main before the main window.
void installSecretaryScreens();
