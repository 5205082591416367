#include "shell/agenda_reminder.h"

#include "data/dataset.h"

namespace AgendaReminder {

void prepareView(Dataset& view) {
    view.setTable(QStringLiteral("Agenda"));
    view.setOrder(QStringLiteral("Data, Hora"));
}

bool hasDueTasks(Dataset& view, const QDate& today) {
    // A task written without the mark is not done either.
    view.setFilter(QStringLiteral("(Realizado = ? OR Realizado IS NULL) AND Data <= ?"),
                   {false, today.addDays(DaysAhead)});
    view.open();
    return !view.isEmpty();
}

}  // namespace AgendaReminder
