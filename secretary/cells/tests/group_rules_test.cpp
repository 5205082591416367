#include "cells/group_rules.h"
#include "cells/attendance.h"
#include "cells/group_data.h"
#include "cells/group_sheet_rows.h"
#include "database/step9_group_keys.h"
#include "group_fixture.h"
#include "group_worker.h"

#include "data/db_error.h"
#include "data/testing/ini_file.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The rules of cells and classes, each case run over both declarations.
class GroupRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row too, so the classes run does not see what the cells
    // run stored.
    void init() { fx.open(); }
    void cleanup() { fx.close(); }

    void aNewGroupGetsItsDefaultsAndShowsNothingUntilSaved_data() { addModelRows(); }
    void aNewGroupGetsItsDefaultsAndShowsNothingUntilSaved();
    void enrolFillsTheRowWarnsWhenFullAndRefusesADuplicate_data() { addModelRows(); }
    void enrolFillsTheRowWarnsWhenFullAndRefusesADuplicate();
    void participantsAndFriendsWithRollCallRowsCannotBeRemoved_data() { addModelRows(); }
    void participantsAndFriendsWithRollCallRowsCannotBeRemoved();
    void friendsGetTheirOwnCodesAndFollowTheFilter_data() { addModelRows(); }
    void friendsGetTheirOwnCodesAndFollowTheFilter();
    void launchingTwiceCreatesNothingTheSecondTime_data() { addModelRows(); }
    void launchingTwiceCreatesNothingTheSecondTime();
    void aLaunchThatFailsMidwayLeavesNoMeeting_data() { addModelRows(); }
    void aLaunchThatFailsMidwayLeavesNoMeeting();
    void rollCallGenerationTwiceAddsOnlyNewcomers_data() { addModelRows(); }
    void rollCallGenerationTwiceAddsOnlyNewcomers();
    void rollCallRefusals_data() { addModelRows(); }
    void rollCallRefusals();
    void keysPFJMarkTheRowAndOthersDoNot_data() { addModelRows(); }
    void keysPFJMarkTheRowAndOthersDoNot();
    void groupDeletionIsRefusedWhileItHoldsAnything_data() { addModelRows(); }
    void groupDeletionIsRefusedWhileItHoldsAnything();
    void deletingAMeetingRemovesItsRollCallRows_data() { addModelRows(); }
    void deletingAMeetingRemovesItsRollCallRows();
    void leadershipIsEnrolledOncePerPerson_data() { addModelRows(); }
    void leadershipIsEnrolledOncePerPerson();
    void chartCountsIncludeTheLastDayOfTheRange_data() { addModelRows(); }
    void chartCountsIncludeTheLastDayOfTheRange();
    void chartOfNothingCountedShowsZeroPercent();
    void sheetRowsListParticipantsThenFriends_data() { addModelRows(); }
    void sheetRowsListParticipantsThenFriends();
    void twoWorkstationsLaunchAndCallTheRollOnce_data() { addModelRows(); }
    void twoWorkstationsLaunchAndCallTheRollOnce();
    void rowsWrittenTwiceAreMergedKeepingTheMarkedOne_data() { addModelRows(); }
    void rowsWrittenTwiceAreMergedKeepingTheMarkedOne();

private:
    GroupFixture fx;
};

namespace {

// A fixed day, so that the dates the rules fill in can be compared exactly.
const QDate kToday(2024, 3, 15);

// The clock is replaced before open(), so nothing that runs while opening sees the real date. The
// result refers to the fixture's database and must be gone before the fixture closes it; as a
// local of the test it is.
std::unique_ptr<GroupData> openData(Database& db, const GroupModel& m) {
    auto data = std::make_unique<GroupData>(db, m);
    data->today = [] { return kToday; };
    data->open();
    return data;
}

}  // namespace

// The existing group with one participant is there to show that its rows leave the lists once a
// new group is being typed.
void GroupRulesTest::aNewGroupGetsItsDefaultsAndShowsNothingUntilSaved() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int old = fx.group(m, "Antiga");
    fx.participant(m, old, fx.member("Ana"));
    auto data = openData(fx.db(), m);
    QCOMPARE(data->members().recordCount(), 1);

    data->groups().append();
    QCOMPARE(data->groups().asInt("QtdMembro"), 7);
    QCOMPARE(data->groups().value("DataCriacao").toDate(), kToday);
    QCOMPARE(data->groups().asBool("Ativo"), true);
    // The appended group is not saved yet, so no participant or meeting can belong to it and both
    // lists must come out empty.
    data->scopeChildren();
    QCOMPARE(data->members().recordCount(), 0);
    QCOMPARE(data->meetings().recordCount(), 0);

    data->groups().setValue("Nome", "Nova");
    if (!cells) {
        // A class needs its first leader.
        QVERIFY_THROWS_EXCEPTION(RuleError, data->groups().post());
        // The refused post() keeps the typed row: adding the leader is enough for the next post()
        // to save it, with the name still in place.
        data->groups().setValue("CdLider1", fx.member("Líder"));
    }
    data->groups().post();
    QCOMPARE(data->groups().text("Nome"), QString("Nova"));
    // The saved group is the current one and has a code of its own, above that of the older group.
    QVERIFY(data->group() > old);
    // The default of 7 places must reach the table and not just the screen.
    QCOMPARE(fx.count(m.groupTable, "Nome = ? AND QtdMembro = 7 AND Ativo = ?", {"Nova", true}), 1);
}

