#include "cells/group_rules.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace grouprules {

QString alreadyEnrolledText() {
    return QStringLiteral("Membro já cadastrado!");
}

QString noMeetingText() {
    return QStringLiteral("Não há Data para gerar a lista de chamada!");
}

QString noParticipantsText() {
    return QStringLiteral("Não há Membros para lançamento!");
}

QString noWeekChosenText() {
    return QStringLiteral("Nenhum data foi selecionada!");
}

QString launchedText() {
    return QStringLiteral("Datas Lançadas Com Sucesso!");
}

QString leadershipQuestion() {
    return QStringLiteral(
        "Deseja Incluir os membros da liderança na lista de Participantes?\n"
        "Serão incluídos apenas se ainda não estiverem cadastrados!");
}

QString invalidMomentText() {
    return QStringLiteral("Data ou hora Inválida!");
}

QString meetingExistsText() {
    return QStringLiteral("Já existe uma reunião nesta data e hora!");
}

void checkNewMeeting(Database& db, const GroupModel& m, int group, const QVariant& moment,
                     int meeting) {
    if (moment.isNull())
        return;
    const bool taken = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND Data = "
                                                "? AND Cod <> ?")
                                     .arg(m.meetingTable, m.groupKey),
                                 {group, moment, meeting})
                           .toInt() > 0;
    if (taken)
        throw RuleError(meetingExistsText(), QStringLiteral("Data"));
}

// Trims before cutting, so "  Maria" gives "Mar"; a name of two letters is returned whole and an
// empty one stays empty.
QString defaultOrder(const QString& memberName) {
    return memberName.trimmed().left(3);
}

bool isParticipant(Database& db, const GroupModel& m, int group, int member) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND CdMembro = ?")
                         .arg(m.memberTable, m.groupKey),
                     {group, member})
               .toInt() > 0;
}

void checkNewParticipant(Database& db, const GroupModel& m, int group, int member) {
    if (isParticipant(db, m, group, member))
        throw RuleError(alreadyEnrolledText(), QStringLiteral("CdMembro"));
}

// Compares the count before the new row is added: 11 listed of 12 is still free, 12 of 12 is
// reached. With capacity 0 the answer is true even for an empty list.
bool capacityReached(int listed, int capacity) {
    return listed >= capacity;
}

namespace {

QString removalRefusal(const QString& tail) {
    return QStringLiteral(
               "Este membro já Esta relacionado na lista de presença e não pode ser removido!") +
           QLatin1Char('\n') + tail;
}

bool anyRow(Database& db, const QString& sql, const QVariantList& params) {
    return db.scalar(sql, params).toInt() > 0;
}

// Inside a transaction: waits until no other workstation launches meetings
// or generates a roll-call in these groups, until the transaction ends. On
// SQLite the transaction already holds the write lock (BEGIN IMMEDIATE). The
// groups are locked in code order, so two launches never wait on each other.
void lockGroups(Database& db, const GroupModel& m, QList<int> groups) {
    if (db.engine() != Engine::PostgreSQL)
        return;
    constexpr int kCellsLock = 0x5a560c01;
    constexpr int kClassesLock = 0x5a560c02;
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    for (int group : groups)
        db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"),
                {m.isCells() ? kCellsLock : kClassesLock, group});
}

}  // namespace

void checkParticipantRemovable(Database& db, const GroupModel& m, int group, int member) {
    if (anyRow(db,
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND CdMembro = ?")
                   .arg(m.memberMarkTable, m.groupKey),
               {group, member}))
        throw RuleError(removalRefusal(m.memberRemoveTail));
}

// Needs no group in the condition, because a friend's code belongs to a single row of the friends'
// table, while a member may take part in several groups and is checked together with the group.
void checkFriendRemovable(Database& db, const GroupModel& m, int friendCod) {
    if (anyRow(db,
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CdAmigo = ?").arg(m.friendMarkTable),
               {friendCod}))
        throw RuleError(removalRefusal(m.friendRemoveTail));
}

