/*
 * Counts the roll-call marks of the meetings a choice selects, by code and by meeting.
 * meetingCondition() turns the choice into the condition the queries share. compute() lists the
 * meetings, then adds the grouped rows of each roll-call table to the overall counts and to the
 * meeting they belong to. count() and byMeeting() run all of compute() and keep one half of its
 * result, so a caller needing both should call compute() once.
 */
#include "cells/attendance.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <tuple>

namespace attendance {

// The four shares can add up to less than 100, because rows with another code are in the total but
// in no slot. With 8 rows, 3 of them code 1, percent(1) is 37.5.
double Counts::percent(int code) const {
    if (total == 0 || code < 0 || code > 3)
        return 0;
    return byCode[size_t(code)] * 100.0 / total;
}

QString noMeetingsText() {
    return QStringLiteral("Não Existe registros neste período!");
}

QString chooseGroupText(const GroupModel& m) {
    return QStringLiteral("Escolha a %1 para Pesquisa!").arg(m.nounLower);
}

// An empty alias gives bare column names, for a query that does not alias the meeting table. A
// group of 0 or less adds no group condition.
SqlCondition meetingCondition(const GroupModel& m, const Choice& choice, const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    SqlCondition c = choice.range.condition(prefix + QStringLiteral("Data"));
    if (choice.group > 0)
        c = c.andAlso(SqlCondition::equals(prefix + m.groupKey, choice.group));
    return c;
}

int meetingCount(Database& db, const GroupModel& m, const Choice& choice) {
    const SqlCondition c = meetingCondition(m, choice);
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 d ").arg(m.meetingTable) + c.whereLine(),
                c.params)
        .toInt();
}

namespace {

// A meeting's moment as SQLite keeps it ("2024-03-05 19:30:00"), read by
// position: parsing a year of meetings by pattern costs more than counting
// their roll-calls.
void readMoment(const QVariant& value, MeetingCounts& into) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // Sixteen characters reach as far as the minutes; seconds are read only from 19 on and are
        // otherwise 0. Text of another shape, or with an impossible date or time, falls through to
        // the slower conversion below.
        if (text.size() >= 16 && text.at(4) == QLatin1Char('-') &&
            text.at(10) == QLatin1Char(' ')) {
            const QStringView v(text);
            into.day = QDate(v.mid(0, 4).toInt(), v.mid(5, 2).toInt(), v.mid(8, 2).toInt());
            into.time = QTime(v.mid(11, 2).toInt(), v.mid(14, 2).toInt(),
                              text.size() >= 19 ? v.mid(17, 2).toInt() : 0);
            if (into.day.isValid() && into.time.isValid())
                return;
        }
    }
    const QDateTime moment = Dialect::fromDb(value, ColType::DateTime).toDateTime();
    into.day = moment.date();
    into.time = moment.time();
}

// The roll-call tables the choice counts.
QStringList markTables(const GroupModel& m, const Choice& choice) {
    QStringList tables;
    if (choice.who != Who::Friends)
        tables << m.memberMarkTable;
    if (choice.who != Who::Members)
        tables << m.friendMarkTable;
    return tables;
}

}  // namespace

Counts count(Database& db, const GroupModel& m, const Choice& choice) {
    return compute(db, m, choice).counts;
}

Result compute(Database& db, const GroupModel& m, const Choice& choice, const Dataset* list) {
    Result out;
    // From a meeting's Cod to its position in out.meetings, so each grouped row finds its meeting
    // without a search.
    QHash<int, int> at;
    const SqlCondition c = meetingCondition(m, choice);
    auto addMeeting = [&](const QVariant& cod, const QVariant& data) {
        MeetingCounts mc;
        mc.meeting = cod.toInt();
        readMoment(data, mc);
        at.insert(mc.meeting, int(out.meetings.size()));
        out.meetings << mc;
    };
    // A given list replaces only the reading of the meetings. The marks are still selected by the
    // choice, so the list must come from the same choice or the two halves of the result will
    // disagree.
    if (list) {
        const int cod = list->fieldIndex(QStringLiteral("Cod"));
        const int data = list->fieldIndex(QStringLiteral("Data"));
        for (int row = 0; row < list->recordCount(); ++row)
            addMeeting(list->valueAt(row, cod), list->valueAt(row, data));
    } else {
        QSqlQuery meetings = db.exec(
            QStringLiteral("SELECT d.Cod, d.Data FROM %1 d ").arg(m.meetingTable) + c.whereLine(),
            c.params);
        while (meetings.next())
            addMeeting(meetings.value(0), meetings.value(1));
    }

    // The engine counts the index entries of meeting and mark, meeting by
    // meeting in the index's order: no row is read and nothing is sorted.
    for (const QString& table : markTables(m, choice)) {
        // The condition names its columns with the alias d, so the inner query must keep that
        // alias.
        QSqlQuery q = db.exec(QStringLiteral("SELECT r.CdData, r.CdChamada, COUNT(*) FROM %1 r "
                                             "WHERE r.CdData IN (SELECT d.Cod FROM %2 d %3) "
                                             "GROUP BY r.CdData, r.CdChamada")
                                  .arg(table, m.meetingTable, c.whereLine()),
                              c.params);
        while (q.next()) {
            const int n = q.value(2).toInt();
            out.counts.total += n;
            const QVariant mark = q.value(1);
            // A NULL mark becomes -1 and so counts in the total only, instead of passing for code
            // 0. Ten rows with two NULL marks give a total of 10 and codes that add up to 8.
            const int code = mark.isNull() ? -1 : mark.toInt();
            if (code < 0 || code > 3)
                continue;
            out.counts.byCode[size_t(code)] += n;
            // A meeting that is not in the list has no entry to add to; its marks stay in the
            // overall counts.
            const auto it = at.constFind(q.value(0).toInt());
            if (it != at.constEnd())
                out.meetings[*it].byCode[size_t(code)] += n;
        }
    }
    // Sorting has to wait until the counting is done, because it moves the entries whose positions
    // `at` holds. The meeting number settles ties, so meetings at the same moment keep a fixed
    // order.
    std::sort(out.meetings.begin(), out.meetings.end(),
              [](const MeetingCounts& a, const MeetingCounts& b) {
                  return std::tie(a.day, a.time, a.meeting) < std::tie(b.day, b.time, b.meeting);
              });
    return out;
}

QList<MeetingCounts> byMeeting(Database& db, const GroupModel& m, const Choice& choice) {
    return compute(db, m, choice).meetings;
}

}  // namespace attendance