// Covers one group with room for two: a normal entry, a full group, a duplicate and an entry with
// its order typed in.
void GroupRulesTest::enrolFillsTheRowWarnsWhenFullAndRefusesADuplicate() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo", {{"QtdMembro", 2}});
    const int ana = fx.member("Ana Paula"), bia = fx.member("Bia"), caio = fx.member("Caio");
    // Inactive, so the default list leaves Bia out and the group looks empty when Ana is entered.
    fx.participant(m, g, bia, /*active*/ false);
    auto data = openData(fx.db(), m);
    QStringList notices;
    data->notice = [&](const QString& text) { notices << text; };

    data->newMember();
    data->members().setValue("CdMembro", ana);
    data->postMember();
    // Ordem was left blank, so saving fills it with the first name: "Ana Paula" gives "Ana".
    QCOMPARE(fx.db().scalar(QString("SELECT Ordem FROM %1 WHERE CdMembro = ?").arg(m.memberTable),
                            {ana}),
             QVariant("Ana"));
    QCOMPARE(
        fx.count(m.memberTable, m.groupKey + " = ? AND CdMembro = ? AND Ativo = ?", {g, ana, true}),
        1);
    QCOMPARE(
        fx.db()
            .scalar(QString("SELECT DataInclusao FROM %1 WHERE CdMembro = ?").arg(m.memberTable),
                    {ana})
            .toDate(),
        kToday);
    // No row was listed when Ana was started, which is below the capacity of 2, so no notice may
    // appear.
    QVERIFY(notices.isEmpty());

    // Two listed (Ana active, Bia inactive under "Todos"): full, but it goes on.
    data->setMemberShow(GroupData::Show::All);
    data->newMember();
    QCOMPARE(notices, QStringList{m.capacityText()});
    // Bia is inactive, yet already takes part.
    data->members().setValue("CdMembro", bia);
    try {
        data->postMember();
        QFAIL("a duplicate participant was saved");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QString("Membro já cadastrado!"));
    }
    // The refused row is dropped and the list is back to browsing, so the next newMember() starts
    // from a clean state.
    QCOMPARE(data->members().state(), Dataset::State::Browse);
    QCOMPARE(fx.count(m.memberTable, "CdMembro = ?", {bia}), 1);

    data->newMember();
    data->members().setValue("CdMembro", caio);
    // An order that was typed must be kept and not replaced by the first name.
    data->members().setValue("Ordem", "001");
    data->postMember();
    // Three rows in a group for two: the capacity warns but does not block.
    QCOMPARE(fx.count(m.memberTable, m.groupKey + " = ?", {g}), 3);
    QCOMPARE(data->members().recordCount(), 3);
    data->members().first();
    QCOMPARE(data->members().text("No_me"), QString("Caio"));  // "001" sorts first
}

// The marks are inserted directly for Ana and the friend, while Bia gets none, so the same list
// holds a row that must stay and one that may go.
void GroupRulesTest::participantsAndFriendsWithRollCallRowsCannotBeRemoved() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    const int ana = fx.member("Ana"), bia = fx.member("Bia");
    fx.participant(m, g, ana);
    fx.participant(m, g, bia);
    const int amigo = fx.friendOf(m, g, "Amigo");
    const int d = fx.meeting(m, g, QDateTime(QDate(2024, 3, 1), QTime(20, 0)));
    fx.memberMark(m, g, d, ana, rollcall::kPresent);
    fx.friendMark(m, g, d, amigo, rollcall::kAbsent);
    auto data = openData(fx.db(), m);

    // remove() acts on the current row, so Ana has to be found first.
    QVERIFY(data->members().locate("CdMembro", ana));
    try {
        data->members().remove();
        QFAIL("a marked participant was removed");
    } catch (const RuleError& e) {
        // The end of the message comes from the model, as cells and classes word it differently or
        // may come to do so.
        QCOMPARE(e.message(),
                 "Este membro já Esta relacionado na lista de presença e não pode ser removido!\n" +
                     m.memberRemoveTail);
    }
    try {
        data->friends().remove();
        QFAIL("a marked friend was removed");
    } catch (const RuleError& e) {
        QVERIFY(e.message().endsWith("\nMas você pode desativá-lo."));
    }
    // Both refusals must leave the rows in their tables.
    QCOMPARE(fx.count(m.memberTable), 2);
    QCOMPARE(fx.count(m.friendTable), 1);

    // Deactivated: out of the default list, the old mark stays.
    data->members().setValue("Ativo", false);
    // The refused removal left Ana as the current row, so this edit deactivates her.
    data->postMember();
    // Reading the lists again applies the default filter: Ana drops out and Bia remains.
    data->scopeChildren();
    QCOMPARE(data->members().recordCount(), 1);
    QCOMPARE(fx.count(m.memberMarkTable, "CdMembro = ?", {ana}), 1);

    // Bia was never marked: she can go.
    QVERIFY(data->members().locate("CdMembro", bia));
    data->members().remove();
    QCOMPARE(fx.count(m.memberTable, "CdMembro = ?", {bia}), 0);
}