void checkGroupRemovable(Database& db, const GroupModel& m, int group) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?");
    if (anyRow(db, count.arg(m.memberTable, m.groupKey), {group}))
        throw RuleError(m.membersHeldText());
    // Friends, meetings and roll-call rows would be left pointing at nothing.
    const auto held = [&](const QString& table) {
        return db.scalar(count.arg(table, m.groupKey), {group}).toInt();
    };
    const int friends = held(m.friendTable);
    const int meetings = held(m.meetingTable);
    const int marks = held(m.memberMarkTable) + held(m.friendMarkTable);
    if (friends + meetings + marks > 0)
        throw RuleError(m.stillHoldsText(friends, meetings, marks));
}

// Adds 1 to the highest code: 1, 2 and 5 give 6, and gaps are not filled. MAX over an empty table
// is null, which COALESCE turns into 0, so the first code is 1. Nothing reserves the number, so it
// is meant for the insert that follows at once.
int nextCode(Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Cod), 0) + 1 FROM ") + table).toInt();
}

// Opens no transaction itself; the two deletes are undone together only inside the caller's.
void removeMeetingMarks(Database& db, const GroupModel& m, int meeting) {
    for (const QString& table : {m.memberMarkTable, m.friendMarkTable})
        db.exec(QStringLiteral("DELETE FROM %1 WHERE CdData = ?").arg(table), {meeting});
}

QList<int> activeGroups(Database& db, const GroupModel& m) {
    QList<int> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod FROM %1 WHERE Ativo = ? ORDER BY %2, Cod")
                              .arg(m.groupTable, Dialect::fold(QStringLiteral("Nome"))),
                          {true});
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

int launchMeetings(Database& db, const GroupModel& m, const QList<int>& groups,
                   const QList<QDateTime>& moments,
                   const std::function<void(int done, int total)>& progress) {
    for (const QDateTime& moment : moments) {
        if (!moment.isValid())
            throw RuleError(invalidMomentText());
    }
    int created = 0;
    int done = 0;
    Transaction t(db);
    lockGroups(db, m, groups);
    for (int group : groups) {
        QSet<QDateTime> seen;
        for (const QDateTime& moment : moments) {
            if (seen.contains(moment))
                continue;
            seen.insert(moment);
            Dialect::checkStoredDate(moment.date(), QStringLiteral("Data da reunião"));
            const bool exists =
                anyRow(db,
                       QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND Data = ?")
                           .arg(m.meetingTable, m.groupKey),
                       {group, moment});
            if (exists)
                continue;
            db.exec(QStringLiteral("INSERT INTO %1 (%2, Data) VALUES (?, ?)")
                        .arg(m.meetingTable, m.groupKey),
                    {group, moment});
            ++created;
        }
        if (progress)
            progress(++done, int(groups.size()));
    }
    t.commit();
    return created;
}

