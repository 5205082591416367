#pragma once

#include "database/screen_entry.h"
#include "database/tab.h"

class QWidget;

// Makes a screen over `parent`, runs it modally and frees it.
template <class Form>
void showModal(QWidget* parent) {
    Form form(parent);
    form.exec();
}

// The same for a screen that works on the data module: it gets it handed in
// (nothing opens while the program has none).
template <class Form>
void showModalOnTab(QWidget* parent) {
    if (!Tab)
        return;
    Form form(*Tab, parent);
    form.exec();
}

// The screen table's entry of a screen opened that way.
template <class Form>
ScreenEntry modalEntry(const QString& screenClass) {
    return {screenClass, &showModal<Form>};
}
template <class Form>
ScreenEntry modalEntryOnTab(const QString& screenClass) {
    return {screenClass, &showModalOnTab<Form>};
}