// The friend in the other group must stay out of the lists of this one, yet takes part in the
// check that codes are distinct.
void GroupRulesTest::friendsGetTheirOwnCodesAndFollowTheFilter() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    const int other = fx.group(m, "Outro");
    fx.friendOf(m, other, "De outro");
    auto data = openData(fx.db(), m);
    QVERIFY(data->moveToGroup(g));
    QCOMPARE(data->friends().recordCount(), 0);

    // Saved against the alphabet, so that finding Ana first later proves sorting by name and not
    // by entry.
    for (const char* name : {"Zeca", "Ana"}) {
        data->friends().append();
        data->friends().setValue("Nome", name);
        data->post(data->friends());
    }
    QCOMPARE(data->friends().text("Nome"), QString("Ana"));  // stays on the row saved
    // The test sets the name alone; the group, the active flag and the entry date must be filled
    // in by the data layer.
    QCOMPARE(fx.count(m.friendTable, m.groupKey + " = ? AND Ativo = ? AND DataEntrada = ?",
                      {g, true, kToday}),
             2);
    // Three distinct codes: the two friends just saved and the one in the other group.
    QCOMPARE(fx.db().scalar(QString("SELECT COUNT(DISTINCT Cod) FROM %1").arg(m.friendTable)),
             QVariant(3));
    data->friends().first();
    QCOMPARE(data->friends().text("Nome"), QString("Ana"));
    data->friends().setValue("Ativo", false);
    data->post(data->friends());
    // Of the two friends one is now inactive, so this filter shows 1 and the one for all shows 2.
    data->setFriendShow(GroupData::Show::Inactive);
    QCOMPARE(data->friends().recordCount(), 1);
    data->setFriendShow(GroupData::Show::All);
    QCOMPARE(data->friends().recordCount(), 2);
}

void GroupRulesTest::launchingTwiceCreatesNothingTheSecondTime() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int a = fx.group(m, "Beta"), b = fx.group(m, "Alfa");
    fx.group(m, "Fechada", {{"Ativo", false}});
    const QList<int> active = grouprules::activeGroups(fx.db(), m);
    QCOMPARE(active, (QList<int>{b, a}));

    const QList<QDateTime> weeks{QDateTime(QDate(2024, 3, 5), QTime(19, 30)),
                                 QDateTime(QDate(2024, 3, 12), QTime(19, 30))};
    QCOMPARE(grouprules::launchMeetings(fx.db(), m, active, weeks), 4);
    QCOMPARE(grouprules::launchMeetings(fx.db(), m, active, weeks), 0);
    QCOMPARE(fx.count(m.meetingTable), 4);
    // Another time of the same day is another meeting.
    QCOMPARE(
        grouprules::launchMeetings(fx.db(), m, {a}, {QDateTime(QDate(2024, 3, 5), QTime(20, 0))}),
        1);
    QCOMPARE(fx.count(m.meetingTable, m.groupKey + " = ?", {a}), 3);

    // A meeting typed at a moment the group already has is refused in words.
    auto data = openData(fx.db(), m);
    QVERIFY(data->moveToGroup(a));
    data->meetings().append();
    data->meetings().setValue("Data", weeks.first());
    try {
        data->meetings().post();
        QFAIL("a second meeting at the same moment was saved");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QString("Já existe uma reunião nesta data e hora!"));
    }
    data->meetings().cancel();
    QCOMPARE(fx.count(m.meetingTable, m.groupKey + " = ?", {a}), 3);
}

