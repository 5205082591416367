#pragma once

#include "cells/group_model.h"
#include "query/date_range.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

class Database;
class Dataset;

// The attendance of a group (or of all groups) over a range of days: the
// roll-call rows of the meetings held in it, split by roll-call code.
namespace attendance {

enum class Who { All, Members, Friends };

struct Choice {
    DateRange range;  // both ends included
    int group = 0;    // 0: every group
    Who who = Who::All;
};

// Counts by code 0 (not marked), 1 (present), 2 (absent), 3 (excused); rows
// with another code count in the total only.
struct Counts {
    int total = 0;
    std::array<int, 4> byCode{};
    // The code's share of the total in percent; 0 when nothing was counted.
    double percent(int code) const;
};

struct MeetingCounts {
    int meeting = 0;
    QDate day;
    QTime time;
    std::array<int, 4> byCode{};
};

QString noMeetingsText();  // "Não Existe registros neste período!"
QString chooseGroupText(const GroupModel& m);

// The meetings in the range.
int meetingCount(Database& db, const GroupModel& m, const Choice& choice);
Counts count(Database& db, const GroupModel& m, const Choice& choice);
// The same counts meeting by meeting, in date order (meetings without a
// counted row included, with zeros).
QList<MeetingCounts> byMeeting(Database& db, const GroupModel& m, const Choice& choice);

// Both at once, from one grouped query per roll-call table.
struct Result {
    Counts counts;
    QList<MeetingCounts> meetings;
};
// `meetings`, when given, holds the choice's meetings already read (a list
// on screen, with its Cod and Data): they are not read again.
Result compute(Database& db, const GroupModel& m, const Choice& choice,
               const Dataset* meetings = nullptr);

// The meetings' Where condition (on the meeting table aliased `d`).
SqlCondition meetingCondition(const GroupModel& m, const Choice& choice,
                              const QString& alias = QStringLiteral("d"));

}  // namespace attendance
