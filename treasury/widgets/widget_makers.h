#pragma once

#include <QString>

class QAction;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QToolBar;
class QWidget;

// The plain widgets the screens build by hand, made the same way everywhere.

// A push button named after its caption that Enter does not press: Enter
// moves to the next control on every screen.
QPushButton* plainButton(const QString& caption, QWidget* parent);

// A read-only item of a list; amounts are aligned to the right.
QStandardItem* readOnlyItem(const QString& text, bool amount = false);

// A read-only list of `model`'s rows, one row chosen at a time, no row
// numbers, the last column stretched.
QTableView* rowListView(QStandardItemModel* model, QWidget* parent);

// A screen's tool bar: the text of each button under its icon.
QToolBar* textToolBar(QWidget* parent);

// A button of `bar` showing `text`, found by tests and shortcuts as `name`.
QAction* addNamedAction(QToolBar* bar, const QString& name, const QString& text);
