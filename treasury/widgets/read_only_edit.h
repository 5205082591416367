#pragma once

#include <QString>
#include <QWidget>

// A field that only shows a value (a total, a period's days): read-only and
// skipped by Tab and Enter.
template <class Edit>
Edit* makeReadOnlyEdit(QWidget* parent, const QString& name) {
    auto* e = new Edit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
