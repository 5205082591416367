#pragma once

#include "database/screen_entry.h"

class QWidget;
class TTab;

// Makes a screen over `parent`, runs it modally and frees it.
template <class Form>
void showModal(TTab&, QWidget* parent) {
    Form form(parent);
    form.exec();
}

// The same for a screen that works on the data module: it gets it handed in.
template <class Form>
void showModalOnTab(TTab& tab, QWidget* parent) {
    Form form(tab, parent);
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
