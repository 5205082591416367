#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class Database;
class Dataset;
class TTab;

// Families: there is no family table. A family is known by its leader's
// member number: the leader has LiderFamilia set and CdFamilia equal to its
// own Registro (so it is listed among its family's members), each member of
// the family has CdFamilia equal to that number, and the relatives who are
// not members are FamiliaExtra rows with that CdFamilia. 0, a negative
// number or nothing means "no family".
namespace familyrules {

// The family a CdFamilia value names: that number, or -1 for none.
QVariant familyOf(const QVariant& cdFamilia);
// The name of the family's leader; empty for none.
QString leaderName(Database& db, const QVariant& family);

// The member leads a family of its own.
void makeLeader(Database& db, const QVariant& registro);
// The member joins the family; its relationship to the leader stays.
void joinFamily(Database& db, const QVariant& registro, const QVariant& family);
// The member leaves its family (and any leadership); its relationship stays.
void leaveFamily(Database& db, const QVariant& registro);
// The leader leaves the leadership: every member of the family, the leader
// included, is released, and the family's relatives are deleted. One
// transaction: it happens whole or not at all. `leader` is the leader's own
// Registro, released even when its CdFamilia went astray.
void endLeadership(Database& db, const QVariant& family, const QVariant& leader = QVariant());

QString nothingToAddMessage();     // "Não exite registro para inclusão!" and a second line
QString nothingToChangeMessage();  // "Não exite registro para Alteração!"
QString nothingToRelateMessage();  // "Não exite registro para alteração!"
QString noLeaderMessage();         // a relative needs a family
QString relativeNameMessage();     // "Qual o nome?"
QString endLeadershipQuestion();   // three lines
QString leaveFamilyQuestion();     // a member of the family
QString leaderLeavesQuestion();    // the leader: two lines
QString updatedMessage();          // "Registros Atualizados!"

}  // namespace familyrules

// The four views of "Familias" and what its buttons do to them:
//   1. members without a family (current members only), by name;
//   2. the family leaders, by name;
//   3. the members of the selected leader's family, the leader included;
//   4. the relatives of that family who are not members.
// Views 3 and 4 follow the leader selected in view 2. Each member row's
// relationship (CdParentesco) is edited in its view and saved with it.
class FamilyBook : public QObject {
    Q_OBJECT
public:
    explicit FamilyBook(TTab& tab, QObject* parent = nullptr);

    Database& db() const;
    Dataset& withoutFamily() const { return *withoutFamily_; }
    Dataset& leaders() const { return *leaders_; }
    Dataset& family() const { return *family_; }
    Dataset& relatives() const { return *relatives_; }

    void open();
    void close();
    // All four views read again, keeping the selections where they still are.
    void reloadAll();
    // The family of the selected leader; -1 when none is selected.
    QVariant selectedFamily() const;
    bool selectedMemberIsLeader() const;

    // "Incluir Lider": the member selected in view 1 leads a family of its
    // own and becomes the selected leader. Refuses when view 1 is empty.
    void makeLeader();
    // "Incluir na Família": the member selected in view 1 joins the selected
    // leader's family; without a leader it stays without family. Refuses
    // when view 1 is empty.
    void joinFamily();
    // "Sair da Liderança" once confirmed: the selected leader's family is
    // released and its relatives deleted. Refuses when view 2 is empty.
    void endLeadership();
    // "Sair da Família" once confirmed, for a member of view 3 who is not
    // the leader.
    void leaveFamily();

private:
    Dataset* memberView(const QString& where, const QString& order);
    void followLeader();
    void saveMemberRow(Dataset& view);
    void reselect(const QVariant& leader, const QVariant& member);

    TTab& tab_;
    Dataset* withoutFamily_;
    Dataset* leaders_;
    Dataset* family_;
    Dataset* relatives_;
    bool following_ = true;
};
