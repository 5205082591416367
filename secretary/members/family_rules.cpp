#include "members/family_rules.h"

#include "database/tab.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

namespace familyrules {

// Turns null, zero and negative numbers into -1, the single mark for no family. The 0 written by
// leaveFamily gives -1, while 57 stays 57. Callers test the result for its sign.
QVariant familyOf(const QVariant& cdFamilia) {
    if (cdFamilia.isNull() || cdFamilia.toLongLong() <= 0)
        return -1;
    return cdFamilia.toLongLong();
}

QString leaderName(Database& db, const QVariant& family) {
    // The family number can be looked up as a Registro because makeLeader founds the family under
    // the leader's own number.
    if (familyOf(family).toLongLong() < 0)
        return QString();
    return db.scalar(QStringLiteral("Select Nome From Membros Where Registro = ?"), {family})
        .toString();
}

// Member 57 gets CdFamilia 57 and the leader flag in one statement, so it does not lead without a
// family in between.
void makeLeader(Database& db, const QVariant& registro) {
    db.exec(QStringLiteral("Update Membros Set CdFamilia = ?, LiderFamilia = ? Where Registro = ?"),
            {registro, true, registro});
}

// Writes the number as given and leaves LiderFamilia alone. FamilyBook::joinFamily turns away -1
// before calling.
void joinFamily(Database& db, const QVariant& registro, const QVariant& family) {
    db.exec(QStringLiteral("Update Membros Set CdFamilia = ? Where Registro = ?"),
            {family, registro});
}

// Writes 0 rather than null. The list of members without family accepts both, so an active member
// shows up there again.
void leaveFamily(Database& db, const QVariant& registro) {
    db.exec(QStringLiteral("Update Membros Set LiderFamilia = ?, CdFamilia = ? Where Registro = ?"),
            {false, 0, registro});
}

void endLeadership(Database& db, const QVariant& family, const QVariant& leader) {
    // Releasing the members and deleting the relatives belong together, so the commit comes after
    // all the statements have gone through.
    Transaction t(db);
    // With 0 as the family, the update would run over every member whose CdFamilia is 0.
    if (familyOf(family).toLongLong() > 0) {
        db.exec(QStringLiteral("Update Membros Set LiderFamilia = ?, CdFamilia = ? "
                               "Where CdFamilia = ?"),
                {false, 0, family});
        db.exec(QStringLiteral("Delete From FamiliaExtra Where CdFamilia = ?"), {family});
    }
    // A leader whose own CdFamilia is empty is not reached by the update above, so it is released
    // by its Registro. For other leaders this writes the same values again.
    if (!leader.isNull())
        leaveFamily(db, leader);
    t.commit();
}

QString nothingToAddMessage() {
    return QStringLiteral("Não exite registro para inclusão!\nFaça novos cadastro de Membros!");
}
QString nothingToChangeMessage() {
    return QStringLiteral("Não exite registro para Alteração!");
}
QString nothingToRelateMessage() {
    return QStringLiteral("Não exite registro para alteração!");
}
QString noLeaderMessage() {
    return QStringLiteral("Não exite Lider Familiar, cadastre um para continuar!");
}
QString relativeNameMessage() {
    return QStringLiteral("Qual o nome?");
}
QString endLeadershipQuestion() {
    return QStringLiteral(
        "Membros Cadastrados nesta Família serão liberados para cadastro em outras familias!\n"
        "Os Outros Membros serão Removidos\n"
        "Tem Certeza Que deseja Continuar?");
}
QString leaveFamilyQuestion() {
    return QStringLiteral("Deseja realmente remover este membro desta família?");
}
QString leaderLeavesQuestion() {
    return QStringLiteral(
        "Esté o Lider da Família, se removê-lo, junto serão removidos os outros "
        "membros da família!\nDeseja continuar?");
}
QString updatedMessage() {
    return QStringLiteral("Registros Atualizados!");
}

}  // namespace familyrules

// ------------------------------------------------------------------ views

namespace {
const QString kRegistro = QStringLiteral("Registro");
}

