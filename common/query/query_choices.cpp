/*
 * Keeps the widgets of a query screen under their declared names and reads values from them by
 * finding out, with qobject_cast, what kind of widget stands behind a name. The readers get the
 * widget through widget(), directly or through widgetAs(), so an undeclared name fails there with
 * std::logic_error before a value is read. Refusals raised by the period and day pickers pass
 * through relabel, which gives them the choice's name so that the screen can find the control to
 * focus.
 */
#include "query/query_choices.h"

#include "query/cash_period_picker.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/month_year_picker.h"
#include "query/query_refusal.h"
#include "query/text_match_choice.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <stdexcept>

namespace {

[[noreturn]] void misuse(const QString& name, const char* what) {
    throw std::logic_error(
        QStringLiteral("Escolha \"%1\": %2").arg(name, QLatin1String(what)).toStdString());
}

// The radio buttons of a group, in the order they were added.
QList<QAbstractButton*> radios(const QWidget* group) {
    // The search covers direct children, so the button group of a box nested inside this one is
    // not taken for its own.
    if (auto* buttons = group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly))
        return buttons->buttons();
    return {};
}

// Pickers name only their own control; the refusal gets the choice's name too.
template <class Call>
auto relabel(const QString& name, Call call) {
    try {
        return call();
    } catch (const QueryRefusal& refusal) {
        // A refusal that already carries a widget goes on unchanged. The std::logic_error of
        // misuse is not caught here at all.
        if (refusal.focusWidget())
            throw;
        throw QueryRefusal(refusal.text(), name, refusal.kind());
    }
}

}  // namespace

void QueryChoices::add(const QString& name, QWidget* widget) {
    // Declaring a name again replaces its widget but keeps its first place in names().
    if (!widgets_.contains(name))
        order_.append(name);
    widgets_.insert(name, widget);
}

QWidget* QueryChoices::widget(const QString& name) const {
    // The QPointer turns null when the widget is destroyed, so a name whose widget is gone fails
    // like one that was not declared.
    QWidget* w = widgets_.value(name).data();
    if (!w)
        misuse(name, "não declarada");
    return w;
}

DateRange QueryChoices::range(const QString& name) const {
    QWidget* w = widget(name);
    return relabel(name, [&] {
        if (auto* p = qobject_cast<MonthYearPicker*>(w))
            return p->range();
        if (auto* p = qobject_cast<DateRangePicker*>(w))
            return p->range();
        if (auto* p = qobject_cast<CashPeriodPicker*>(w))
            return p->range();
        misuse(name, "não é um período");
    });
}

QList<DayMonthKey::KeyRange> QueryChoices::dayWindow(const QString& name) const {
    auto* p = widgetAs<DayMonthRangePicker>(name);
    if (!p)
        misuse(name, "não é um intervalo de dias e meses");
    return relabel(name, [&] { return p->window(); });
}

SqlCondition QueryChoices::match(const QString& name, const QString& column) const {
    QWidget* w = widget(name);
    if (auto* t = qobject_cast<TextMatchChoice*>(w))
        return t->condition(column);
    // A plain line edit offers no choice of form, so its text is matched as Contains.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return textMatch(column, MatchForm::Contains, e->text());
    misuse(name, "não é um texto");
}

bool QueryChoices::checked(const QString& name) const {
    QWidget* w = widget(name);
    if (auto* box = qobject_cast<QAbstractButton*>(w))
        return box->isChecked();
    // A group box without a check mark has no state to report and ends in misuse.
    if (auto* group = qobject_cast<QGroupBox*>(w); group && group->isCheckable())
        return group->isChecked();
    misuse(name, "não é uma caixa de marcar");
}

int QueryChoices::index(const QString& name) const {
    QWidget* w = widget(name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex();
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // For a group made by QueryScreen::addRadio this position equals the button's id, as both
        // count from 0 in the order of the items.
        const QList<QAbstractButton*> buttons = radios(group);
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons.at(i)->isChecked())
                return i;
        return -1;
    }
    misuse(name, "não é uma lista de opções");
}

QVariant QueryChoices::key(const QString& name) const {
    auto* lookup = widgetAs<LookupChoiceCombo>(name);
    if (!lookup)
        misuse(name, "não é uma lista de cadastro");
    return lookup->key();
}

QString QueryChoices::text(const QString& name) const {
    QWidget* w = widget(name);
    if (auto* p = qobject_cast<MonthYearPicker*>(w))
        return p->describe();
    if (auto* p = qobject_cast<DateRangePicker*>(w))
        return p->describe();
    if (auto* p = qobject_cast<DayMonthRangePicker*>(w))
        return p->firstText() + QStringLiteral(" a ") + p->lastText();
    if (auto* t = qobject_cast<TextMatchChoice*>(w))
        return t->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    // A button gives its caption whether it is checked or not; checked() tells the state.
    if (auto* box = qobject_cast<QAbstractButton*>(w))
        return box->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        for (QAbstractButton* b : radios(group))
            if (b->isChecked())
                return b->text();
        return {};
    }
    // Unlike the other readers, a kind of widget not handled above gives an empty text instead of
    // throwing.
    return {};
}
