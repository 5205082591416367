/*
 * Builds captioned tool buttons, each owned by the parent it is given.
 */
#include "ui/tool_button.h"

#include "ui/standard_icons.h"

#include <QToolButton>

QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& text,
                            QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setIcon(standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
