#include "ui/db_date_edit.h"

#include "data/dataset.h"
#include "ui/desktop.h"
#include "ui/field_link.h"
#include "ui/formats.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

DbDateEdit::DbDateEdit(QWidget* parent)
    : QLineEdit(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    // Optional digits, so that an empty box is acceptable input.
    setInputMask(QStringLiteral("00/00/0000;_"));
    connect(this, &QLineEdit::textChanged, this, &DbDateEdit::onTextChanged);
    QAction* pick = addAction(standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pick->setToolTip(QStringLiteral("Calendário"));
    connect(pick, &QAction::triggered, this, &DbDateEdit::showCalendar);
}

DbDateEdit::DbDateEdit(Dataset* dataset, const QString& field, QWidget* parent)
    : DbDateEdit(parent) {
    bind(dataset, field);
}

void DbDateEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbDateEdit::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

QString DbDateEdit::invalidDateMessage(const QString& text) {
    return QStringLiteral("'%1' não é uma data válida!").arg(text);
}

bool DbDateEdit::isBlank() const {
    // The mask's slashes are part of text() even when nothing is typed, so an empty box reads "//"
    // and has to be stripped before the test.
    QString digits = text();
    digits.remove(QLatin1Char('/'));
    return digits.trimmed().isEmpty();
}

QDate DbDateEdit::date() const {
    return isBlank() ? QDate() : formats::parseDate(text());
}

bool DbDateEdit::hasInvalidDate() const {
    return !isBlank() && !formats::parseDate(text()).isValid();
}

void DbDateEdit::setDate(const QDate& value) {
    // On a bound box the flag means that setDate changes only the text and leaves the field alone.
    settingText_ = true;
    setText(formats::date(value));
    settingText_ = false;
}

void DbDateEdit::showValue() {
    if (!link_->dataset())
        return;
    setReadOnly(!link_->canWrite());
    // A null field gives an invalid QDate, which stands for "no date" in the comparisons below.
    const QDate stored = link_->value().toDate();
    // Half-typed text stays while it stands for what is stored.
    if (hasFocus() && (date() == stored || (!stored.isValid() && !date().isValid())))
        return;
    // An empty box holds "//" and would never equal an empty string, so the blank case is compared
    // by emptiness; otherwise each refresh would set the text again.
    const QString shown = formats::date(stored);
    if (isBlank() ? !shown.isEmpty() : text() != shown)
        setText(shown);
}

void DbDateEdit::onTextChanged(const QString&) {
    if (link_->isLoading() || settingText_ || !link_->dataset())
        return;
    // This runs on each change of the text, so altering a stored date writes null until the new
    // text is a valid date again.
    const QDate typed = date();
    link_->write(typed.isValid() ? QVariant(typed) : QVariant());
}

void DbDateEdit::showCalendar() {
    if (isReadOnly())
        return;
    // The calendar is created on first use and then only hidden and shown again, so its signals
    // are connected once.
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setGridVisible(true);
        connect(calendar_, &QCalendarWidget::clicked, this, &DbDateEdit::takeCalendarDate);
        connect(calendar_, &QCalendarWidget::activated, this, &DbDateEdit::takeCalendarDate);
    }
    // With no valid date in the box the calendar opens on today.
    calendar_->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    calendar_->adjustSize();
    calendar_->move(mapToGlobal(rect().bottomLeft()));
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void DbDateEdit::takeCalendarDate(const QDate& day) {
    // Both clicked and activated lead here; a second call for the same day only puts the same text
    // in again.
    if (calendar_)
        calendar_->hide();
    setFocus(Qt::PopupFocusReason);
    // Through the same path as typing, so the row goes into edit.
    setText(formats::date(day));
}

void DbDateEdit::keyPressEvent(QKeyEvent* event) {
    // F4 counts only without modifiers, so Alt+F4 does not open the calendar.
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if ((event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) || altDown) {
        showCalendar();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DbDateEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (hasInvalidDate() && !isReadOnly() && checkOnLeave_) {
        desktop().warning(invalidDateMessage(text()), QString(), this);
        // Back into the box once the focus change in progress is over.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (link_->dataset())
        link_->reload();
    else if (date().isValid())
        setDate(date());
    emit exited();
}
