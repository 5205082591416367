#include "members/member_register.h"

#include "database/step3_name_search.h"
#include "database/tab.h"
#include "members/dead_archive.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "register/register_rules.h"

namespace {

const QString kRegistro = QStringLiteral("Registro");

// Equal folded names fall back to Nome and then to Registro, so members of the same name keep a
// fixed order between two reads.
QString orderLine(MemberRegister::Order order, Engine engine) {
    return order == MemberRegister::Order::ByName
               ? QStringLiteral("Order by %1, Nome, Registro").arg(foldedMemberName(engine))
               : QStringLiteral("Order by Registro");
}

}  // namespace

MemberRegister::MemberRegister(TTab& tab, QObject* parent)
    : QObject(parent),
      tab_(tab),
      list_(new Dataset(tab.db(), this)),
      member_(new Dataset(tab.db(), this)) {
    list_->sql().setLines({QStringLiteral("Select Registro, Nome, Fone, Celular"),
                           QStringLiteral("From Membros"), QStringLiteral("Where Ativo = ?"),
                           orderLine(order_, tab_.db().engine())});
    list_->setParams({true});
    // The first screenful at once; the rest as the grid scrolls.
    list_->setReadOnDemand(true);
    connect(list_, &Dataset::currentChanged, this, &MemberRegister::loadCurrent);
    configureMember();
}

MemberRegister::~MemberRegister() = default;

Database& MemberRegister::db() const {
    return tab_.db();
}

void MemberRegister::configureMember() {
    member_->setTable(QStringLiteral("Membros"));
    // The filter is -1 until a member is loaded; loadMember uses the same value for "no member",
    // which gives an open but empty dataset.
    member_->setFilter(QStringLiteral("Registro = ?"), {-1});
    const QString cod = QStringLiteral("Cod");
    member_->addLookup(QStringLiteral("UF_Cid"), QStringLiteral("CdCidade"), tab_.TbCidade, cod,
                       QStringLiteral("UF"));
    member_->addLookup(QStringLiteral("UF_Nasc"), QStringLiteral("CdCidadeNasc"), tab_.TbCidade,
                       cod, QStringLiteral("UF"));
    member_->addLookup(QStringLiteral("Re_ligiao"), QStringLiteral("CdReligiaoAnterior"),
                       tab_.TbReligiao, cod, QStringLiteral("Nome"));
    // The data layer names these in its own message when they are missing.
    member_->setCaption(QStringLiteral("CdSexo"), QStringLiteral("Sexo"));
    member_->setCaption(QStringLiteral("CdSituEcl1"), QStringLiteral("Situação Principal"));
    // What every new row starts with, however it was started.
    member_->afterInsert = [](Dataset& row) {
        // A reused free record is edited, not inserted, so it does not pass here: startNew sets
        // CdSituEcl1 and Ativo itself, and CdCongreg and CdFuncEcl1 keep what the record had.
        row.setValue(QStringLiteral("CdCongreg"), 1);
        row.setValue(QStringLiteral("CdFuncEcl1"), 1);
        row.setValue(QStringLiteral("CdSituEcl1"), memberrules::kCurrentMember);
        row.setValue(QStringLiteral("Ativo"), true);
    };
}

QString MemberRegister::nameMissingMessage() {
    return QStringLiteral("Ops! Qual o nome membro?");
}

QString MemberRegister::nameTakenMessage() {
    return QStringLiteral("Este MEMBRO já está cadastrado!");
}

QString MemberRegister::archiveNotice() {
    return QStringLiteral("Este Membro será incluido no Arquivo Morto!");
}

// ------------------------------------------------------------------ view

void MemberRegister::open() {
    // The most recently registered member of the view, found by its number
    // rather than by reading the whole view twice.
    const QVariant newest = db().scalar(
        QStringLiteral("Select Max(Registro) From Membros Where Ativo = ?"), {!deadArchive_});
    // The order goes back to by name on each open, while deadArchive_ keeps its value. With no
    // member in the view Max gives null, and reopenList then skips the locate.
    order_ = Order::ByName;
    reopenList(newest);
}

void MemberRegister::close() {
    if (member_->isEditing())
        member_->cancel();
    reusingFree_ = false;
    list_->close();
    member_->close();
    // Null again, so the first member loaded after a new open counts as a change and is signalled.
    shown_ = QVariant();
}

bool MemberRegister::isOpen() const {
    return list_->isOpen();
}

