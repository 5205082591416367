/*
 * Shows a refused search in a message box, then focuses the given widget or the refusal's own
 * control.
 */
#include "query/query_refusal.h"

#include <QGuiApplication>

void QueryRefusal::show(QWidget* parent, QWidget* focus) const {
    desktop().message(kind_, QGuiApplication::applicationDisplayName(), text_, Desktop::Ok,
                      Desktop::Ok, parent);
    if (QWidget* target = focus ? focus : focus_.data())
        target->setFocus();
}
