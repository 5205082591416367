#include "ui/db_amount_edit.h"

#include "data/dataset.h"
#include "ui/calculator.h"
#include "ui/field_link.h"
#include "ui/formats.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QValidator>

#include <cstdint>

namespace {

constexpr int kMaxDecimals = 4;
// The books' range: 999.999.999.999,99.
constexpr int kMaxIntegerDigits = 12;

int integerDigits(const QString& text) {
    const int comma = text.indexOf(QLatin1Char(','));
    const QString whole = comma < 0 ? text : text.left(comma);
    int digits = 0;
    for (const QChar c : whole)
        digits += c.isDigit() ? 1 : 0;
    return digits;
}

// An amount with as many decimals as it holds (two at least): "52,495".
QString wholeText(Money value) {
    const std::int64_t units = value.units();
    const std::uint64_t abs = units < 0 ? std::uint64_t(-units) : std::uint64_t(units);
    QString whole = QString::number(abs / 10000);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    QString frac = QStringLiteral("%1").arg(abs % 10000, 4, 10, QLatin1Char('0'));
    while (frac.size() > 2 && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    return (units < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + frac;
}

// Pasted text: digits, points and at most one comma, no sign.
class AmountValidator : public QValidator {
public:
    AmountValidator(const bool* allowNegative, QObject* parent)
        : QValidator(parent), allowNegative_(allowNegative) {}
    State validate(QString& input, int& pos) const override {
        const int before = int(input.size());
        const bool negative = *allowNegative_ && input.startsWith(QLatin1Char('-'));
        input.remove(QLatin1Char('-'));
        if (negative)
            input.prepend(QLatin1Char('-'));
        pos -= before - int(input.size());
        pos = qMax(0, pos);
        if (input.count(QLatin1Char(',')) > 1)
            return Invalid;
        for (const QChar c : input)
            if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',') &&
                c != QLatin1Char('-'))
                return Invalid;
        if (input.isEmpty() || input == QLatin1String("-"))
            return Acceptable;
        if (integerDigits(input) > kMaxIntegerDigits)
            return Invalid;
        return formats::parseAmount(input) ? Acceptable : Intermediate;
    }

private:
    const bool* allowNegative_;
};

// The typed amount, with its sign where the edit takes one.
std::optional<Money> signedAmount(const QString& text, bool allowNegative) {
    // The minus is applied here by negating the parsed value, which counts on parseAmount
    // returning the size without the sign.
    std::optional<Money> value = formats::parseAmount(text);
    if (value && allowNegative && text.trimmed().startsWith(QLatin1Char('-')))
        value = -*value;
    return value;
}

// A null field is no amount at all, which is kept apart from an amount of zero.
std::optional<Money> moneyOf(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return Money::fromDouble(v.toDouble());
}

}  // namespace

DbAmountEdit::DbAmountEdit(QWidget* parent)
    : QLineEdit(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(15);
    setValidator(new AmountValidator(&allowNegative_, this));
    connect(this, &QLineEdit::textChanged, this, &DbAmountEdit::onTextChanged);
    calculatorAction_ =
        addAction(standardIcon(QStyle::SP_ComputerIcon), QLineEdit::LeadingPosition);
    calculatorAction_->setObjectName(QStringLiteral("Calculadora"));
    calculatorAction_->setToolTip(QStringLiteral("Calculadora (F2)"));
    connect(calculatorAction_, &QAction::triggered, this, &DbAmountEdit::showCalculator);
}

void DbAmountEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        calculatorAction_->setVisible(!isReadOnly());
}

void DbAmountEdit::showCalculator() {
    if (isReadOnly() || calculator_)
        return;
    const std::optional<Money> start = signedAmount(text(), allowNegative_);
    calculator_ = new CalculatorPopup(
        start,
        [this](Money result) {
            setFocus(Qt::PopupFocusReason);
            // A negative result where the amount takes no sign is not put in.
            if (result.toDouble() < 0 && !allowNegative_)
                return;
            // Through the same path as typing, so a bound row goes into edit.
            typeText(formats::amount(result.toDouble()));
        },
        this);
    calculator_->adjustSize();
    calculator_->move(mapToGlobal(rect().bottomLeft()));
    calculator_->show();
    calculator_->setFocus(Qt::PopupFocusReason);
}

