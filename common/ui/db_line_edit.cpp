#include "ui/db_line_edit.h"

#include "data/dataset.h"
#include "ui/field_link.h"
#include "ui/formats.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

namespace {

bool isWholeNumber(ColType type) {
    return type == ColType::Int16 || type == ColType::Int32 || type == ColType::Byte ||
           type == ColType::AutoNumber;
}

// Drops what a code cannot hold and turns letters to capitals, as the user
// types and as text is pasted.
}  // namespace

class DbLineEdit::Validator : public QValidator {
public:
    using QValidator::QValidator;
    bool digitsOnly = false;
    bool upperCase = false;
    // Invalid makes the edit refuse the whole change: pasting "12a" into a digits-only field adds
    // nothing, not even the 12.
    State validate(QString& input, int&) const override {
        if (upperCase)
            input = input.toUpper();
        if (digitsOnly)
            for (const QChar c : input)
                if (!c.isDigit())
                    return Invalid;
        return Acceptable;
    }
};

DbLineEdit::DbLineEdit(QWidget* parent)
    : QLineEdit(parent),
      link_(new FieldLink(this, [this] { showValue(); })),
      validator_(new Validator(this)) {
    setValidator(validator_);
    connect(this, &QLineEdit::textChanged, this, &DbLineEdit::onTextChanged);
}

DbLineEdit::DbLineEdit(Dataset* dataset, const QString& field, QWidget* parent)
    : DbLineEdit(parent) {
    bind(dataset, field);
}

void DbLineEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbLineEdit::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

void DbLineEdit::setUpperCase(bool upper) {
    validator_->upperCase = upper;
}

void DbLineEdit::showValue() {
    const FieldInfo* info = link_->fieldInfo();
    const bool writable = link_->canWrite();
    setReadOnly(!writable);

    validator_->digitsOnly = writable && info && isWholeNumber(info->type);

    QString shown;
    const QVariant v = link_->value();
    if (!writable || !info)
        shown = link_->displayText();
    else if (info->type == ColType::Date)
        shown = formats::date(v.toDate());
    else if (info->type == ColType::Time)
        shown = formats::time(v.toTime());
    else if (info->type == ColType::Double || info->type == ColType::Currency)
        // A count declared as such ("0") shows as the number it is.
        shown =
            !info->displayFormat.isEmpty() && !info->displayFormat.contains(QLatin1String("0.00"))
                ? link_->displayText()
                : formats::amount(v);
    else
        shown = v.toString();

    // A limit the screen gave (setMaxLength) differs from the one last
    // applied here; it holds under the column's size.
    if (maxLength() != appliedLimit_)
        ownLimit_ = maxLength();
    int width = writable ? ownLimit_ : 32767;
    if (writable && info && info->type == ColType::Text && info->size > 0)
        // A value stored before the screen's limit existed is shown whole,
        // not cut to it (editing it must not lose its end).
        width = std::min(info->size, std::max<int>(ownLimit_, shown.size()));
    if (maxLength() != width)
        setMaxLength(width);
    appliedLimit_ = width;

    if (text() != shown) {
        setText(shown);
        // A shown-only text longer than the box shows its start, not its end.
        if (isReadOnly())
            setCursorPosition(0);
    }
}

void DbLineEdit::onTextChanged(const QString& typed) {
    if (link_->isLoading())
        return;
    const FieldInfo* info = link_->fieldInfo();
    if (!info)
        return;
    // Stays null for an empty edit and for text that does not parse, so a half-typed date writes
    // null until it becomes valid.
    QVariant v;
    if (!typed.isEmpty()) {
        switch (info->type) {
            case ColType::Int16:
            case ColType::Int32:
            case ColType::Byte: {
                bool ok = false;
                const qlonglong n = typed.toLongLong(&ok);
                if (ok)
                    v = n;
                break;
            }
            case ColType::Double:
            case ColType::Currency:
                if (const auto amount = formats::parseAmount(typed))
                    v = amount->toDouble();
                break;
            case ColType::Date:
                if (const QDate d = formats::parseDate(typed); d.isValid())
                    v = d;
                break;
            case ColType::Time:
                if (const QTime t = formats::parseTime(typed); t.isValid())
                    v = t;
                break;
            default:
                v = typed;
        }
    }
    link_->write(v);
}

QString DbLineEdit::limitText(int size) {
    return QStringLiteral("Este campo aceita no máximo %1 caracteres.").arg(size);
}

void DbLineEdit::keyPressEvent(QKeyEvent* event) {
    // QLineEdit drops a character beyond maxLength without a sign; the user
    // would go on typing and lose the end of a phone number or a name.
    const bool typesText = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool full =
        !isReadOnly() && maxLength() < 32767 && text().size() >= maxLength() && !hasSelectedText();
    QLineEdit::keyPressEvent(event);
    if (typesText && full) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())), limitText(maxLength()), this);
        emit limitReached(maxLength());
    }
}

void DbLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu or a switch to another window takes the focus only for a while, so neither
    // counts as leaving the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit exited();
}
