#pragma once

// Puts the screens of the minutes, events, documents and commemorative dates in the secretary's
// table of screens (ScreenRegistry).
void installDocumentScreens();
