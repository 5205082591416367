#pragma once

#include "cells/group_model.h"
#include "database/tab.h"

#include "data/database.h"
#include "data/testing/rows.h"
#include "data/testing/test_database.h"

#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>

// A fresh membership database for the group tests, with small builders for
// members, groups, people and meetings of either group model.
class GroupFixture {
public:
    Database& open() {
        tab_.reset();
        Database& db = testDb_.open();
        tab_ = std::make_unique<TTab>(db);
        return db;
    }
    void close() { tab_.reset(); }
    TTab& tab() { return *tab_; }
    // A second connection's settings (another workstation).
    ConnectionSettings settings() const { return testDb_.settings(); }
    Database& db() { return tab_->db(); }

    QVariant insert(const QString& table, const QVariantMap& values, const QString& key = "Cod") {
        return zvtest::insertRow(db(), table, values, key);
    }
    // The values set here win over the same names in more, so a member made this way is active
    // whatever the caller passes.
    int member(const QString& name, const QVariantMap& more = {}) {
        QVariantMap v = more;
        v.insert("Nome", name);
        v.insert("Ativo", true);
        v.insert("CdSexo", 1);
        v.insert("CdSituEcl1", 1);
        return insert("Membros", v, "Registro").toInt();
    }
    // Unlike member(), this lets the caller override the defaults: passing Ativo as false makes a
    // closed group. A class gets a first leader because saving one without it is refused by the
    // rules.
    int group(const GroupModel& m, const QString& name, const QVariantMap& more = {}) {
        QVariantMap v = more;
        v.insert("Nome", name);
        if (!v.contains("Ativo"))
            v.insert("Ativo", true);
        if (!m.isCells() && !v.contains("CdLider1"))
            v.insert("CdLider1", 1);
        return insert(m.groupTable, v).toInt();
    }
    int participant(const GroupModel& m, int group, int member, bool active = true) {
        return insert(
                   m.memberTable,
                   {{m.groupKey, group}, {"CdMembro", member}, {"Ativo", active}, {"Ordem", "x"}})
            .toInt();
    }
    int friendOf(const GroupModel& m, int group, const QString& name, bool active = true) {
        QVariantMap v{{m.groupKey, group}, {"Nome", name}, {"Ativo", active}};
        // Where friends are numbered by hand the code comes from next_, giving 100, 101 and so on,
        // and is returned directly instead of being taken from the insert.
        if (m.numbersFriends) {
            const int cod = next_++;
            v.insert("Cod", cod);
            insert(m.friendTable, v, QString());
            return cod;
        }
        return insert(m.friendTable, v).toInt();
    }
    int meeting(const GroupModel& m, int group, const QDateTime& at) {
        return insert(m.meetingTable, {{m.groupKey, group}, {"Data", at}}).toInt();
    }
    void memberMark(const GroupModel& m, int group, int meeting, int member, int code) {
        insert(
            m.memberMarkTable,
            {{m.groupKey, group}, {"CdData", meeting}, {"CdMembro", member}, {"CdChamada", code}});
    }
    void friendMark(const GroupModel& m, int group, int meeting, int friendCod, int code) {
        insert(m.friendMarkTable, {{m.groupKey, group},
                                   {"CdData", meeting},
                                   {"CdAmigo", friendCod},
                                   {"CdChamada", code}});
    }
    // The condition is pasted into the SQL as it stands; its values belong in params, one for each
    // question mark.
    int count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                        (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                    params)
            .toInt();
    }

private:
    // Declared before tab_, so it is destroyed after it.
    TestDatabase testDb_;
    std::unique_ptr<TTab> tab_;
    // open() does not reset this, so the codes keep rising from one test to the next.
    int next_ = 100;
};

// Test functions that run over both declarations take the model from this
// column of their _data() table.
inline void addModelRows() {
    // The column name must match the variable that the tests name in QFETCH.
    QTest::addColumn<bool>("cells");
    QTest::newRow("células") << true;
    QTest::newRow("classes") << false;
}

inline const GroupModel& modelOfRow(bool cells) {
    return cells ? GroupModel::cells() : GroupModel::classes();
}
