#pragma once

#include "cashbook/testing/cash_church.h"
#include "cashbook/testing/screen_controls.h"

#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <memory>

// What a test of one screen on the small church holds: the church, the
// scripted desktop that answers the screen's questions and the screen itself,
// built on the church's data module and shown by openScreen().
namespace treasurytest {

template <typename Screen>
class ChurchScreenTest {
protected:
    template <typename T>
    T* w(const char* name) {
        return control<T>(screen.get(), name);
    }
    // Before each test: the church built afresh, no answers scripted yet.
    void startTest() {
        church.open();
        desk = std::make_unique<ScriptedDesktop>();
    }
    // After each test: the screen gone, every scripted answer used, the
    // church closed.
    void finishTest() {
        screen.reset();
        if (desk)
            desk->verifyAllUsed();
        desk.reset();
        church.close();
    }
    void openScreen() {
        screen = std::make_unique<Screen>(church.tab());
        QVERIFY(zvtest::showActive(screen.get()));
    }

    Church church;
    std::unique_ptr<ScriptedDesktop> desk;
    std::unique_ptr<Screen> screen;
};

}  // namespace treasurytest
