/*
 * Switches two groups of widgets and actions on or off from the dataset's state. The constructor
 * connects three of the dataset's signals to update(), then calls it once itself, so the buttons
 * are right before the first signal comes.
 */
#include "ui/state_buttons.h"

#include "data/dataset.h"

#include <QAction>
#include <QWidget>

namespace {

void setOn(QObject* target, bool on) {
    if (auto* w = qobject_cast<QWidget*>(target))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(target))
        a->setEnabled(on);
}

}  // namespace

StateButtons::StateButtons(Dataset* dataset, const QList<QObject*>& whileBrowsing,
                           const QList<QObject*>& whileEditing, QObject* parent)
    : QObject(parent), dataset_(dataset) {
    for (QObject* o : whileBrowsing)
        browsing_ << o;
    for (QObject* o : whileEditing)
        editing_ << o;
    if (dataset) {
        connect(dataset, &Dataset::stateChanged, this, &StateButtons::update);
        connect(dataset, &Dataset::currentChanged, this, &StateButtons::update);
        connect(dataset, &Dataset::rowsReset, this, &StateButtons::update);
    }
    update();
}

void StateButtons::update() {
    // Without a dataset, or after it is destroyed (the QPointer then reads null), both flags are
    // false and both groups are disabled.
    const bool browsing = dataset_ && dataset_->state() == Dataset::State::Browse;
    const bool editing = dataset_ && dataset_->isEditing();
    for (const QPointer<QObject>& o : browsing_)
        setOn(o, browsing);
    for (const QPointer<QObject>& o : editing_)
        setOn(o, editing);
}
