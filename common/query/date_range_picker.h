#pragma once

#include "query/date_range.h"
#include "ui/desktop.h"

#include <QString>
#include <QWidget>

class DbDateEdit;
class QLabel;

// Two typed dates, "from" and "to", as a screen's period. Each end may be
// left empty unless the screen gives the message that refuses it; a final
// date before the initial one is refused with the screen's message (the
// focus goes to the initial date). Whatever the ends, the range includes the
// whole last day.
//
//     auto* dates = new DateRangePicker(QStringLiteral("Data Início"), QStringLiteral("Data
//     Final")); dates->setMessages({.emptyFirst = "Defina a data inicial",
//                         .emptyLast = "Defina a data final",
//                         .reversed = "Data Inicial maior que a data final"});
class DateRangePicker : public QWidget {
    Q_OBJECT
public:
    struct Messages {
        QString emptyFirst;  // empty: the initial date may be left empty
        QString emptyLast;   // empty: the final date may be left empty
        QString reversed;    // empty: "Data Inicial maior que a data final"
        Desktop::Kind reversedKind = Desktop::Kind::Information;
        Desktop::Kind emptyKind = Desktop::Kind::Information;
        // Given, an end that is no date is refused with these words when the
        // period is read, and nothing is said on leaving its box.
        QString invalidFirst = {};
        QString invalidLast = {};
        // False: a final date before the initial one is taken as it is.
        bool checkOrder = true;
    };

    DateRangePicker(const QString& firstCaption, const QString& lastCaption,
                    QWidget* parent = nullptr);

    void setMessages(const Messages& messages);
    const Messages& messages() const { return messages_; }
    // Hints of the two boxes ("Digite a data inicial").
    void setHints(const QString& firstHint, const QString& lastHint);
    // Side by side (default) or the final date under the initial one.
    void setVertical(bool vertical);

    DbDateEdit* firstEdit() const { return first_; }
    DbDateEdit* lastEdit() const { return last_; }
    void setRange(const DateRange& range);
    void clear();

    // The range typed. Throws QueryRefusal (with the focus on the box at
    // fault) for an impossible date, a required end left empty or a final
    // date before the initial one.
    DateRange range() const;
    // The dates as typed ("01/03/2013"), an empty box as "".
    QString firstText() const;
    QString lastText() const;
    // firstText() + separator + lastText().
    QString describe(const QString& separator = QStringLiteral(" a ")) const;

    static QString defaultReversedMessage();

signals:
    // Either date was typed or picked by the user.
    void changed();

private:
    QLabel* firstLabel_;
    QLabel* lastLabel_;
    DbDateEdit* first_;
    DbDateEdit* last_;
    Messages messages_;
    bool setting_ = false;
};