// Reads the list again for order_ and deadArchive_ and tries to stay on keep. When keep is null or
// not in the view, the cursor is not placed on a particular member.
void MemberRegister::reopenList(const QVariant& keep) {
    list_->sql().setLine(2, QStringLiteral("Where Ativo = ?"));
    list_->sql().setLine(3, orderLine(order_, tab_.db().engine()));
    list_->setParams({!deadArchive_});
    // Opening and locating both move the cursor. The flag makes loadCurrent ignore those moves, so
    // the whole row is read once, below, and not for members passed on the way.
    loading_ = true;
    try {
        list_->open();
        if (!keep.isNull())
            list_->locate(kRegistro, keep);
    } catch (...) {
        // Left set after a failed open, the flag would stop loadCurrent from following the list
        // from then on.
        loading_ = false;
        throw;
    }
    loading_ = false;
    loadCurrent();
    emit viewReloaded();
}

void MemberRegister::setOrder(Order order) {
    if (isEditing())
        return;
    // registro() is read before the list is reopened, so the same member stays current in the new
    // order.
    order_ = order;
    reopenList(registro());
}

void MemberRegister::setShowDeadArchive(bool on) {
    if (isEditing() || (on == deadArchive_ && isOpen()))
        return;
    deadArchive_ = on;
    reopenList(QVariant());
}

int MemberRegister::count() const {
    return list_->isOpen() ? list_->recordCount() : 0;
}

QVariant MemberRegister::registro() const {
    // A record being reused is in edit state, so its number is returned even though the user sees
    // it as a new member.
    if (!member_->isOpen() || member_->state() == Dataset::State::Insert)
        return QVariant();
    return member_->value(kRegistro);
}

bool MemberRegister::isEditing() const {
    return member_->isEditing();
}

bool MemberRegister::isAdding() const {
    return member_->state() == Dataset::State::Insert || reusingFree_;
}

bool MemberRegister::goTo(const QVariant& wanted) {
    // While a member is edited the list must not move, since loadCurrent would not follow and the
    // two datasets would show different members.
    if (isEditing() || !list_->isOpen() || wanted.isNull())
        return false;
    return list_->locate(kRegistro, wanted);
}

void MemberRegister::loadCurrent() {
    if (loading_ || member_->isEditing())
        return;
    const QVariant wanted =
        list_->isOpen() && !list_->isEmpty() ? list_->value(kRegistro) : QVariant();
    loadMember(wanted);
}

void MemberRegister::loadMember(const QVariant& wanted) {
    member_->setFilter(QStringLiteral("Registro = ?"), {wanted.isNull() ? QVariant(-1) : wanted});
    member_->open();
    // Nullness is compared on its own so that "no member" is not taken for a number. Reading the
    // same member again gives no signal; a listener can rely on the new row being open when the
    // signal comes.
    const bool changed = shown_.isNull() != wanted.isNull() || shown_ != wanted;
    shown_ = wanted;
    if (changed)
        emit currentMemberChanged();
}

// ------------------------------------------------------------------ editing

bool MemberRegister::startNew(bool reuseFree) {
    if (isEditing())
        throw RuleError(QStringLiteral("Salve ou cancele as alterações do membro atual."));
    if (deadArchive_) {
        deadArchive_ = false;
        reopenList(QVariant());
    }
    // The lowest free number is taken first: with free records 12 and 40, the new member gets 12.
    const QVariant free =
        reuseFree ? db().scalar(QStringLiteral("Select Min(Registro) From Membros Where Ativo = ? "
                                               "and CdSituEcl1 = ?"),
                                {false, memberrules::kCurrentMember})
                  : QVariant();
    if (!free.isNull()) {
        // A free record has Ativo false and is not in the list of current members, so it is loaded
        // directly and the list cursor stays where it was.
        loadMember(free);
        member_->edit();
        for (const char* field : {"Nome", "CdSexo", "Fone", "Celular", "FoneComercial", "Email"})
            member_->setValue(QString::fromLatin1(field), QVariant());
        member_->setValue(QStringLiteral("CdSituEcl1"), memberrules::kCurrentMember);
        member_->setValue(QStringLiteral("Ativo"), true);
        reusingFree_ = true;
        // loadMember may have signalled already, but with the former values; this second signal
        // comes after the fields are emptied.
        emit currentMemberChanged();
        return true;
    }
    member_->append();
    shown_ = QVariant();
    emit currentMemberChanged();
    return false;
}

void MemberRegister::cancel() {
    if (member_->isEditing())
        member_->cancel();
    reusingFree_ = false;
    // -1 differs from null and from the number in the list, so currentMemberChanged is sent even
    // when the same member comes back.
    shown_ = QVariant(-1);  // whatever was shown, show the view's member again
    loadCurrent();
}

