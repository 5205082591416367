#include "query/date_range_picker.h"

#include "query/query_refusal.h"
#include "ui/db_date_edit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

DateRangePicker::DateRangePicker(const QString& firstCaption, const QString& lastCaption,
                                 QWidget* parent)
    : QWidget(parent),
      firstLabel_(new QLabel(firstCaption, this)),
      lastLabel_(new QLabel(lastCaption, this)),
      first_(new DbDateEdit(this)),
      last_(new DbDateEdit(this)) {
    firstLabel_->setBuddy(first_);
    lastLabel_->setBuddy(last_);
    firstLabel_->setVisible(!firstCaption.isEmpty());
    lastLabel_->setVisible(!lastCaption.isEmpty());
    setVertical(false);
    setFocusProxy(first_);
    // Typed or picked from the calendar; not when the screen sets the dates.
    for (DbDateEdit* edit : {first_, last_})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!setting_)
                emit changed();
        });
}

void DateRangePicker::setVertical(bool vertical) {
    // A widget holds one layout at a time, so the old one has to go before the new grid is
    // installed. The labels and boxes are children of this widget, not of the layout, and survive
    // the deletion.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    if (vertical) {
        grid->addWidget(firstLabel_, 0, 0);
        grid->addWidget(first_, 0, 1);
        grid->addWidget(lastLabel_, 1, 0);
        grid->addWidget(last_, 1, 1);
    } else {
        grid->addWidget(firstLabel_, 0, 0);
        grid->addWidget(first_, 0, 1);
        grid->addWidget(lastLabel_, 0, 2);
        grid->addWidget(last_, 0, 3);
    }
}

void DateRangePicker::setHints(const QString& firstHint, const QString& lastHint) {
    first_->setToolTip(firstHint);
    last_->setToolTip(lastHint);
}

void DateRangePicker::setRange(const DateRange& range) {
    // Both boxes fire textChanged while being filled; the flag must cover both calls.
    setting_ = true;
    first_->setDate(range.first);
    last_->setDate(range.last);
    setting_ = false;
}

void DateRangePicker::clear() {
    setRange({});
}

void DateRangePicker::setMessages(const Messages& messages) {
    messages_ = messages;
    first_->setCheckOnLeave(messages.invalidFirst.isEmpty());
    last_->setCheckOnLeave(messages.invalidLast.isEmpty());
}

DateRange DateRangePicker::range() const {
    for (DbDateEdit* edit : {first_, last_})
        if (edit->hasInvalidDate()) {
            const QString& own = edit == first_ ? messages_.invalidFirst : messages_.invalidLast;
            throw QueryRefusal(own.isEmpty() ? DbDateEdit::invalidDateMessage(edit->text()) : own,
                               edit, own.isEmpty() ? Desktop::Kind::Warning : messages_.emptyKind);
        }
    DateRange range{first_->date(), last_->date()};
    if (range.first.isNull() && !messages_.emptyFirst.isEmpty())
        throw QueryRefusal(messages_.emptyFirst, first_, messages_.emptyKind);
    if (range.last.isNull() && !messages_.emptyLast.isEmpty())
        throw QueryRefusal(messages_.emptyLast, last_, messages_.emptyKind);
    if (messages_.checkOrder && !range.isOrdered())
        throw QueryRefusal(
            messages_.reversed.isEmpty() ? defaultReversedMessage() : messages_.reversed, first_,
            messages_.reversedKind);
    return range;
}

// Rebuilt from the date the box holds, so a text that gives no valid date comes out empty.
QString DateRangePicker::firstText() const {
    const QDate d = first_->date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DateRangePicker::lastText() const {
    const QDate d = last_->date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString DateRangePicker::describe(const QString& separator) const {
    return firstText() + separator + lastText();
}

QString DateRangePicker::defaultReversedMessage() {
    return QStringLiteral("Data Inicial maior que a data final");
}
