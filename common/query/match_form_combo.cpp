/*
 * Offers match forms by caption, with each entry's position being its position in `forms_`. The
 * two must stay in step, since form() and setForm() translate through that index.
 */
#include "query/match_form_combo.h"

MatchFormCombo::MatchFormCombo(QWidget* parent)
    : MatchFormCombo(
          {MatchForm::Exactly, MatchForm::Contains, MatchForm::StartsWith, MatchForm::EndsWith},
          parent) {}

MatchFormCombo::MatchFormCombo(const QList<MatchForm>& forms, QWidget* parent)
    : QComboBox(parent), forms_(forms) {
    // form() falls back on the first element, so the list must not be empty.
    if (forms_.isEmpty())
        forms_ = {MatchForm::Exactly, MatchForm::Contains, MatchForm::StartsWith,
                  MatchForm::EndsWith};
    for (MatchForm f : forms_)
        addItem(matchFormCaption(f));
    setCurrentIndex(0);
    // Connected last, so filling the list emits no formChanged().
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit formChanged(form()); });
}

MatchForm MatchFormCombo::form() const {
    return forms_.value(currentIndex(), forms_.first());
}

void MatchFormCombo::setForm(MatchForm form) {
    const int index = int(forms_.indexOf(form));
    if (index >= 0)
        setCurrentIndex(index);
}