// A launch is all or nothing across groups, whether it breaks while writing or is refused
// beforehand.
void GroupRulesTest::aLaunchThatFailsMidwayLeavesNoMeeting() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    const int other = fx.group(m, "Outro");
    const QList<QDateTime> weeks{QDateTime(QDate(2024, 3, 5), QTime(19, 30)),
                                 QDateTime(QDate(2024, 3, 12), QTime(19, 30))};
    // The engine fails once the first group's meetings are written.
    auto failAfterFirst = [](int done, int) {
        // Called with the number of groups done, so throwing at 1 leaves the first group written
        // and the second untouched.
        if (done == 1)
            throw DbError("falha simulada");
    };
    QVERIFY_THROWS_EXCEPTION(
        DbError, grouprules::launchMeetings(fx.db(), m, {g, other}, weeks, failAfterFirst));
    // The two meetings already written for the first group must be rolled back, and the
    // transaction must be closed so that later work can start its own.
    QCOMPARE(fx.count(m.meetingTable), 0);
    QVERIFY(!fx.db().inTransaction());
    // A moment that is no date refuses the launch before anything is written.
    try {
        // The good moment comes first on purpose: a check made only on reaching the bad one could
        // leave a meeting behind.
        grouprules::launchMeetings(fx.db(), m, {g}, {weeks.first(), QDateTime()});
        QFAIL("an invalid moment was launched");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QString("Data ou hora Inválida!"));
    }
    QCOMPARE(fx.count(m.meetingTable), 0);
}

// Generating again must add rows for people who joined since, without touching the marks already
// given.
void GroupRulesTest::rollCallGenerationTwiceAddsOnlyNewcomers() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo"), other = fx.group(m, "Outro");
    const int ana = fx.member("Ana"), bia = fx.member("Bia"), caio = fx.member("Caio");
    fx.participant(m, g, ana);
    fx.participant(m, g, bia, /*active*/ false);
    fx.participant(m, other, caio);
    const int d = fx.meeting(m, g, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    fx.meeting(m, other, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));

    // Of the three people only Ana qualifies: Bia is inactive and Caio belongs to the other group.
    grouprules::RollCallResult r = grouprules::generateRollCall(fx.db(), m, d);
    QCOMPARE(r.membersAdded, 1);
    QCOMPARE(r.friendsAdded, 0);  // no friends: no message, no rows
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {d}), 1);
    // Ana is marked as present by hand, so that the next run can be seen to keep her mark.
    fx.db().exec(QString("UPDATE %1 SET CdChamada = 1").arg(m.memberMarkTable));

    // Newcomers since: one participant, one friend.
    fx.participant(m, g, caio);
    const int amigo = fx.friendOf(m, g, "Amigo");
    fx.friendOf(m, g, "Saiu", /*active*/ false);
    r = grouprules::generateRollCall(fx.db(), m, d);
    QCOMPARE(r.membersAdded, 1);
    QCOMPARE(r.friendsAdded, 1);
    // Two rows now, Ana's from the first run and Caio's from the second. The friend who left gets
    // no row.
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {d}), 2);
    QCOMPARE(fx.count(m.friendMarkTable, "CdData = ?", {d}), 1);
    // A run that deleted and rebuilt the list would have put Ana back to 0.
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ? AND CdMembro = ? AND CdChamada = 1", {d, ana}),
             1);
    // A new row starts at 0, not yet marked, and carries the meeting's own group.
    QCOMPARE(fx.count(m.memberMarkTable,
                      "CdData = ? AND CdMembro = ? AND CdChamada = 0 AND " + m.groupKey + " = ?",
                      {d, caio, g}),
             1);
    QCOMPARE(fx.count(m.friendMarkTable, "CdAmigo = ?", {amigo}), 1);

    r = grouprules::generateRollCall(fx.db(), m, d);
    QCOMPARE(r.membersAdded + r.friendsAdded, 0);
    // Counted over the whole table, so it also shows that the other group's meeting received no
    // rows.
    QCOMPARE(fx.count(m.memberMarkTable), 2);
}

void GroupRulesTest::rollCallRefusals() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    // The sole participant is inactive, which leaves nobody to call.
    fx.participant(m, g, fx.member("Saiu"), /*active*/ false);
    const int d = fx.meeting(m, g, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    // A meeting code of 0 and a code with no row give the same message; an existing meeting
    // without active participants gives another.
    const struct {
        int meeting;
        QString message;
    } cases[] = {{0, "Não há Data para gerar a lista de chamada!"},
                 {d + 100, "Não há Data para gerar a lista de chamada!"},
                 {d, "Não há Membros para lançamento!"}};
    for (const auto& c : cases) {
        try {
            grouprules::generateRollCall(fx.db(), m, c.meeting);
            QFAIL("the roll-call was generated");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), c.message);
        }
    }
    QCOMPARE(fx.count(m.memberMarkTable), 0);
}

