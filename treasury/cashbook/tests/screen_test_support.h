#pragma once

#include "report/testing/pdf_text.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QTest>

// Driving the entry screens as a user would: what the shared test support
// has (typing, showing, tool buttons, PDFs), and clicks on list rows.
namespace screentest {

inline void clickRow(QAbstractItemView* list, int row) {
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QCoreApplication::processEvents();
}

}  // namespace screentest