FamilyBook::FamilyBook(TTab& tab, QObject* parent) : QObject(parent), tab_(tab) {
    // In the order of the kept folded name (and its index), not one folded
    // per row read.
    // Members whose CdFamilia was never written count as without family.
    withoutFamily_ =
        memberView(QStringLiteral("Where Ativo = ? and (CdFamilia Is Null or CdFamilia <= 0)"),
                   QStringLiteral("Order by NomeFold, Nome, Registro"));
    withoutFamily_->setParams({true});
    leaders_ = memberView(QStringLiteral("Where LiderFamilia = ?"),
                          QStringLiteral("Order by NomeFold, Nome, Registro"));
    leaders_->setParams({true});
    family_ = memberView(QStringLiteral("Where CdFamilia = ?"),
                         QStringLiteral("Order by CdFamilia, NomeFold, Nome, Registro"));
    family_->setParams({-1});

    relatives_ = new Dataset(tab.db(), this);
    relatives_->setTable(QStringLiteral("FamiliaExtra"));
    relatives_->setOrder(QStringLiteral("CdFamilia, Nome"));
    relatives_->setFilter(QStringLiteral("CdFamilia = ?"), {-1});
    relatives_->addLookup(QStringLiteral("Parentesco"), QStringLiteral("CdParentesco"),
                          tab.TbParentesco, QStringLiteral("Cod"), QStringLiteral("Nome"));
    relatives_->setCaption(QStringLiteral("DataNasc"), QStringLiteral("Data Nasc"));
    relatives_->afterInsert = [this](Dataset& row) {
        const QVariant family = selectedFamily();
        if (family.toLongLong() < 0) {
            row.cancel();
            throw RuleError(familyrules::noLeaderMessage());
        }
        row.setValue(QStringLiteral("CdFamilia"), family);
        row.setValue(QStringLiteral("EnviarMail"), false);
    };
    // The name is asked for in the family's own words.
    relatives_->setRequired(QStringLiteral("Nome"), false);
    relatives_->beforePost = [](Dataset& row) {
        if (row.text(QStringLiteral("Nome")).trimmed().isEmpty())
            throw RuleError(familyrules::relativeNameMessage(), QStringLiteral("Nome"));
    };
    relatives_->afterPost = [](Dataset& row) { row.refresh(); };

    // A relationship saved in the leaders' list shows in the family's; one
    // saved in the family's may concern the leader too.
    leaders_->afterPost = [this](Dataset&) { family_->refresh(); };
    family_->afterPost = [this](Dataset&) {
        reselect(leaders_->value(kRegistro), family_->value(kRegistro));
    };
    connect(leaders_, &Dataset::currentChanged, this, &FamilyBook::followLeader);
}

Dataset* FamilyBook::memberView(const QString& where, const QString& order) {
    auto* view = new Dataset(tab_.db(), this);
    view->sql().setLines({QStringLiteral("Select Registro, Nome, CdParentesco, CdFamilia, "
                                         "LiderFamilia, Fone, Celular"),
                          QStringLiteral("From Membros"), where, order});
    // The rows come from a query, so edits need to be told their table and key.
    view->setUpdateTable(QStringLiteral("Membros"), kRegistro);
    view->addLookup(QStringLiteral("Parentesco"), QStringLiteral("CdParentesco"), tab_.TbParentesco,
                    QStringLiteral("Cod"), QStringLiteral("Nome"));
    // These views change members, never add them: a relationship chosen in
    // an empty view has no member to go to.
    view->beforePost = [](Dataset& row) {
        if (row.state() == Dataset::State::Insert)
            throw RuleError(familyrules::nothingToRelateMessage());
    };
    return view;
}

Database& FamilyBook::db() const {
    return tab_.db();
}

void FamilyBook::open() {
    // Opening the leaders can change the current row. With the link off meanwhile, the family and
    // relatives are loaded by the one call at the end.
    following_ = false;
    withoutFamily_->open();
    leaders_->open();
    following_ = true;
    followLeader();
}

void FamilyBook::close() {
    for (Dataset* view : {withoutFamily_, leaders_, family_, relatives_}) {
        // Unsaved edits are dropped here, not posted.
        if (view->isEditing())
            view->cancel();
        view->close();
    }
}

// Gives -1 when the leaders' view is closed or empty, or when the leader has no family number.
QVariant FamilyBook::selectedFamily() const {
    if (!leaders_->isOpen() || leaders_->isEmpty())
        return -1;
    return familyrules::familyOf(leaders_->value(QStringLiteral("CdFamilia")));
}