void GroupRulesTest::keysPFJMarkTheRowAndOthersDoNot() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    const int ana = fx.member("Ana");
    fx.participant(m, g, ana);
    const int amigo = fx.friendOf(m, g, "Amigo");
    const int d = fx.meeting(m, g, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    // The marks must exist before the data is opened, because they are what it lists for the
    // current meeting.
    grouprules::generateRollCall(fx.db(), m, d);
    auto data = openData(fx.db(), m);
    QCOMPARE(data->meeting(), d);
    QCOMPARE(data->memberMarks().recordCount(), 1);
    QCOMPARE(data->memberMarks().text("Mem_bro"), QString("Ana"));

    // The keys run in this order on one row. X and 1 are no marks, so after them the row must
    // still hold the 3 that J left.
    const struct {
        QChar key;
        int code;
    } keys[] = {{'p', 1}, {'F', 2}, {'J', 3}, {'X', 3}, {'1', 3}};
    for (const auto& k : keys) {
        // A negative code means the key is no mark, and markFromKey() must agree with that in what
        // it returns.
        const bool marks = rollcall::codeForKey(k.key) >= 0;
        QCOMPARE(GroupData::markFromKey(data->memberMarks(), k.key), marks);
        data->memberMarks().post();
        QCOMPARE(
            fx.db()
                .scalar(
                    QString("SELECT CdChamada FROM %1 WHERE CdMembro = ?").arg(m.memberMarkTable),
                    {ana})
                .toInt(),
            k.code);
        // The letter shown follows the code: code 2 takes the character at index 1 of "PFJ", which
        // is F.
        QCOMPARE(data->memberMarks().text("Cha_mada"), QString("PFJ").mid(k.code - 1, 1));
    }
    // The friend's photo is that of the group's own friend, not of the other
    // model's friend with the same code.
    const GroupModel& other = cells ? GroupModel::classes() : GroupModel::cells();
    fx.db().exec(QString("UPDATE %1 SET Foto = ? WHERE Cod = ?").arg(m.friendTable),
                 {"amigo.jpg", amigo});
    // This friend has the same code in the other model's table but a different photo, so a lookup
    // in the wrong table would be noticed.
    fx.insert(other.friendTable,
              {{"Cod", amigo}, {other.groupKey, 1}, {"Nome", "Outro"}, {"Foto", "outro.jpg"}},
              QString());
    QCOMPARE(data->friendPhoto(data->friendMarks()), QString("amigo.jpg"));
    // No post() follows, so the stored 2 checked below can only come from scopeMarks().
    QVERIFY(GroupData::markFromKey(data->friendMarks(), 'F'));
    // Moving to another meeting saves the mark given.
    data->scopeMarks();
    QCOMPARE(
        fx.db()
            .scalar(QString("SELECT CdChamada FROM %1 WHERE CdAmigo = ?").arg(m.friendMarkTable),
                    {amigo})
            .toInt(),
        2);
}

void GroupRulesTest::groupDeletionIsRefusedWhileItHoldsAnything() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const QString members =
        "Existe Membros Cadastrados nesta " + m.noun + ", não é possível deletar!";
    const QString holds = "A " + m.nounLower + " ainda tem %1: remova-os antes de deletá-la.";
    const int withMember = fx.group(m, "A");
    fx.participant(m, withMember, fx.member("Ana"), /*active*/ false);
    const int withFriend = fx.group(m, "B");
    fx.friendOf(m, withFriend, "Amigo");
    const int withMeeting = fx.group(m, "C");
    const int meeting = fx.meeting(m, withMeeting, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    fx.meeting(m, withMeeting, QDateTime(QDate(2024, 3, 12), QTime(19, 30)));
    const int visitor = fx.friendOf(m, withMeeting, "Visitante");
    fx.friendMark(m, withMeeting, meeting, visitor, rollcall::kPresent);
    const int empty = fx.group(m, "D");
    auto data = openData(fx.db(), m);

    const struct {
        int group;
        QString message;
    } cases[] = {
        {withMember, members},
        {withFriend, holds.arg("1 amigo frequentador")},
        {withMeeting, holds.arg("1 amigo frequentador, 2 reuniões e 1 registro de chamada")}};
    for (const auto& c : cases) {
        QVERIFY(data->moveToGroup(c.group));
        try {
            data->groups().remove();
            QFAIL("the group was deleted");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), c.message);
        }
    }
    QVERIFY(data->moveToGroup(empty));
    data->groups().remove();
    QCOMPARE(fx.count(m.groupTable), 3);
    QCOMPARE(fx.count(m.groupTable, "Cod = ?", {empty}), 0);
}

