#pragma once

#include "ui/testing/scripted_desktop.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// What a test class of screens keeps between its test functions: a database
// fixture (anything with open() and close()), the scripted desktop that
// answers the screens' questions, and a folder where "Salvar PDF" writes.
// The test's init() calls startTest(), its cleanup() finishTest().
template <class Fixture>
class ScriptedScreenTest {
protected:
    void startTest() {
        fx_.open();
        desk_ = std::make_unique<ScriptedDesktop>();
        setDesktop(desk_.get());
        QVERIFY(pdfDir_.isValid());
        desk_->setPdfFolder(pdfDir_.path());
    }
    void finishTest() {
        setDesktop(nullptr);
        desk_.reset();
        fx_.close();
    }

    Fixture fx_;
    std::unique_ptr<ScriptedDesktop> desk_;
    QTemporaryDir pdfDir_;
};