RollCallResult generateRollCall(Database& db, const GroupModel& m, int meeting) {
    // The meeting's group and how many active participants it has, at once.
    QSqlQuery q = db.exec(QStringLiteral("SELECT d.%1, (SELECT COUNT(*) FROM %2 p WHERE p.%1 = "
                                         "d.%1 AND p.Ativo = ?) FROM %3 d WHERE d.Cod = ?")
                              .arg(m.groupKey, m.memberTable, m.meetingTable),
                          {true, meeting});
    if (meeting <= 0 || !q.next() || q.value(0).isNull())
        throw RuleError(noMeetingText());
    if (q.value(1).toInt() == 0)
        throw RuleError(noParticipantsText());
    const int group = q.value(0).toInt();
    q.finish();

    RollCallResult r;
    Transaction t(db);
    // A second workstation generating the same roll-call waits here, then
    // finds every row written and adds none.
    lockGroups(db, m, {group});
    // One set insert per list: every active person of the group who has no
    // row in the meeting yet. The group's code and the meeting's come from
    // the meeting's own row, so both engines keep the columns' types.
    r.membersAdded =
        db.execAffected(QStringLiteral("INSERT INTO %1 (%2, CdMembro, CdData, CdChamada) "
                                       "SELECT d.%2, p.CdMembro, d.Cod, 0 FROM %3 d, %4 p "
                                       "WHERE d.Cod = ? AND p.%2 = d.%2 AND p.Ativo = ? "
                                       "AND p.Cod = (SELECT MIN(q.Cod) FROM %4 q WHERE q.%2 = d.%2 "
                                       "AND q.CdMembro = p.CdMembro AND q.Ativo = ?) "
                                       "AND NOT EXISTS (SELECT 1 FROM %1 r WHERE r.CdData = d.Cod "
                                       "AND r.CdMembro = p.CdMembro)")
                            .arg(m.memberMarkTable, m.groupKey, m.meetingTable, m.memberTable),
                        {meeting, true, true});
    r.friendsAdded =
        db.execAffected(QStringLiteral("INSERT INTO %1 (%2, CdAmigo, CdData, CdChamada) "
                                       "SELECT d.%2, a.Cod, d.Cod, 0 FROM %3 d, %4 a "
                                       "WHERE d.Cod = ? AND a.%2 = d.%2 AND a.Ativo = ? "
                                       "AND NOT EXISTS (SELECT 1 FROM %1 r WHERE r.CdData = d.Cod "
                                       "AND r.CdAmigo = a.Cod)")
                            .arg(m.friendMarkTable, m.groupKey, m.meetingTable, m.friendTable),
                        {meeting, true});
    t.commit();
    return r;
}

// No value means that no member was given or found. A member whose address fields are null still
// gives an Address, holding those nulls.
std::optional<Address> memberAddress(Database& db, const QVariant& member) {
    if (member.isNull())
        return std::nullopt;
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT Endereco, CdBairro, CdCidade FROM Membros WHERE Registro = ?"),
        {member});
    if (!q.next())
        return std::nullopt;
    return Address{q.value(0), q.value(1), q.value(2)};
}

QString memberPhoto(Database& db, const QVariant& member) {
    if (member.isNull())
        return QString();
    return db.scalar(QStringLiteral("SELECT Foto FROM Membros WHERE Registro = ?"), {member})
        .toString();
}

QString friendPhoto(Database& db, const GroupModel& m, const QVariant& friendCod) {
    if (friendCod.isNull())
        return QString();
    return db
        .scalar(QStringLiteral("SELECT Foto FROM %1 WHERE Cod = ?").arg(m.friendTable), {friendCod})
        .toString();
}

int includeLeadership(Database& db, const GroupModel& m, int group, const QDate& today) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 FROM %2 WHERE Cod = ?")
                              .arg(m.posts.join(QLatin1Char(',')), m.groupTable),
                          {group});
    if (!q.next())
        return 0;
    QList<int> members;
    for (int i = 0; i < m.posts.size(); ++i) {
        // An empty post reads as 0 and is left out. Posts 7, 7, null and 12 give the list 7, 12.
        const int member = q.value(i).toInt();
        if (member > 0 && !members.contains(member))
            members << member;
    }
    q.finish();

    int added = 0;
    Transaction t(db);
    for (int member : members) {
        // The test counts inactive rows as well, so someone who left the group is neither enrolled
        // again nor made active.
        if (isParticipant(db, m, group, member))
            continue;
        const QString name =
            db.scalar(QStringLiteral("SELECT Nome FROM Membros WHERE Registro = ?"), {member})
                .toString();
        db.exec(QStringLiteral("INSERT INTO %1 (%2, CdMembro, Ordem, DataInclusao, Ativo) "
                               "VALUES (?, ?, ?, ?, ?)")
                    .arg(m.memberTable, m.groupKey),
                {group, member, defaultOrder(name), today, true});
        ++added;
    }
    t.commit();
    return added;
}

}  // namespace grouprules
