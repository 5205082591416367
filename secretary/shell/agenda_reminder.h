#pragma once

#include <QDate>

class Dataset;

// The main window's reminder of agenda tasks that fall due: on the first two
// activations of a run it opens the agenda when a task not yet done is dated
// up to three days ahead (overdue ones included).
namespace AgendaReminder {

inline constexpr int DaysAhead = 3;
inline constexpr int Activations = 2;

// Makes `view` the main window's read-only view of the agenda, in date and
// hour order.
void prepareView(Dataset& view);
// Filters the view to the tasks due by today + 3 days and opens it; true
// when it holds any.
bool hasDueTasks(Dataset& view, const QDate& today);

}  // namespace AgendaReminder
