#pragma once

#include "query/text_match.h"

#include <QComboBox>
#include <QList>

// The drop-down of match forms ("Exatamente", "Contenha", "Inicie com",
// "Termine com"). A screen may offer a subset, in its own order; the first
// one offered is chosen at start.
class MatchFormCombo : public QComboBox {
    Q_OBJECT
public:
    explicit MatchFormCombo(QWidget* parent = nullptr);
    explicit MatchFormCombo(const QList<MatchForm>& forms, QWidget* parent = nullptr);

    MatchForm form() const;
    void setForm(MatchForm form);
    QList<MatchForm> forms() const { return forms_; }

signals:
    void formChanged(MatchForm form);

private:
    QList<MatchForm> forms_;
};
