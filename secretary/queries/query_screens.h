#pragma once

// Puts the member query, birthday, label and member-sheet screens in the
// secretary's table of screens (ScreenRegistry).
void installMemberQueryScreens();
