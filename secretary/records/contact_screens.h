#pragma once

// Puts the screens of the agenda, churches, contacts, counselling and service attendance in the
// secretary's table of screens (ScreenRegistry).
void installContactScreens();
