#pragma once

// Puts the screens of the Bible-school classes and their attendance charts in the secretary's table
// of screens (ScreenRegistry).
void installSchoolScreens();
