#pragma once

#include "cells/group_model.h"
#include "data/dataset.h"

#include <QDate>
#include <QObject>

#include <functional>

class Database;

// The tables of one group model as a screen binds them, with the rules
// that run on every change: the defaults of new rows, the duplicate and
// removal checks, and the scoping of every list to the current group and
// meeting.
//
// The lists follow the current group: participants and friends by their
// filter (active, inactive, all), meetings in date order, the roll-call rows
// of the current meeting. A group not yet saved shows nothing below it.
class GroupData : public QObject {
    Q_OBJECT
public:
    enum class Show { Active, Inactive, All };

    GroupData(Database& db, const GroupModel& model, QObject* parent = nullptr);

    Database& db() const { return db_; }
    const GroupModel& model() const { return model_; }

    Dataset& groups() { return *groups_; }
    Dataset& members() { return *members_; }
    Dataset& friends() { return *friends_; }
    Dataset& meetings() { return *meetings_; }
    Dataset& memberMarks() { return *memberMarks_; }
    Dataset& friendMarks() { return *friendMarks_; }

    // Opens the group list (name order) and its children.
    void open();
    void close();

    // The current group's code; 0 when none or not saved yet.
    int group() const;
    int meeting() const;
    // Moves to a group and shows its rows (active participants and friends,
    // its meetings, the roll-call of its latest meeting).
    bool moveToGroup(int cod);

    void setMemberShow(Show show);
    void setFriendShow(Show show);
    Show memberShow() const { return memberShow_; }
    Show friendShow() const { return friendShow_; }
    // Scopes every child list to the current group again.
    void scopeChildren();
    void scopeMarks();

    // Starts a new participant (warning through `notice` when the group is
    // full: the insertion goes on).
    void newMember();
    // Saves the participant being typed; a member already in the group is
    // refused with "Membro já cadastrado!" and the new row is dropped.
    void postMember();
    // Saves the row being typed in one of the lists and reads the list again
    // in its order, staying on the row (participants as postMember()).
    void post(Dataset& list);

    // The photo of the current row's member (participants, roll-call rows)
    // or friend (the friends' roll-call rows): a file path, "" when none.
    QString memberPhoto(const Dataset& list) const;
    QString friendPhoto(const Dataset& marks) const;

    // Sets the roll-call code of the current row of a roll-call list from a
    // key (P, F, J); false for any other key.
    static bool markFromKey(Dataset& marks, QChar key);

    // Today's date; tests put a fixed day here.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // A warning that does not stop the action (the group's capacity).
    std::function<void(const QString&)> notice;
    // Where the focus goes when a row of each list starts.
    std::function<void()> focusMember;
    std::function<void()> focusFriend;
    std::function<void()> focusMeeting;

signals:
    // The current group changed (another group, saved, or reopened).
    void groupChanged();

private:
    void installRules();
    void guarded(const std::function<void()>& follow);
    void dropPendingMarks();
    QString showTerm(Show show, QVariantList& params) const;

    Database& db_;
    GroupModel model_;
    Dataset* groups_;
    Dataset* members_;
    Dataset* friends_;
    Dataset* meetings_;
    Dataset* memberMarks_;
    Dataset* friendMarks_;
    Dataset* markNames_;
    Show memberShow_ = Show::Active;
    Show friendShow_ = Show::Active;
    int scopedGroup_ = -1;
};