DbAmountEdit::DbAmountEdit(Dataset* dataset, const QString& field, QWidget* parent)
    : DbAmountEdit(parent) {
    bind(dataset, field);
}

void DbAmountEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbAmountEdit::setAllowNegative(bool allow) {
    allowNegative_ = allow;
}

void DbAmountEdit::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

std::optional<Money> DbAmountEdit::amount() const {
    // When bound, the field is the source and not the text, so held_ plays no part.
    if (link_->dataset())
        return moneyOf(link_->value());
    return held_;
}

void DbAmountEdit::setAmount(std::optional<Money> value) {
    held_ = value;
    showHeld();
}

void DbAmountEdit::showHeld() {
    const QString shown = !held_ ? QString() : hasFocus() ? wholeText(*held_) : held_->format();
    if (text() == shown)
        return;
    settingText_ = true;
    setText(shown);
    settingText_ = false;
}

void DbAmountEdit::showValue() {
    if (!link_->dataset())
        return;  // unbound: the box keeps what it holds
    setReadOnly(!link_->canWrite());
    const std::optional<Money> stored = moneyOf(link_->value());
    // While the user types, "1.234," stays as typed as long as it means the
    // stored amount; otherwise (another row, leaving the box) it is formatted.
    if (hasFocus() && signedAmount(text(), allowNegative_) == stored)
        return;
    const QString shown = !stored ? QString() : hasFocus() ? wholeText(*stored) : stored->format();
    if (text() != shown)
        setText(shown);
}

void DbAmountEdit::onTextChanged(const QString& typed) {
    if (link_->isLoading() || settingText_)
        return;
    const std::optional<Money> value = signedAmount(typed, allowNegative_);
    if (!link_->dataset()) {
        held_ = value;
        return;
    }
    // Text that does not parse is written as null, the same as an empty box.
    link_->write(value ? QVariant(value->toDouble()) : QVariant());
}

void DbAmountEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        showCalculator();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool plainKey = typed.size() == 1 && typed.at(0).isPrint() &&
                          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!plainKey || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (allowNegative_ && typed == QLatin1String("-")) {
        QString t = text();
        if (hasSelectedText())
            t.remove(selectionStart(), selectedText().size());
        typeText(t.startsWith(QLatin1Char('-')) ? t.mid(1) : QLatin1Char('-') + t);
        return;
    }
    QString current = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        cursor = selectionStart();
        current.remove(cursor, selectedText().size());
    }
    const formats::AmountKey result =
        formats::typeAmountKey(current, cursor, typed.at(0), kMaxDecimals);
    if (!result.changed || result.text.size() > maxLength() ||
        integerDigits(result.text) > kMaxIntegerDigits)
        return;
    typeText(result.text);
    setCursorPosition(result.cursor);
}

void DbAmountEdit::typeText(const QString& text) {
    setText(text);
    emit textEdited(text);
}

void DbAmountEdit::showWhole() {
    const std::optional<Money> held = amount();
    if (!held)
        return;
    const QString whole = wholeText(*held);
    // Only the amount as shown to the cent gives way; a text the user is
    // typing stays.
    if (text() == whole || text() != held->format())
        return;
    settingText_ = true;
    setText(whole);
    settingText_ = false;
}

void DbAmountEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    showWhole();
    if (isReadOnly())
        return;
    selectAll();
    // A click puts the cursor where it fell after the focus came: select
    // again once it has.
    if (event->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void DbAmountEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Opening a pop-up or switching windows does not count as leaving: the text stays as typed and
    // exited is not sent.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // With the focus gone, showValue no longer keeps the typed form, so the stored amount is shown
    // formatted.
    if (link_->dataset())
        link_->reload();
    else
        showHeld();
    emit exited();
}
