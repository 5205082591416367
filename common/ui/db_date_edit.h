#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QLineEdit>
#include <QPointer>

class Dataset;
class FieldLink;

// A date typed as dd/MM/yyyy under a mask, or picked from a month calendar
// (the button at its end, F4 or Alt+Down). Empty is allowed and stores no
// date; a text that is not a date stores none either, and on leaving the box
// the user is told so and stays in it.
class DbDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbDateEdit(QWidget* parent = nullptr);
    DbDateEdit(Dataset* dataset, const QString& field, QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);

    // The date in the box; invalid when it is empty or not a date.
    QDate date() const;
    // Unbound use.
    void setDate(const QDate& date);
    // True when the box holds something that is not a date.
    bool hasInvalidDate() const;

    static QString invalidDateMessage(const QString& text);
    // Off: leaving the box with something that is no date says nothing (a
    // screen that refuses it with its own words when it searches).
    void setCheckOnLeave(bool check) { checkOnLeave_ = check; }

    // Opens the calendar under the box; a day clicked (or Enter) is taken
    // as if typed.
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue();
    void onTextChanged(const QString& text);
    bool isBlank() const;

    void takeCalendarDate(const QDate& day);

    FieldLink* link_;
    QPointer<QCalendarWidget> calendar_;
    bool settingText_ = false;
    bool checkOnLeave_ = true;
};