void MemberRegister::save(const MemberNoticeSink& tell) {
    Dataset& m = *member_;
    if (!m.isEditing())
        return;
    const QDate today = tab_.today();

    // A name of blanks counts as missing. The trimmed copy serves the checks; the field itself is
    // trimmed further down.
    const QString name = m.text(QStringLiteral("Nome")).trimmed();
    if (name.isEmpty())
        throw RuleError(nameMissingMessage(), QStringLiteral("Nome"));
    // The dead archive counts too: a removed member keeps its name.
    if (nameTaken(db(), QStringLiteral("Membros"), QStringLiteral("Nome"), name,
                  m.state() == Dataset::State::Insert ? QVariant() : m.value(kRegistro),
                  NameMatch::IgnoreCase, kRegistro))
        throw RuleError(nameTakenMessage(), QStringLiteral("Nome"));

    const QDate birth = m.value(QStringLiteral("DataNascimento")).toDate();
    const QDate wedding = m.value(QStringLiteral("DataCasamento")).toDate();
    // 1200 months are 100 years: on 10 May 2024 a birth before 10 May 1924 warns, that day itself
    // does not. The save goes on after the notice.
    if (birth.isValid() && birth < today.addMonths(-1200) && tell)
        tell({MemberNotice::Kind::Warning,
              QStringLiteral("Confira: Esta pessoa está com mais de 100 anos!?"),
              QStringLiteral("DataNascimento")});
    if (birth.isValid() && birth > today)
        throw RuleError(QStringLiteral("A Data de Nascimento não pode ser superior a de hoje!"),
                        QStringLiteral("DataNascimento"));
    if (wedding.isValid() && wedding > today)
        throw RuleError(QStringLiteral("A Data de Casamento não pode ser superior a de hoje!"),
                        QStringLiteral("DataCasamento"));
    if (wedding.isValid() && birth.isValid() && birth > wedding)
        throw RuleError(QStringLiteral("Data de Casamento menor que Data de Nascimento!"),
                        QStringLiteral("DataCasamento"));

    // Set before applyRemoval, so that whatever that call writes into the row stands.
    m.setValue(QStringLiteral("Ativo"), true);
    const bool toArchive = deadarchive::applyRemoval(m);

    // A birth on 5 March gives "03/05" and a wedding on 7 November "1107"; without a date the
    // column becomes null, which also clears an older key.
    const QString birthKey = memberrules::birthdayKey(birth);
    const QString weddingKey = memberrules::weddingKey(wedding);
    m.setValue(QStringLiteral("DiaAniv"), birthKey.isEmpty() ? QVariant() : QVariant(birthKey));
    m.setValue(QStringLiteral("DiaCasamento"),
               weddingKey.isEmpty() ? QVariant() : QVariant(weddingKey));
    m.setValue(QStringLiteral("Alteracao"), today);
    for (const char* field : {"Nome", "Fone", "Celular", "FoneComercial", "Email"})
        trimTextField(m, QString::fromLatin1(field));

    {
        // The claim and the row belong to one transaction, and the commit is reached only when
        // both went through.
        Transaction t(db());
        // Another workstation may have taken the same free record meanwhile:
        // then this member becomes a row of its own instead of overwriting.
        if (reusingFree_ && !claimFreeRecord())
            turnIntoNewRow();
        m.post();
        t.commit();
    }
    reusingFree_ = false;

    // Read after the post, as turnIntoNewRow may have changed the row, and before reopenList loads
    // member_ anew.
    const QVariant saved = m.value(kRegistro);
    shown_ = QVariant(-1);
    reopenList(saved);
    refreshShared();
    if (toArchive && !deadArchive_ && tell)
        tell({MemberNotice::Kind::Information, archiveNotice(), QString()});
}

// The condition repeats the one in startNew, so the update itself decides who gets the record: one
// row affected means it was still free, none means it was taken.
bool MemberRegister::claimFreeRecord() {
    return db().execAffected(
               QStringLiteral("Update Membros Set Ativo = ? Where Registro = ? and "
                              "Ativo = ? and CdSituEcl1 = ?"),
               {true, member_->value(kRegistro), false, memberrules::kCurrentMember}) == 1;
}

void MemberRegister::turnIntoNewRow() {
    Dataset& m = *member_;
    QList<QPair<QString, QVariant>> typed;
    for (int i = 0; i < m.fieldCount(); ++i) {
        // Lookup columns are skipped because they are not stored, and the automatic number because
        // the new row needs its own.
        const FieldInfo& f = m.fieldInfo(i);
        if (f.kind == FieldInfo::Kind::Data && f.type != ColType::AutoNumber)
            typed << qMakePair(f.name, m.value(i));
    }
    // The values are copied out before this, since cancel drops them. They go back in after
    // append, so they win over the defaults set by afterInsert.
    m.cancel();
    m.append();
    for (const auto& [field, value] : typed)
        m.setValue(field, value);
}

void MemberRegister::refreshShared() {
    // Other screens read the data module's member table.
    Dataset* shared = tab_.TbMembros;
    // The shared table is left alone while another screen edits it; a refresh would disturb that
    // edit.
    if (shared->isOpen() && !shared->isEditing())
        shared->refresh();
}
