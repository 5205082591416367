#pragma once

#include "query/sql_condition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>

class Database;

// The secretary's agenda of tasks: its views, its series of tasks and the
// birthday tasks.
namespace agenda {

// The " Visualizar tarefas " choice.
enum class Status { Done, Pending, All };

struct View {
    SqlCondition where;
    QString status;  // the status line
};
// On opening: not done, dated up to today + 3 days.
View opening(const QDate& today);
View day(const QDate& date);
View all();
View before(Status status, const QDate& today);
View after(Status status, const QDate& today);
View between(Status status, const QDate& first, const QDate& last);

// --- series ("Lançamento Multipo de Tarefas") --------------------------------
enum class Period { Day, Month, Year };

struct Series {
    Period period = Period::Day;
    QDate start;
    int count = 1;  // "Quant"
    int step = 1;   // "Pular"
    QTime time;
    QString activity;
    QString obs;
    QString fone;  // copied with "Dia" only
    QString celular;
};

// "Quant" and "Pular" as left: a negative value turned positive, zero made 1.
int normalised(int value);
// The dates of the series, each counted from the start (31 January every
// month: 29 February, 31 March…; 29 February every year: 28 February in the
// years without it).
QList<QDate> seriesDates(const Series& s);
// The first check that refuses the series, with the input to focus
// ("period", "start", "time", "activity"); empty when it may run.
struct Refusal {
    QString message;
    QString input;
};
Refusal check(const Series& s);
// The questions asked before a long or wide series; empty when none.
QString countQuestion(const Series& s);
QString stepQuestion(const Series& s);
// A series launched before: a task of the same activity on the start date
// and on the next date of the series (or on the start alone for one task).
bool alreadyLaunched(Database& db, const Series& s);
QString alreadyLaunchedQuestion();
// Writes every task of the series in one transaction; `progress(i)` after
// each. Returns the number of tasks written.
int launch(Database& db, const Series& s, const std::function<void(int)>& progress = {});

// --- birthdays ---------------------------------------------------------------
// The task date of the next birthday: this year when the birthday's month
// and day come after today's, next year otherwise; 29 February falls on
// 28 February in a year without it.
QDate nextBirthday(const QDate& birth, const QDate& today);

struct BirthdayTask {
    QDate birth;
    QString nome;
    QString fone;
    QString celular;
};
int launchBirthdays(Database& db, const QList<BirthdayTask>& members, const QTime& time,
                    const QString& activity, const QString& obs, const QDate& today,
                    const std::function<void(int)>& progress = {});

}  // namespace agenda