bool FamilyBook::selectedMemberIsLeader() const {
    return family_->isOpen() && !family_->isEmpty() &&
           family_->asBool(QStringLiteral("LiderFamilia"));
}

void FamilyBook::followLeader() {
    if (!following_)
        return;
    const QVariant family = selectedFamily();
    // A view being edited is not reloaded, so unsaved input survives a change of leader. Each of
    // the two views is checked on its own.
    if (!family_->isEditing()) {
        family_->setParams({family});
        family_->open();
    }
    if (!relatives_->isEditing()) {
        relatives_->setFilter(QStringLiteral("CdFamilia = ?"), {family});
        relatives_->open();
    }
}

// Refreshing and locating can both move the current leader, so the link stays off until the right
// one is found. The member is located last, because followLeader must first load the family it
// belongs to. A null number skips that search.
void FamilyBook::reselect(const QVariant& leader, const QVariant& member) {
    following_ = false;
    leaders_->refresh();
    if (!leader.isNull())
        leaders_->locate(kRegistro, leader);
    following_ = true;
    followLeader();
    if (!member.isNull())
        family_->locate(kRegistro, member);
}

void FamilyBook::reloadAll() {
    // Read before the refreshes, which would lose the position in the family.
    const QVariant member = family_->isOpen() ? family_->value(kRegistro) : QVariant();
    withoutFamily_->refresh();
    reselect(leaders_->isOpen() ? leaders_->value(kRegistro) : QVariant(), member);
}

void FamilyBook::saveMemberRow(Dataset& view) {
    // A relationship chosen and not yet saved goes with the move.
    if (view.isEditing())
        view.post();
}

void FamilyBook::makeLeader() {
    if (withoutFamily_->isEmpty())
        throw RuleError(familyrules::nothingToAddMessage());
    saveMemberRow(*withoutFamily_);
    // Taken before the refresh, after which this member is no longer in the view and the current
    // row is another one.
    const QVariant registro = withoutFamily_->value(kRegistro);
    familyrules::makeLeader(db(), registro);
    withoutFamily_->refresh();
    // The new leader is also the first member of its family, so the same number finds it in both
    // lists.
    reselect(registro, registro);
}

void FamilyBook::joinFamily() {
    if (withoutFamily_->isEmpty())
        throw RuleError(familyrules::nothingToAddMessage());
    // Comes before the family check, so a chosen relationship is saved even when there is no
    // family to join.
    saveMemberRow(*withoutFamily_);
    const QVariant family = selectedFamily();
    if (family.toLongLong() < 0)
        return;
    const QVariant registro = withoutFamily_->value(kRegistro);
    familyrules::joinFamily(db(), registro, family);
    withoutFamily_->refresh();
    // Joining changes no leader's row, so the leaders' view is not reloaded and keeps its
    // position.
    family_->refresh();
    family_->locate(kRegistro, registro);
}

void FamilyBook::endLeadership() {
    if (leaders_->isEmpty())
        throw RuleError(familyrules::nothingToChangeMessage());
    // Cancelled rather than posted, as these rows may be about to be released or deleted. An edit
    // left open would also make followLeader skip its view and go on showing the old family.
    for (Dataset* view : {withoutFamily_, leaders_, family_, relatives_})
        if (view->isEditing())
            view->cancel();
    // For a leader without a valid family the first argument is -1, and just the leader's own row
    // is released.
    familyrules::endLeadership(db(), selectedFamily(), leaders_->value(kRegistro));
    withoutFamily_->refresh();
    reselect(QVariant(), QVariant());
}

// Releases the selected member alone, leader or not. selectedMemberIsLeader tells a caller when
// endLeadership is the move that frees the whole family.
void FamilyBook::leaveFamily() {
    if (family_->isEmpty())
        throw RuleError(familyrules::nothingToChangeMessage());
    saveMemberRow(*family_);
    familyrules::leaveFamily(db(), family_->value(kRegistro));
    withoutFamily_->refresh();
    // The leaders are reloaded because the released member may have been one. It has left the
    // family, so no member is searched for.
    reselect(leaders_->value(kRegistro), QVariant());
}
