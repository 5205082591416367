/*
 * Joins a line edit and a form drop-down into one widget, which reports user input through
 * changed() and hands both current values to textMatch() when a condition is asked for.
 */
#include "query/text_match_choice.h"

#include <QHBoxLayout>
#include <QLineEdit>

TextMatchChoice::TextMatchChoice(const QList<MatchForm>& forms, QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), combo_(new MatchFormCombo(forms, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit_, 1);
    row->addWidget(combo_);
    setFocusProxy(edit_);
    // textEdited fires for typing only, so setting the text from code emits no changed().
    connect(edit_, &QLineEdit::textEdited, this, &TextMatchChoice::changed);
    connect(combo_, &MatchFormCombo::formChanged, this, &TextMatchChoice::changed);
}

QString TextMatchChoice::text() const {
    return edit_->text();
}

SqlCondition TextMatchChoice::condition(const QString& column) const {
    return textMatch(column, form(), edit_->text());
}
