#pragma once

#include "cells/group_model.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class Database;

// The rules of cells and classes that write or check more than one row.
// Each write runs in one transaction: it lands whole or not at all. Refusals
// are RuleError with the text the user sees.
namespace grouprules {

QString alreadyEnrolledText();  // "Membro já cadastrado!"
QString noMeetingText();        // roll-call without a meeting
QString noParticipantsText();   // roll-call without participants
QString noWeekChosenText();     // launcher with no week ticked
QString launchedText();         // launcher done
QString leadershipQuestion();   // "Incluir Liderança"
QString invalidMomentText();    // "Data ou hora Inválida!"
QString meetingExistsText();    // a second meeting at the same moment

// The participant's sort key when none was typed: the first three letters
// of the name.
QString defaultOrder(const QString& memberName);

// Whether the member takes part in the group, active or not.
bool isParticipant(Database& db, const GroupModel& m, int group, int member);
// Refuses a member who already takes part in the group.
void checkNewParticipant(Database& db, const GroupModel& m, int group, int member);
// Refuses a meeting of the group at a moment another of its meetings (not
// `meeting`) already has.
void checkNewMeeting(Database& db, const GroupModel& m, int group, const QVariant& moment,
                     int meeting);
// Whether enrolling one more goes past the group's capacity (a warning only).
bool capacityReached(int listed, int capacity);

// Refusals of removals: a participant or friend who has a roll-call row in
// the group; a group that still holds participants, friends, meetings or
// roll-call rows.
void checkParticipantRemovable(Database& db, const GroupModel& m, int group, int member);
void checkFriendRemovable(Database& db, const GroupModel& m, int friendCod);
void checkGroupRemovable(Database& db, const GroupModel& m, int group);

// The next free code of a table whose codes the program gives.
int nextCode(Database& db, const QString& table);

// Removes the roll-call rows of a meeting (run inside the meeting's deletion).
void removeMeetingMarks(Database& db, const GroupModel& m, int meeting);

// The active groups, in name order.
QList<int> activeGroups(Database& db, const GroupModel& m);

// Launches the meetings at the given moments for each group, in one
// transaction; a moment the group already has a meeting at is skipped.
// Returns the number of meetings created. A moment that is not a valid date
// and time refuses the whole launch ("Data ou hora Inválida!"). `progress`
// hears after each group how many of them are done.
int launchMeetings(Database& db, const GroupModel& m, const QList<int>& groups,
                   const QList<QDateTime>& moments,
                   const std::function<void(int done, int total)>& progress = {});

struct RollCallResult {
    int membersAdded = 0;
    int friendsAdded = 0;
};
// Gives every active participant and friend of the meeting's group a
// roll-call row of the meeting (code 0), skipping those who have one, in one
// transaction. `meeting` 0 or none: refused with noMeetingText(); a group
// without active participants: noParticipantsText().
RollCallResult generateRollCall(Database& db, const GroupModel& m, int meeting);

// Where a member lives, as a cell's host lends it to the cell.
struct Address {
    QVariant endereco;
    QVariant cdBairro;
    QVariant cdCidade;
};
std::optional<Address> memberAddress(Database& db, const QVariant& member);

// The photo paths of a member and of a friend of the model's groups.
QString memberPhoto(Database& db, const QVariant& member);
QString friendPhoto(Database& db, const GroupModel& m, const QVariant& friendCod);

// Enrols the members of the group's posts (in the model's order) who do not
// take part yet, each once, in one transaction. Returns how many.
int includeLeadership(Database& db, const GroupModel& m, int group, const QDate& today);

}  // namespace grouprules
