#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// Every screen of a program's menus opened the way the menu opens it, on
// the large data, timed from the click to the screen's first paint, with
// the resident memory it adds while it is open. One line per screen:
//
//   screen <engine> <name> <median ms> <min ms> <max ms> <MB added>
//
// then the memory of the program with the ten heaviest windowed screens
// open at once:
//
//   ten_screens_open <engine> <MB resident> (<MB> before)
struct SweepScreen {
    QString name;
    // Opens the screen as its menu entry does; returns the screen when it
    // stays open in the main window, nullptr when it was a modal window
    // (closed by the sweep once painted) or nothing opened.
    std::function<QWidget*()> open;
};

struct SweepProgram {
    std::vector<SweepScreen> screens;
    std::function<void()> closeAll;  // closes every screen of the main window
};

// Runs the sweep `rounds` times (the order reversed every other round) and
// prints the figures. Returns the number of screens that failed to open.
int sweepScreens(const QString& engineName, const SweepProgram& program, int rounds = 5);

// The process's resident memory in MB, after the freed heap is given back.
double residentMb();
