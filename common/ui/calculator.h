#pragma once

#include "data/money.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <optional>

class QLabel;

// What the small calculator of the amount edits keeps: the number being
// typed, the one before it and the operation between them, as a pocket
// calculator does ("12", "+", "3", "=" gives 15). Amounts keep four
// decimals; a division by zero gives no result.
class CalculatorState {
public:
    void start(std::optional<Money> value);
    // One key: '0'..'9', ',' (or '.'), '+', '-', '*', '/', '=', 'C' (clear),
    // '\b' (rub out the last digit). Other keys are ignored.
    void press(QChar key);
    // The number shown ("1.234,5", "Erro" after a division by zero).
    QString display() const;
    // The result when "=" would give one now.
    std::optional<Money> result() const;

private:
    std::optional<double> apply(double left, QChar op, double right) const;
    double shown() const;

    QString typing_;        // digits typed for the current number, "" when none
    double current_ = 0.0;  // the number on show when nothing is typed
    double left_ = 0.0;
    QChar pending_;  // operation waiting for its right-hand number
    bool error_ = false;
};

// The pop-up itself: the display and the keys, under the edit that opened
// it. "OK" (or Enter) hands the result over; Esc leaves without one.
class CalculatorPopup : public QFrame {
public:
    CalculatorPopup(std::optional<Money> start, std::function<void(Money)> take, QWidget* parent);
    const CalculatorState& state() const { return state_; }
    void press(QChar key);
    void accept();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CalculatorState state_;
    std::function<void(Money)> take_;
    QLabel* display_;
};
