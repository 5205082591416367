/*
 * Takes two typed days of the year and answers them as key ranges for a search. Each box is
 * checked twice: softly when it loses the focus, by a message and a return of the focus, and
 * strictly in window(), by a QueryRefusal. Both checks rest on isBlank() and keyOf(), where a box
 * that is not blank but has no key holds an impossible day.
 */
#include "query/day_month_range_picker.h"

#include "query/query_refusal.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

// The mask's slash remains in the text of an untouched box, so testing the raw text for emptiness
// would not do.
bool isBlank(const QLineEdit* edit) {
    QString digits = edit->text();
    digits.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return digits.trimmed().isEmpty();
}

}  // namespace

DayMonthRangePicker::DayMonthRangePicker(const QString& firstCaption, const QString& lastCaption,
                                         QWidget* parent)
    : QWidget(parent),
      firstLabel_(new QLabel(firstCaption, this)),
      lastLabel_(new QLabel(lastCaption, this)),
      first_(new QLineEdit(this)),
      last_(new QLineEdit(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(firstLabel_, 0, 0);
    grid->addWidget(first_, 0, 1);
    grid->addWidget(lastLabel_, 0, 2);
    grid->addWidget(last_, 0, 3);
    for (QLabel* label : {firstLabel_, lastLabel_})
        label->setVisible(!label->text().isEmpty());
    firstLabel_->setBuddy(first_);
    lastLabel_->setBuddy(last_);
    for (QLineEdit* edit : {first_, last_}) {
        // Digits optional, so that an empty box is acceptable input.
        edit->setInputMask(QStringLiteral("00/00;_"));
        edit->setMaximumWidth(70);
        // The filter brings the focus changes of both boxes to eventFilter() without subclassing
        // QLineEdit.
        edit->installEventFilter(this);
        // textEdited is left out for changes made by the program, so setDays() does not emit
        // changed().
        connect(edit, &QLineEdit::textEdited, this, &DayMonthRangePicker::changed);
    }
    setFocusProxy(first_);
}

void DayMonthRangePicker::setDays(const QString& first, const QString& last) {
    first_->setText(first);
    last_->setText(last);
}

QString DayMonthRangePicker::invalidDayMessage(const QString& typed) {
    return typed + QStringLiteral(" = Data Inválida!");
}

QString DayMonthRangePicker::firstText() const {
    return isBlank(first_) ? QString() : first_->text();
}

QString DayMonthRangePicker::lastText() const {
    return isBlank(last_) ? QString() : last_->text();
}

// An empty key has two meanings, a blank box or an impossible day; callers that care must ask
// isBlank() as well.
QString DayMonthRangePicker::keyOf(const QLineEdit* edit) const {
    return isBlank(edit) ? QString() : DayMonthKey::fromTyped(edit->text());
}

bool DayMonthRangePicker::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusOut && !isBlank(edit) && keyOf(edit).isEmpty()) {
        // The box may be destroyed before the timer runs, and the guarded pointer then turns null.
        QPointer<QLineEdit> back(edit);
        // After the focus has settled, so that the box can take it back.
        QTimer::singleShot(0, this, [this, back] {
            // Already told (a search refused the box and gave it the focus back).
            if (!back || !back->isVisible() || back->hasFocus() || !keyOf(back).isEmpty())
                return;
            desktop().message(messages_.kind, QGuiApplication::applicationDisplayName(),
                              invalidDayMessage(back->text()), Desktop::Ok, Desktop::Ok, this);
            back->setFocus();
        });
    }
    // The event is only observed; the box still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

QList<DayMonthKey::KeyRange> DayMonthRangePicker::window() const {
    // Impossible days must be caught before the keys are read below, or "31/04" would pass for an
    // empty box and be widened to the start or end of the year.
    for (QLineEdit* edit : {first_, last_})
        if (!isBlank(edit) && keyOf(edit).isEmpty())
            throw QueryRefusal(invalidDayMessage(edit->text()), edit, messages_.kind);
    QString firstKey = keyOf(first_);
    QString lastKey = keyOf(last_);
    if (firstKey.isEmpty()) {
        if (!messages_.emptyFirst.isEmpty())
            throw QueryRefusal(messages_.emptyFirst, first_, messages_.kind);
        firstKey = QStringLiteral("01/01");
    }
    if (lastKey.isEmpty()) {
        if (!messages_.emptyLast.isEmpty())
            throw QueryRefusal(messages_.emptyLast, last_, messages_.kind);
        lastKey = QStringLiteral("12/31");
    }
    // Keys put the month first, so text order is enough: 20/12 to 10/01 compares "12/20" with
    // "01/10" and counts as reversed. Without a message for it, the window is split at the year's
    // end.
    if (firstKey > lastKey && !messages_.reversed.isEmpty())
        throw QueryRefusal(messages_.reversed, first_, messages_.kind);
    return DayMonthKey::window(firstKey, lastKey);
}
