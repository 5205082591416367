/*
 * Keeps two datasets in step with the member shown in the register: the members of the family and
 * its FamiliaExtra relatives. A change of member runs follow(), which works out the family and its
 * leader, puts the family into both queries and announces familyChanged. Both datasets are opened
 * and closed together, so isOpen() needs to ask only one.
 */
#include "members/member_family_view.h"

#include "database/tab.h"
#include "members/family_rules.h"
#include "members/member_register.h"

#include "data/database.h"
#include "data/dataset.h"

MemberFamilyView::MemberFamilyView(MemberRegister& members, QObject* parent)
    : QObject(parent),
      register_(members),
      members_(new Dataset(members.db(), this)),
      relatives_(new Dataset(members.db(), this)) {
    Dataset* parentesco = members.tab().TbParentesco;
    members_->sql().setLines({QStringLiteral("Select Registro, Nome, CdParentesco, Foto"),
                              QStringLiteral("From Membros"), QStringLiteral("Where CdFamilia = ?"),
                              QStringLiteral("Order by zv_fold(Nome), Nome")});
    members_->addLookup(QStringLiteral("Parentesco"), QStringLiteral("CdParentesco"), parentesco,
                        QStringLiteral("Cod"), QStringLiteral("Nome"));
    relatives_->setTable(QStringLiteral("FamiliaExtra"));
    relatives_->setOrder(QStringLiteral("Nome"));
    relatives_->addLookup(QStringLiteral("Parentesco"), QStringLiteral("CdParentesco"), parentesco,
                          QStringLiteral("Cod"), QStringLiteral("Nome"));
    relatives_->setCaption(QStringLiteral("DataNasc"), QStringLiteral("Data Nasc"));
    connect(&members, &MemberRegister::currentMemberChanged, this, &MemberFamilyView::follow);
    // Called once by hand so that the query has a value for its "?" before the first open(), even
    // if no signal arrives until then.
    follow();
}

void MemberFamilyView::open() {
    members_->open();
    relatives_->open();
}

void MemberFamilyView::close() {
    members_->close();
    relatives_->close();
}

bool MemberFamilyView::isOpen() const {
    return members_->isOpen();
}

void MemberFamilyView::follow() {
    const Dataset& member = register_.member();
    const QVariant cd =
        register_.registro().isNull() ? QVariant() : member.value(QStringLiteral("CdFamilia"));
    family_ = familyrules::familyOf(cd);
    // Needs the family_ computed just above, so these two lines must keep their order.
    leader_ = familyrules::leaderName(register_.db(), family_);
    members_->setParams({family_});
    relatives_->setFilter(QStringLiteral("CdFamilia = ?"), {family_});
    // While closed, the new values only wait for the next open(). familyChanged is emitted either
    // way, because family_ and leader_ have been worked out again.
    if (members_->isOpen()) {
        members_->open();
        relatives_->open();
    }
    emit familyChanged();
}
