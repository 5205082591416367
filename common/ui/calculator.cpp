/*
 * Runs a small pop-up calculator that hands an amount back to its caller. Buttons and keyboard
 * both end in CalculatorPopup::press, which passes one character to CalculatorState and redraws
 * the display from it. The state keeps the number being typed as text, apart from the last value
 * and the waiting operation, and works strictly from left to right. OK or Enter takes the result,
 * closes the window and calls the function given at construction.
 */
#include "ui/calculator.h"

#include "ui/formats.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

// The starting value goes into current_, not into the typed text, so the first digit replaces it
// while an operator pressed first works on it.
void CalculatorState::start(std::optional<Money> value) {
    typing_.clear();
    current_ = value ? value->toDouble() : 0.0;
    left_ = 0.0;
    pending_ = QChar();
    error_ = false;
}

double CalculatorState::shown() const {
    if (typing_.isEmpty())
        return current_;
    QString t = typing_;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// A missing value means division by zero, which callers must treat as an error.
std::optional<double> CalculatorState::apply(double left, QChar op, double right) const {
    switch (op.unicode()) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        case '/':
            if (right == 0.0)
                return std::nullopt;
            return left / right;
        default:
            return right;
    }
}

// Operations run in the order typed, without precedence: 2 + 3 * 4 = gives 5 at the "*" and then
// 20.
void CalculatorState::press(QChar key) {
    if (key == QLatin1Char('.'))
        key = QLatin1Char(',');
    if (key == QLatin1Char('C') || key == QLatin1Char('c')) {
        start(std::nullopt);
        return;
    }
    // After an error only C works, which is why it is handled above this check.
    if (error_)
        return;
    if (key.isDigit()) {
        // The limit counts the comma too and keeps the text within the 15 digits a double can
        // hold.
        if (typing_.size() < 15)
            typing_ += key;
        return;
    }
    if (key == QLatin1Char(',')) {
        if (!typing_.contains(QLatin1Char(',')))
            typing_ += typing_.isEmpty() ? QStringLiteral("0,") : QStringLiteral(",");
        return;
    }
    if (key == QLatin1Char('\b')) {
        // Only typed text can be shortened; on a calculated value this does nothing.
        typing_.chop(1);
        return;
    }
    const bool operation = QStringLiteral("+-*/").contains(key);
    if (!operation && key != QLatin1Char('='))
        return;
    double value = shown();
    // An operator with nothing typed since the last one only replaces it: 5 + * 2 = gives 10. The
    // equals sign calculates even then, using the shown value on both sides, so 5 + = gives 10.
    if (!pending_.isNull() && (!typing_.isEmpty() || key == QLatin1Char('='))) {
        const std::optional<double> done = apply(left_, pending_, value);
        if (!done) {
            error_ = true;
            return;
        }
        value = Money::round4(*done);
    }
    typing_.clear();
    current_ = value;
    if (operation) {
        left_ = value;
        pending_ = key;
    } else {
        pending_ = QChar();
    }
}

QString CalculatorState::display() const {
    if (error_)
        return QStringLiteral("Erro");
    if (!typing_.isEmpty()) {
        // The digits as typed, with the thousands points of the amounts.
        const qsizetype comma = typing_.indexOf(QLatin1Char(','));
        const QString whole = comma < 0 ? typing_ : typing_.left(comma);
        const QString rest = comma < 0 ? QString() : typing_.mid(comma);
        // Only the whole part is grouped, so a half-typed fraction stays as entered: "1234,5"
        // shows as "1.234,5".
        const QString grouped = formats::amount(whole.toDouble()).section(QLatin1Char(','), 0, 0);
        return grouped + rest;
    }
    QString text = formats::amount(current_);
    return text;
}

std::optional<Money> CalculatorState::result() const {
    if (error_)
        return std::nullopt;
    double value = shown();
    // OK finishes a waiting operation without needing "=", so 5 + 3 gives 8. With nothing typed
    // after the operator, the value before it is the result.
    if (!pending_.isNull() && !typing_.isEmpty()) {
        const std::optional<double> done = apply(left_, pending_, value);
        if (!done)
            return std::nullopt;
        value = *done;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return Money::fromDouble(value);
}

CalculatorPopup::CalculatorPopup(std::optional<Money> start, std::function<void(Money)> take,
                                 QWidget* parent)
    : QFrame(parent, Qt::Popup), take_(std::move(take)) {
    setObjectName(QStringLiteral("Calculadora"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    state_.start(start);
    display_ = new QLabel(this);
    display_->setObjectName(QStringLiteral("Visor"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::Panel);
    display_->setFrameShadow(QFrame::Sunken);
    display_->setMinimumHeight(28);
    QFont big = display_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    display_->setFont(big);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(3);
    grid->addWidget(display_, 0, 0, 1, 4);
    const char* keys[5][4] = {{"C", "<", "/", "*"},
                              {"7", "8", "9", "-"},
                              {"4", "5", "6", "+"},
                              {"1", "2", "3", "="},
                              {"0", ",", "OK", nullptr}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            if (!keys[r][c])
                continue;
            const QString caption = QString::fromLatin1(keys[r][c]);
            auto* b = new QPushButton(caption, this);
            b->setObjectName(QStringLiteral("Tecla") + caption);
            // Without focus on the buttons, keystrokes keep reaching the popup after a click.
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(caption == QLatin1String("OK") ? QSize(84, 30) : QSize(40, 30));
            grid->addWidget(b, r + 1, c, 1, caption == QLatin1String("OK") ? 2 : 1);
            connect(b, &QPushButton::clicked, this, [this, caption] {
                if (caption == QLatin1String("OK"))
                    accept();
                else
                    press(caption == QLatin1String("<") ? QChar(u'\b') : caption.at(0));
            });
        }
    display_->setText(state_.display());
}

void CalculatorPopup::press(QChar key) {
    state_.press(key);
    display_->setText(state_.display());
}

void CalculatorPopup::accept() {
    const std::optional<Money> value = state_.result();
    // With no valid result, such as 5 / 0, the popup stays open and the caller gets nothing.
    if (!value)
        return;
    // Closing also deletes the popup, but only once control is back in the event loop, so take_
    // can still be called here.
    close();
    if (take_)
        take_(*value);
}

void CalculatorPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accept();
            return;
        case Qt::Key_Escape:
            close();
            return;
        case Qt::Key_Backspace:
            press(QChar(u'\b'));
            return;
        case Qt::Key_Delete:
            press(QLatin1Char('C'));
            return;
        default:
            break;
    }
    const QString text = event->text();
    // Characters the state does not know are dropped there; keys without text, such as the arrows,
    // go on to QFrame.
    if (text.size() == 1) {
        press(text.at(0));
        return;
    }
    QFrame::keyPressEvent(event);
}
