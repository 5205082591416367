#pragma once

#include "query/match_form_combo.h"

#include <QWidget>

class QLineEdit;

// A text to look for and how to match it: a line edit with the match-form
// drop-down beside it. The condition escapes what was typed, ignores case
// and accents, and is empty (every row) when nothing was typed.
class TextMatchChoice : public QWidget {
    Q_OBJECT
public:
    explicit TextMatchChoice(const QList<MatchForm>& forms = {}, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    MatchFormCombo* formCombo() const { return combo_; }
    QString text() const;
    MatchForm form() const { return combo_->form(); }
    SqlCondition condition(const QString& column) const;

signals:
    // The text or the form changed.
    void changed();

private:
    QLineEdit* edit_;
    MatchFormCombo* combo_;
};
