#pragma once

#include "closing/books_check.h"

#include <QStringList>
#include <QTest>

// Fails the test with the list of what does not add up in the books of `db`
// (a Database). Every test that changes the books in steps ends with it.
#define VERIFY_BOOKS(db)                                                              \
    do {                                                                              \
        const QStringList problems_ = checkBooks(db);                                 \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n')))); \
    } while (false)