// Two meetings with full roll-calls, so that deleting one also shows that the other keeps its
// rows.
void GroupRulesTest::deletingAMeetingRemovesItsRollCallRows() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo");
    fx.participant(m, g, fx.member("Ana"));
    fx.friendOf(m, g, "Amigo");
    const int first = fx.meeting(m, g, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    const int last = fx.meeting(m, g, QDateTime(QDate(2024, 3, 12), QTime(19, 30)));
    grouprules::generateRollCall(fx.db(), m, first);
    grouprules::generateRollCall(fx.db(), m, last);
    auto data = openData(fx.db(), m);
    QCOMPARE(data->meeting(), last);  // the latest meeting is current

    data->meetings().remove();
    QCOMPARE(fx.count(m.meetingTable), 1);
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {last}), 0);
    QCOMPARE(fx.count(m.friendMarkTable, "CdData = ?", {last}), 0);
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {first}), 1);
    QCOMPARE(fx.count(m.friendMarkTable, "CdData = ?", {first}), 1);
    // With the latest meeting deleted, the earlier one becomes current and the list of marks
    // follows it.
    QCOMPARE(data->meeting(), first);
    QCOMPARE(data->memberMarks().recordCount(), 1);
}

// Leaders are enrolled by person and not by post, and a person who already takes part is left as
// is.
void GroupRulesTest::leadershipIsEnrolledOncePerPerson() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int ana = fx.member("Ana Maria"), bia = fx.member("Bia"), caio = fx.member("Caio");
    const int dani = fx.member("Dani");
    QVariantMap posts;
    // Ana holds two posts; Bia already takes part (inactive); a post left at 0.
    posts.insert(m.posts.at(0), ana);
    posts.insert(m.posts.at(1), ana);
    posts.insert(m.posts.at(2), bia);
    posts.insert(m.posts.at(3), caio);
    // A model with more than four posts also gets an empty post and a sixth person; with fewer,
    // Dani is never named in the group.
    if (m.posts.size() > 4) {
        posts.insert(m.posts.at(4), 0);
        posts.insert(m.posts.at(5), dani);
    }
    const int g = fx.group(m, "Grupo", posts);
    fx.participant(m, g, bia, /*active*/ false);

    // For cells Ana, Caio and Dani are added, which makes 3; for classes Ana and Caio make 2.
    // Ana's second post, Bia and the post at 0 add nothing, and a second call finds everyone
    // enrolled.
    QCOMPARE(grouprules::includeLeadership(fx.db(), m, g, kToday), cells ? 3 : 2);
    QCOMPARE(grouprules::includeLeadership(fx.db(), m, g, kToday), 0);
    QCOMPARE(fx.count(m.memberTable, "CdMembro = ?", {ana}), 1);
    QCOMPARE(
        fx.count(m.memberTable, "CdMembro = ? AND Ordem = ? AND Ativo = ?", {ana, "Ana", true}), 1);
    // Being named in a post does not make Bia active again.
    QCOMPARE(fx.count(m.memberTable, "CdMembro = ? AND Ativo = ?", {bia, false}), 1);
    QCOMPARE(fx.count(m.memberTable, "CdMembro = ?", {dani}), cells ? 1 : 0);
}

void GroupRulesTest::chartCountsIncludeTheLastDayOfTheRange() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int g = fx.group(m, "Grupo"), other = fx.group(m, "Outro");
    const int first = fx.meeting(m, g, QDateTime(QDate(2024, 3, 1), QTime(19, 30)));
    const int lastDay = fx.meeting(m, g, QDateTime(QDate(2024, 3, 31), QTime(19, 30)));
    // Midnight of 1 April is the first moment past the range, while 19:30 on 31 March must still
    // count.
    const int outside = fx.meeting(m, g, QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    const int elsewhere = fx.meeting(m, other, QDateTime(QDate(2024, 3, 10), QTime(19, 30)));
    // Ten rows of the group in March: 6 present, 2 absent, 1 excused, 1 not marked.
    const int codes[] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 0};
    // The first five rows, all present, go to 1 March; the other five, with codes 1, 2, 2, 3 and
    // 0, go to 31 March.
    for (int i = 0; i < 10; ++i)
        fx.memberMark(m, g, i < 5 ? first : lastDay, 1000 + i, codes[i]);
    // Three rows that must stay out of the first count: a friend, a meeting after the range and
    // another group.
    fx.friendMark(m, g, lastDay, 7, 1);
    fx.memberMark(m, g, outside, 1, 1);
    fx.memberMark(m, other, elsewhere, 2, 2);

    attendance::Choice c{DateRange{QDate(2024, 3, 1), QDate(2024, 3, 31)}, g,
                         attendance::Who::Members};
    QCOMPARE(attendance::meetingCount(fx.db(), m, c), 2);
    attendance::Counts n = attendance::count(fx.db(), m, c);
    QCOMPARE(n.total, 10);
    // The array is indexed by mark code: 1 not marked, 6 present, 2 absent and 1 excused.
    QCOMPARE(n.byCode, (std::array<int, 4>{1, 6, 2, 1}));
    // 6 of 10 rows give 60; rows not yet marked are part of the total and have a share of their
    // own.
    QCOMPARE(n.percent(1), 60.0);
    QCOMPARE(n.percent(0), 10.0);

    c.who = attendance::Who::All;
    // The friend's row joins the ten of the members.
    QCOMPARE(attendance::count(fx.db(), m, c).total, 11);
    c.who = attendance::Who::Friends;
    QCOMPARE(attendance::count(fx.db(), m, c).byCode, (std::array<int, 4>{0, 1, 0, 0}));
    c.who = attendance::Who::All;
    c.group = 0;  // every group
    // The other group's row of 10 March brings the 11 to 12; the April row still stays out.
    QCOMPARE(attendance::count(fx.db(), m, c).total, 12);

    const QList<attendance::MeetingCounts> series = attendance::byMeeting(fx.db(), m, c);
    // One entry for each meeting in the range, by date and across groups: 1, 10 and 31 March.
    QCOMPARE(series.size(), 3);
    QCOMPARE(series.at(0).meeting, first);
    QCOMPARE(series.at(0).byCode, (std::array<int, 4>{0, 5, 0, 0}));
    QCOMPARE(series.at(1).meeting, elsewhere);
    // The last day's five member rows have codes 1, 2, 2, 3 and 0; the friend's 1 makes the second
    // count 2.
    QCOMPARE(series.at(2).byCode, (std::array<int, 4>{1, 2, 2, 1}));
    QCOMPARE(series.at(2).day, QDate(2024, 3, 31));
    QCOMPARE(series.at(2).time, QTime(19, 30));
}

