#pragma once

#include "ui/desktop.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <stdexcept>

// A search the user's choices do not allow ("Defina a data inicial", "Data
// Inicial maior que a data final"): the message, its kind of box and the
// choice to put the focus on. Pickers and conditions throw it; the query
// screen shows it, focuses the choice and leaves the lists as they were.
class QueryRefusal : public std::runtime_error {
public:
    // `choice`: the name the choice was declared under on the query screen.
    QueryRefusal(const QString& text, const QString& choice = QString(),
                 Desktop::Kind kind = Desktop::Kind::Information)
        : std::runtime_error(text.toStdString()), text_(text), choice_(choice), kind_(kind) {}
    // Thrown by a picker that knows its own control but not its name.
    QueryRefusal(const QString& text, QWidget* focus,
                 Desktop::Kind kind = Desktop::Kind::Information)
        : std::runtime_error(text.toStdString()), text_(text), focus_(focus), kind_(kind) {}

    const QString& text() const { return text_; }
    const QString& choice() const { return choice_; }
    QWidget* focusWidget() const { return focus_; }
    Desktop::Kind kind() const { return kind_; }

    // Shows the message through the desktop and puts the focus on `focus`
    // (or on the refusal's own control). For screens that use a picker on
    // its own, outside a query screen.
    void show(QWidget* parent, QWidget* focus = nullptr) const;

private:
    QString text_;
    QString choice_;
    QPointer<QWidget> focus_;
    Desktop::Kind kind_;
};
