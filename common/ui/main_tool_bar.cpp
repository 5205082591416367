/*
 * Builds a main window's fixed tool bar and its flat buttons. A button copies the bar's icon size
 * when it is made, so the bar is set up first. The bar owns the button as its child, but adding it
 * to the layout is a separate step.
 */
#include "ui/main_tool_bar.h"

#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

QToolBar* addMainToolBar(QMainWindow* window, int iconSize) {
    QToolBar* bar = window->addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(iconSize, iconSize));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    return bar;
}

QToolButton* makeMainToolButton(QToolBar* bar, const QString& name, const QIcon& icon,
                                const QString& hint) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(bar->iconSize());
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