// The meeting exists but has no marks, so a percentage would divide by a total of zero; it must
// come out as 0.0 for every code.
void GroupRulesTest::chartOfNothingCountedShowsZeroPercent() {
    const GroupModel& m = GroupModel::cells();
    const int g = fx.group(m, "Grupo");
    fx.meeting(m, g, QDateTime(QDate(2024, 3, 5), QTime(19, 30)));
    const attendance::Choice c{DateRange{QDate(2024, 3, 1), QDate(2024, 3, 31)}, 0,
                               attendance::Who::Friends};
    QCOMPARE(attendance::meetingCount(fx.db(), m, c), 1);
    const attendance::Counts n = attendance::count(fx.db(), m, c);
    QCOMPARE(n.total, 0);
    for (int code = 0; code < 4; ++code)
        QCOMPARE(n.percent(code), 0.0);
}

// The order fields run against the names: Zeca has "Aaa" and Ana "Bbb", so Zeca must come first on
// the sheet.
void GroupRulesTest::sheetRowsListParticipantsThenFriends() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    const int bairro = fx.insert("Bairro", {{"Nome", "Centro"}}).toInt();
    const int zeca = fx.member("Zeca", {{"Fone", "1111"}, {"CdBairro", bairro}});
    const int ana = fx.member("Ana", {{"Celular", "9999"}});
    // The group stores Ana's number in its first post; the sheet must show her name under that
    // post's caption.
    const int g = fx.group(m, "Grupo", {{m.posts.at(0), ana}});
    // Inserted directly, because participant() would give both rows the same order text. Zeca is
    // inactive and is still listed and counted.
    fx.insert(m.memberTable,
              {{m.groupKey, g}, {"CdMembro", zeca}, {"Ordem", "Aaa"}, {"Ativo", false}});
    fx.insert(m.memberTable,
              {{m.groupKey, g}, {"CdMembro", ana}, {"Ordem", "Bbb"}, {"Ativo", true}});
    fx.friendOf(m, g, "Visitante");
    const QList<groupsheet::Sheet> sheets = groupsheet::read(fx.db(), m, {g});
    QCOMPARE(sheets.size(), 1);
    const groupsheet::Sheet& s = sheets.first();
    QCOMPARE(s.group.value(m.postCaptions.at(0)).toString(), QString("Ana"));
    QCOMPARE(s.members, 2);
    QCOMPARE(s.friends, 1);
    // Rows 0 and 1 are the participants and row 2 the friend, each with the contact data from
    // their own record.
    QCOMPARE(s.people.at(0).name, QString("Zeca"));
    QCOMPARE(s.people.at(0).district, QString("Centro"));
    QCOMPARE(s.people.at(1).mobile, QString("9999"));
    QCOMPARE(s.people.at(2).isFriend, true);
}

