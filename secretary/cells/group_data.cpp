#include "cells/group_data.h"

#include "cells/group_rules.h"

#include "data/database.h"
#include "data/db_error.h"

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kAtivo = QStringLiteral("Ativo");

}  // namespace

GroupData::GroupData(Database& db, const GroupModel& model, QObject* parent)
    : QObject(parent), db_(db), model_(model) {
    // The datasets are children of this object and go with it. An empty order leaves the dataset's
    // own default in place.
    auto make = [this](const QString& table, const QString& order) {
        auto* ds = new Dataset(db_, this);
        ds->setTable(table);
        if (!order.isEmpty())
            ds->setOrder(order);
        return ds;
    };
    groups_ = make(model_.groupTable, QStringLiteral("Nome"));
    members_ = make(model_.memberTable, QStringLiteral("Ordem"));
    friends_ = make(model_.friendTable, QStringLiteral("Nome"));
    meetings_ = make(model_.meetingTable, QStringLiteral("Data"));
    memberMarks_ = make(model_.memberMarkTable, kCod);
    friendMarks_ = make(model_.friendMarkTable, kCod);

    const QString membros = QStringLiteral("Membros");
    const QString registro = QStringLiteral("Registro");
    const QString nome = QStringLiteral("Nome");
    const QString cdMembro = QStringLiteral("CdMembro");
    members_->addKeyLookup(QStringLiteral("No_me"), cdMembro, membros, registro, nome, nome);
    memberMarks_->addKeyLookup(QStringLiteral("Mem_bro"), cdMembro, membros, registro, nome,
                               QStringLiteral("Membros"));
    // Both lists show their codes by the cells' names of the marks.
    markNames_ = make(QStringLiteral("CelulaChamada"), QString());
    const QString cdChamada = QStringLiteral("CdChamada");
    // Both roll-call lists look up their captions in the one markNames_ dataset, which is why
    // open() opens it before the others.
    memberMarks_->addLookup(QStringLiteral("Cha_mada"), cdChamada, markNames_, kCod, nome,
                            QStringLiteral("Chamada"));
    friendMarks_->addKeyLookup(QStringLiteral("Ami_go"), QStringLiteral("CdAmigo"),
                               model_.friendTable, kCod, nome, QStringLiteral("Amigos"));
    friendMarks_->addLookup(QStringLiteral("Cha_mada"), cdChamada, markNames_, kCod, nome,
                            QStringLiteral("Chamada"));
    meetings_->setDisplayFormat(QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy HH:mm"));
    if (model_.isCells())
        groups_->setDisplayFormat(kCod, QStringLiteral("0000"));

    installRules();
    // Without the comparison, a signal for the same group would cancel edits in the lists below
    // and jump back to the latest meeting.
    connect(groups_, &Dataset::currentChanged, this, [this] {
        if (group() != scopedGroup_)
            guarded([this] { scopeChildren(); });
    });
    connect(meetings_, &Dataset::currentChanged, this,
            [this] { guarded([this] { scopeMarks(); }); });
}

void GroupData::installRules() {
    groups_->afterInsert = [this](Dataset& g) {
        g.setValue(QStringLiteral("QtdMembro"), 7);
        g.setValue(QStringLiteral("DataCriacao"), today());
        g.setValue(kAtivo, true);
    };
    groups_->beforeDelete = [this](Dataset& g) {
        grouprules::checkGroupRemovable(db_, model_, g.value(kCod).toInt());
    };
    // A saved group is read again and stays current; its children follow it.
    connect(groups_, &Dataset::stateChanged, this, [this] {
        if (groups_->state() == Dataset::State::Browse && scopedGroup_ != group())
            guarded([this] { scopeChildren(); });
    });

    members_->afterInsert = [this](Dataset& p) {
        p.setValue(model_.groupKey, group());
        p.setValue(kAtivo, true);
        p.setValue(QStringLiteral("DataInclusao"), today());
        if (focusMember)
            focusMember();
    };
    members_->beforePost = [this](Dataset& p) {
        const int member = p.value(QStringLiteral("CdMembro")).toInt();
        if (p.text(QStringLiteral("Ordem")).trimmed().isEmpty()) {
            const QString name =
                db_.scalar(QStringLiteral("SELECT Nome FROM Membros WHERE Registro = ?"), {member})
                    .toString();
            p.setValue(QStringLiteral("Ordem"), grouprules::defaultOrder(name));
        }
        if (p.state() == Dataset::State::Insert)
            grouprules::checkNewParticipant(db_, model_, group(), member);
    };
    members_->beforeDelete = [this](Dataset& p) {
        grouprules::checkParticipantRemovable(db_, model_, group(),
                                              p.value(QStringLiteral("CdMembro")).toInt());
    };

    friends_->afterInsert = [this](Dataset& f) {
        f.setValue(model_.groupKey, group());
        f.setValue(kAtivo, true);
        f.setValue(QStringLiteral("EnviarMail"), false);
        f.setValue(QStringLiteral("DataEntrada"), today());
        if (focusFriend)
            focusFriend();
    };
    if (model_.numbersFriends) {
        friends_->beforePost = [this](Dataset& f) {
            if (f.state() == Dataset::State::Insert && f.isNull(kCod))
                f.setValue(kCod, grouprules::nextCode(db_, model_.friendTable));
        };
    }
    friends_->beforeDelete = [this](Dataset& f) {
        grouprules::checkFriendRemovable(db_, model_, f.value(kCod).toInt());
    };

    meetings_->afterInsert = [this](Dataset& d) {
        d.setValue(model_.groupKey, group());
        if (focusMeeting)
            focusMeeting();
    };
    // One meeting per group and moment (the table's key says so too).
    meetings_->beforePost = [this](Dataset& d) {
        const QVariant cod = d.value(kCod);
        grouprules::checkNewMeeting(db_, model_, group(), d.value(QStringLiteral("Data")),
                                    cod.isNull() ? 0 : cod.toInt());
    };
    // A meeting goes with its roll-call, in the deletion's transaction.
    meetings_->beforeDelete = [this](Dataset& d) {
        grouprules::removeMeetingMarks(db_, model_, d.value(kCod).toInt());
    };

    for (Dataset* marks : {memberMarks_, friendMarks_}) {
        marks->afterInsert = [this](Dataset& r) {
            r.setValue(model_.groupKey, group());
            r.setValue(QStringLiteral("CdData"), meeting());
        };
    }
}

void GroupData::guarded(const std::function<void()>& follow) {
    // Following a move must not throw through the signal that reported it: a
    // mark that cannot be saved is dropped and the reason told.
    try {
        follow();
    } catch (const RuleError& e) {
        // Cancelled before the reason is told; a mark left in editing would be posted again, and
        // fail again, at the next scopeMarks.
        dropPendingMarks();
        if (notice)
            notice(e.message());
    } catch (const DbError& e) {
        dropPendingMarks();
        if (notice)
            notice(e.text());
    }
}

void GroupData::dropPendingMarks() {
    for (Dataset* marks : {memberMarks_, friendMarks_}) {
        if (marks->isEditing())
            marks->cancel();
    }
}

// The explicit scopeChildren covers the case where opening the groups reports no change, such as
// an empty table.
void GroupData::open() {
    markNames_->open();
    groups_->open();
    scopeChildren();
}

// Closes the dependent lists before those they depend on and discards unsaved edits. The -1
// matches no result of group() for an empty list, which is 0, so the next open scopes afresh.
void GroupData::close() {
    for (Dataset* ds :
         {friendMarks_, memberMarks_, meetings_, friends_, members_, groups_, markNames_}) {
        if (ds->isEditing())
            ds->cancel();
        ds->close();
    }
    scopedGroup_ = -1;
}

int GroupData::group() const {
    if (!groups_->isOpen() || groups_->isEmpty())
        return 0;
    return groups_->value(kCod).toInt();
}

int GroupData::meeting() const {
    if (!meetings_->isOpen() || meetings_->isEmpty())
        return 0;
    return meetings_->value(kCod).toInt();
}

// Refuses to leave a group that is being edited. The move itself may already scope the lists with
// the old filters, so they are scoped again once both are back to active; a failed move leaves the
// filters alone.
bool GroupData::moveToGroup(int cod) {
    if (groups_->isEditing())
        return false;
    if (!groups_->locate(kCod, cod))
        return false;
    memberShow_ = Show::Active;
    friendShow_ = Show::Active;
    scopeChildren();
    return true;
}

void GroupData::setMemberShow(Show show) {
    memberShow_ = show;
    scopeChildren();
}

void GroupData::setFriendShow(Show show) {
    friendShow_ = show;
    scopeChildren();
}

// Adds the term and its value together, because placeholders and parameters are matched by
// position. For group 12, Active gives two placeholders with 12 and true, while All adds nothing
// and leaves 12 alone.
QString GroupData::showTerm(Show show, QVariantList& params) const {
    switch (show) {
        case Show::Active:
            params << true;
            return QStringLiteral(" and Ativo = ?");
        case Show::Inactive:
            params << false;
            return QStringLiteral(" and Ativo = ?");
        case Show::All:
            break;
    }
    return QString();
}

void GroupData::scopeChildren() {
    const int g = group();
    // Recorded before any list is reopened, so a group signal arriving meanwhile finds this group
    // already scoped.
    scopedGroup_ = g;
    const QString byGroup = model_.groupKey + QStringLiteral(" = ?");
    QVariantList memberParams{g};
    members_->setFilter(byGroup + showTerm(memberShow_, memberParams), memberParams);
    QVariantList friendParams{g};
    friends_->setFilter(byGroup + showTerm(friendShow_, friendParams), friendParams);
    meetings_->setFilter(byGroup, {g});
    for (Dataset* ds : {members_, friends_, meetings_}) {
        // Edits in these lists belong to the group being left and are dropped, whereas scopeMarks
        // saves a pending mark.
        if (ds->isEditing())
            ds->cancel();
        ds->open();
    }
    // The latest meeting is the one a leader marks.
    meetings_->last();
    // Needed even after last(), which has nowhere to move when there is one meeting or none.
    scopeMarks();
    emit groupChanged();
}

void GroupData::scopeMarks() {
    const int d = meeting();
    for (Dataset* marks : {memberMarks_, friendMarks_}) {
        // Posted before the filter changes, while the row still belongs to the list shown. A
        // refusal throws: guarded handles it after a move, a direct caller gets it.
        if (marks->isEditing())
            marks->post();
        marks->setFilter(QStringLiteral("CdData = ?"), {d});
        marks->open();
    }
}

// The capacity is looked at only when a notice handler is set, and the new row is started either
// way.
void GroupData::newMember() {
    const int capacity = groups_->value(QStringLiteral("QtdMembro")).toInt();
    if (notice && grouprules::capacityReached(members_->recordCount(), capacity))
        notice(model_.capacityText());
    members_->append();
}

void GroupData::postMember() {
    post(*members_);
}

void GroupData::post(Dataset& list) {
    if (!list.isEditing())
        return;
    try {
        list.post();
    } catch (const RuleError& e) {
        // A duplicate cannot be corrected in place, so its row is dropped; after other errors the
        // row stays open for editing. The error is passed on in both cases.
        if (&list == members_ && e.message() == grouprules::alreadyEnrolledText())
            members_->cancel();
        throw;
    }
    list.refresh();
    // A saved group may have a new code, so the lists below are scoped to it again.
    if (&list == groups_)
        scopeChildren();
}

QString GroupData::memberPhoto(const Dataset& list) const {
    // An empty list that is being edited holds a first row still being typed, and its member
    // already has a photo to show.
    if (!list.isOpen() || (list.isEmpty() && !list.isEditing()))
        return QString();
    return grouprules::memberPhoto(db_, list.value(QStringLiteral("CdMembro")));
}

QString GroupData::friendPhoto(const Dataset& marks) const {
    if (!marks.isOpen() || marks.isEmpty())
        return QString();
    return grouprules::friendPhoto(db_, model_, marks.value(QStringLiteral("CdAmigo")));
}

// A negative code means the key stands for no mark. The value is set but not posted here;
// scopeMarks saves it when the meeting changes.
bool GroupData::markFromKey(Dataset& marks, QChar key) {
    const int code = rollcall::codeForKey(key);
    if (code < 0 || !marks.isOpen() || marks.isEmpty())
        return false;
    marks.setValue(QStringLiteral("CdChamada"), code);
    return true;
}
