#pragma once

#include "query/day_month_key.h"
#include "ui/desktop.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

// Two days of the year typed as "dd/mm" (birthdays, wedding days,
// commemorative dates), read as "MM/DD" keys. A box left with a day that
// does not exist says so ("31/04 = Data Inválida!") and keeps the focus;
// 29/02 is a day. A window whose start comes after its end crosses the
// year's end unless the screen refuses it (`reversed` message).
class DayMonthRangePicker : public QWidget {
    Q_OBJECT
public:
    struct Messages {
        QString emptyFirst;  // empty: an empty start means 01/01
        QString emptyLast;   // empty: an empty end means 31/12
        QString reversed;    // empty: a start after the end crosses the year's end
        Desktop::Kind kind = Desktop::Kind::Information;
    };

    DayMonthRangePicker(const QString& firstCaption, const QString& lastCaption,
                        QWidget* parent = nullptr);

    void setMessages(const Messages& messages) { messages_ = messages; }
    QLineEdit* firstEdit() const { return first_; }
    QLineEdit* lastEdit() const { return last_; }
    // "dd/mm" texts; empty clears the box.
    void setDays(const QString& first, const QString& last);

    // The "MM/DD" window. Throws QueryRefusal (focused on the box at fault).
    QList<DayMonthKey::KeyRange> window() const;
    // The boxes as typed, "10/12"; empty boxes as "".
    QString firstText() const;
    QString lastText() const;

    // typed + " = Data Inválida!"
    static QString invalidDayMessage(const QString& typed);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString keyOf(const QLineEdit* edit) const;

    QLabel* firstLabel_;
    QLabel* lastLabel_;
    QLineEdit* first_;
    QLineEdit* last_;
    Messages messages_;
};