void GroupRulesTest::twoWorkstationsLaunchAndCallTheRollOnce() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    constexpr int kGroups = 4, kMembers = 30, kFriends = 3, kRounds = 4;
    for (int g = 0; g < kGroups; ++g) {
        const int group = fx.group(m, QString("Grupo %1").arg(g));
        for (int i = 0; i < kMembers; ++i)
            fx.participant(m, group, fx.member(QString("Membro %1 %2").arg(g).arg(i)));
        for (int i = 0; i < kFriends; ++i)
            fx.friendOf(m, group, QString("Amigo %1 %2").arg(g).arg(i));
    }
    QTemporaryDir dir;
    const QString ini = dir.filePath("worker.ini");
    writeIniFile(ini, databaseIniValues(fx.settings()));

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 2; ++i) {
        auto w = std::make_unique<QProcess>();
        w->start(QCoreApplication::applicationFilePath(),
                 {groupworker::kFlag, ini, cells ? "cells" : "classes", QString::number(kRounds)});
        QVERIFY(w->waitForStarted());
        QVERIFY(w->waitForReadyRead(30000));
        QCOMPARE(QString::fromUtf8(w->readLine()).trimmed(), QString("ready"));
        workers.push_back(std::move(w));
    }
    // Both start at once.
    for (auto& w : workers)
        w->write("go\n");
    for (auto& w : workers)
        QVERIFY(w->waitForBytesWritten());
    for (auto& w : workers) {
        QVERIFY(w->waitForFinished(60000));
        const QString said = QString::fromUtf8(w->readAllStandardOutput()).trimmed();
        QVERIFY2(w->exitCode() == 0 && said == "ok",
                 qPrintable(said + QString::fromUtf8(w->readAllStandardError())));
    }
    const int meetings = kGroups * kRounds * 4;
    QCOMPARE(fx.count(m.meetingTable), meetings);
    QCOMPARE(fx.count(m.memberMarkTable), meetings * kMembers);
    QCOMPARE(fx.count(m.friendMarkTable), meetings * kFriends);
    // The keys refuse a second row whoever writes it.
    QSqlQuery first = fx.db().exec(
        QString("SELECT %1, CdData, CdMembro, Cod FROM %2").arg(m.groupKey, m.memberMarkTable));
    QVERIFY(first.next());
    const int group = first.value(0).toInt(), meeting = first.value(1).toInt();
    const int member = first.value(2).toInt();
    first.finish();
    QVERIFY_THROWS_EXCEPTION(DbError, fx.memberMark(m, group, meeting, member, 0));
    QVERIFY_THROWS_EXCEPTION(DbError, fx.meeting(m, group, groupworker::roundMoments(0).first()));
}

void GroupRulesTest::rowsWrittenTwiceAreMergedKeepingTheMarkedOne() {
    QFETCH(bool, cells);
    const GroupModel& m = modelOfRow(cells);
    // A database from before the keys.
    for (const GroupModel* each : {&GroupModel::cells(), &GroupModel::classes()}) {
        for (const QString& index :
             {each->meetingTable + "_Momento", each->memberMarkTable + "_Pessoa",
              each->friendMarkTable + "_Pessoa"})
            fx.db().exec("DROP INDEX " + index);
    }
    const int g = fx.group(m, "Grupo");
    const int ana = fx.member("Ana"), bia = fx.member("Bia");
    const int amigo = fx.friendOf(m, g, "Amigo");
    const QDateTime at(QDate(2024, 3, 5), QTime(19, 30));
    const int d1 = fx.meeting(m, g, at);
    const int d2 = fx.meeting(m, g, at);  // the same meeting twice
    const int d3 = fx.meeting(m, g, at);
    const int other = fx.meeting(m, g, at.addDays(7));
    fx.memberMark(m, g, d1, ana, rollcall::kUnmarked);
    fx.memberMark(m, g, d1, bia, rollcall::kUnmarked);
    fx.memberMark(m, g, d2, ana, rollcall::kPresent);  // the marked one: d2 stays
    fx.memberMark(m, g, d2, bia, rollcall::kUnmarked);
    fx.memberMark(m, g, d3, bia, rollcall::kUnmarked);
    fx.friendMark(m, g, d1, amigo, rollcall::kUnmarked);
    fx.friendMark(m, g, d3, amigo, rollcall::kExcused);
    fx.memberMark(m, g, other, ana, rollcall::kUnmarked);  // written twice, none marked
    fx.memberMark(m, g, other, ana, rollcall::kUnmarked);

    {
        Transaction t(fx.db());
        step9::apply(fx.db());
        t.commit();
    }
    QCOMPARE(fx.count(m.meetingTable), 2);
    QCOMPARE(fx.count(m.meetingTable, "Cod = ?", {d2}), 1);
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {d2}), 2);
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ? AND CdMembro = ? AND CdChamada = ?",
                      {d2, ana, rollcall::kPresent}),
             1);
    QCOMPARE(fx.count(m.friendMarkTable, "CdData = ? AND CdChamada = ?", {d2, rollcall::kExcused}),
             1);
    QCOMPARE(fx.count(m.friendMarkTable), 1);
    QCOMPARE(fx.count(m.memberMarkTable, "CdData = ?", {other}), 1);
    QVERIFY_THROWS_EXCEPTION(DbError, fx.meeting(m, g, at));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String(groupworker::kFlag))
        return groupworker::run(args.mid(2));
    GroupRulesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "group_rules_test.moc"
