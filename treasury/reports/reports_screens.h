#pragma once

#include "database/screen_entry.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QueryScreen;
class TTab;
class QWidget;

// The screens of the treasury's summaries and listings, for the main window's table of screens.
ScreenEntries reportsScreens();

// What makes each of them: its class name and the screen itself, not yet shown.
struct ReportScreenMaker {
    QString screenClass;
    std::function<std::unique_ptr<QueryScreen>(TTab& tab, QWidget* parent)> make;
};
const QList<ReportScreenMaker>& reportScreenMakers();
