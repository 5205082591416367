#pragma once

#include "data/money.h"
#include "ui/calculator.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

class QAction;
class Dataset;

class FieldLink;

// The amount edit: shows ",0.00" right-aligned, holds four decimals, takes
// "." as the decimal comma and never a minus sign. Bound to a field it
// writes as the user types; unbound it is a plain amount box. Its button
// (or F2) opens a small calculator whose result comes back into the box.
// Whatever the user changes (a key, a paste, the calculator) is reported by
// textEdited(), as in a plain line edit. Entering the box selects its text,
// so the first key replaces it, and while it has the focus it shows every
// decimal it holds. At most 12 integer digits go in (999.999.999.999,99).
class DbAmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbAmountEdit(QWidget* parent = nullptr);
    DbAmountEdit(Dataset* dataset, const QString& field, QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);
    // Most amounts are never negative; an opening balance may be. With this
    // set, "-" typed anywhere turns the sign over.
    void setAllowNegative(bool allow);

    // The amount held (four decimals; the box shows it to the cent); nothing
    // when the box is empty.
    std::optional<Money> amount() const;
    // Unbound use: shows an amount (nothing: empty).
    void setAmount(std::optional<Money> amount);

    // The calculator pop-up, started on the amount shown; its result goes in
    // as if typed. Null while none is open.
    void showCalculator();
    CalculatorPopup* calculator() const { return calculator_; }

signals:
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // A read-only amount (a total shown) offers no calculator.
    void changeEvent(QEvent* event) override;

private:
    QAction* calculatorAction_ = nullptr;
    void showValue();
    void showHeld();
    void onTextChanged(const QString& text);
    // Puts a text in as the user's own edit.
    void typeText(const QString& text);
    // The text shown while focused: every decimal the amount holds.
    void showWhole();

    FieldLink* link_;
    std::optional<Money> held_;  // the amount while unbound
    bool settingText_ = false;
    bool allowNegative_ = false;
    QPointer<CalculatorPopup> calculator_;
};
