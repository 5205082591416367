// Families on each engine: leaders, members moving in and out, relatives,
// and the end of a leadership as one transaction.

#include "members_fixture.h"

#include "members/family_rules.h"
#include "members/member_family_view.h"
#include "members/member_register.h"

#include "data/db_error.h"

using namespace membertest;

// Qt Test calls init() before and cleanup() after each test slot, so each test adds the members it
// needs. Most tests change data through a FamilyBook and then check both its views and the stored
// columns.
class FamilyRulesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fx_.close(); }

    void leaderIsListedInItsOwnFamily();
    void joiningAndLeavingKeepTheRelationship();
    void joiningWithoutALeaderLeavesTheMemberAlone();
    void emptyViewsRefuse();
    void endingTheLeadershipReleasesEveryoneAndDeletesRelatives();
    void endingTheLeadershipIsWholeOrNothing();
    void relativesNeedALeaderAndAName();
    void relationshipSavedInOneViewShowsInTheOther();
    void memberRegisterShowsTheFamilyReadOnly();

private:
    // Reads the column straight from Membros, so a check does not depend on what a view has
    // loaded. The column name is pasted into the SQL and must be one the test itself writes.
    QVariant stored(int registro, const QString& name) {
        return fx_.scalar(QStringLiteral("SELECT %1 FROM Membros WHERE Registro = ?").arg(name),
                          {registro});
    }
    // Returns the message of the rule that stopped the action, or an empty string when it went
    // through. Only RuleError is caught; an exception of another type leaves the helper and fails
    // the test.
    QString refusal(const std::function<void()>& action) {
        try {
            action();
        } catch (const RuleError& e) {
            return e.message();
        }
        return QString();
    }

    MembersFixture fx_;
    int filho_ = 0;
};

// filho_ keeps the code of the relationship "Filho(a)", which the tests store in CdParentesco.
void FamilyRulesTest::init() {
    fx_.open();
    filho_ = fx_.add(QStringLiteral("Parentesco"), {{"Nome", "Filho(a)"}});
}

void FamilyRulesTest::leaderIsListedInItsOwnFamily() {
    const int jose = fx_.addMember(QStringLiteral("José"));
    fx_.addMember(QStringLiteral("Ana"));
    // Never given a family at all: still a member without family.
    fx_.addMember(QStringLiteral("Bruno"), {{"CdFamilia", QVariant()}});
    fx_.addMember(QStringLiteral("Removida"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    FamilyBook book(fx_.tab());
    book.open();
    // Three of the four members are listed, by name: a null CdFamilia counts as no family, while
    // the removed member stays out.
    QCOMPARE(column(book.withoutFamily(), QStringLiteral("Nome")),
             QStringList({"Ana", "Bruno", QString::fromUtf8("José")}));
    // makeLeader() works on the selected row, so José has to be located first; the list begins
    // with Ana.
    QVERIFY(book.withoutFamily().locate(QStringLiteral("Registro"), jose));
    book.makeLeader();

    QCOMPARE(column(book.withoutFamily(), QStringLiteral("Nome")), QStringList({"Ana", "Bruno"}));
    QCOMPARE(column(book.leaders(), QStringLiteral("Nome")),
             QStringList({QString::fromUtf8("José")}));
    QCOMPARE(column(book.family(), QStringLiteral("Nome")),
             QStringList({QString::fromUtf8("José")}));
    // A family has no number of its own: its code is the Registro of its leader, here that of
    // José.
    QCOMPARE(book.selectedFamily().toInt(), jose);
    QVERIFY(book.selectedMemberIsLeader());
    QCOMPARE(stored(jose, QStringLiteral("CdFamilia")).toInt(), jose);
    QVERIFY(stored(jose, QStringLiteral("LiderFamilia")).toBool());
}

void FamilyRulesTest::joiningAndLeavingKeepTheRelationship() {
    const int pai = fx_.addMember(QStringLiteral("Pai"), {{"LiderFamilia", true}});
    // This makes each member present so far the head of a family of its own. Filha is added
    // afterwards, or the update would overwrite her CdFamilia of 0.
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro"));
    const int filha = fx_.addMember(QStringLiteral("Filha"), {{"CdFamilia", 0}});
    FamilyBook book(fx_.tab());
    book.open();
    QVERIFY(book.withoutFamily().locate(QStringLiteral("Registro"), filha));
    // The relationship chosen before the move goes with it.
    book.withoutFamily().setValue(QStringLiteral("CdParentesco"), filho_);
    // The relationship set above was not posted by the test. That it is found in the family view
    // now, and in the table further down, shows that joining saves it.
    book.joinFamily();
    QCOMPARE(column(book.family(), QStringLiteral("Nome")), QStringList({"Filha", "Pai"}));
    // The names come in the same order as above: Filha has the relationship just set, and Pai, who
    // has none, gives an empty text.
    QCOMPARE(column(book.family(), QStringLiteral("Parentesco")),
             QStringList({"Filho(a)", QString()}));
    QCOMPARE(stored(filha, QStringLiteral("CdFamilia")).toInt(), pai);
    QVERIFY(book.withoutFamily().isEmpty());

    QVERIFY(book.family().locate(QStringLiteral("Registro"), filha));
    QVERIFY(!book.selectedMemberIsLeader());
    // Leaving sets CdFamilia back to 0 but keeps CdParentesco, so the member returns to the other
    // list with the relationship intact.
    book.leaveFamily();
    QCOMPARE(stored(filha, QStringLiteral("CdFamilia")).toInt(), 0);
    QCOMPARE(stored(filha, QStringLiteral("CdParentesco")).toInt(), filho_);
    QCOMPARE(column(book.withoutFamily(), QStringLiteral("Nome")), QStringList({"Filha"}));
    QCOMPARE(column(book.family(), QStringLiteral("Nome")), QStringList({"Pai"}));
}

void FamilyRulesTest::joiningWithoutALeaderLeavesTheMemberAlone() {
    const int ana = fx_.addMember(QStringLiteral("Ana"));
    FamilyBook book(fx_.tab());
    book.open();
    // There is a member to add but no family to receive it. The call returns without an exception,
    // which would fail the test here, and Ana stays where she was.
    book.joinFamily();
    QCOMPARE(stored(ana, QStringLiteral("CdFamilia")).toInt(), 0);
    QCOMPARE(book.withoutFamily().recordCount(), 1);
}

void FamilyRulesTest::emptyViewsRefuse() {
    FamilyBook book(fx_.tab());
    book.open();
    QCOMPARE(
        refusal([&] { book.makeLeader(); }),
        QString::fromUtf8("Não exite registro para inclusão!\nFaça novos cadastro de Membros!"));
    QCOMPARE(refusal([&] { book.joinFamily(); }),
             QStringLiteral("Não exite registro para inclusão!\nFaça novos cadastro de Membros!"));
    QCOMPARE(refusal([&] { book.endLeadership(); }),
             QString::fromUtf8("Não exite registro para Alteração!"));
}

void FamilyRulesTest::endingTheLeadershipReleasesEveryoneAndDeletesRelatives() {
    const int pai = fx_.addMember(QStringLiteral("Pai"), {{"LiderFamilia", true}});
    // Run while Pai is the only member, so that he alone points to himself. The members added
    // below carry their family code from the start.
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro"));
    const int mae = fx_.addMember(QStringLiteral("Mãe"), {{"CdFamilia", pai}});
    // A member of the family in the dead archive is released too.
    const int avo = fx_.addMember(QStringLiteral("Avó"),
                                  {{"CdFamilia", pai}, {"Ativo", false}, {"CdSituEcl1", 4}});
    const int outro = fx_.addMember(QStringLiteral("Outro Líder"), {{"LiderFamilia", true}});
    // Limited to one Registro: without the Where, Mãe and Avó would be moved out of the family of
    // Pai.
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro WHERE Registro = ?"),
                  {outro});
    fx_.add(QStringLiteral("FamiliaExtra"), {{"CdFamilia", pai}, {"Nome", "Tio"}});
    fx_.add(QStringLiteral("FamiliaExtra"), {{"CdFamilia", outro}, {"Nome", "Primo"}});
    FamilyBook book(fx_.tab());
    book.open();
    QVERIFY(book.leaders().locate(QStringLiteral("Registro"), pai));
    // Pai, Mãe and Avó: the family view counts the removed member too, unlike the list of members
    // without family.
    QCOMPARE(book.family().recordCount(), 3);
    QCOMPARE(column(book.relatives(), QStringLiteral("Nome")), QStringList({"Tio"}));
    book.endLeadership();

    for (int id : {pai, mae, avo}) {
        QCOMPARE(stored(id, QStringLiteral("CdFamilia")).toInt(), 0);
        QVERIFY(!stored(id, QStringLiteral("LiderFamilia")).toBool());
    }
    // The query has no Where, and the count that follows proves that the row it found is the only
    // one left: the relative of the other family.
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Nome FROM FamiliaExtra")).toString(),
             QStringLiteral("Primo"));
    QCOMPARE(fx_.count(QStringLiteral("FamiliaExtra")), 1);
    QCOMPARE(stored(outro, QStringLiteral("CdFamilia")).toInt(), outro);
    QCOMPARE(column(book.leaders(), QStringLiteral("Nome")),
             QStringList({QString::fromUtf8("Outro Líder")}));
    // Avó is released in the table as well, but being removed she does not appear among the
    // members without family.
    QCOMPARE(column(book.withoutFamily(), QStringLiteral("Nome")),
             QStringList({QString::fromUtf8("Mãe"), "Pai"}));
}

void FamilyRulesTest::endingTheLeadershipIsWholeOrNothing() {
    const int pai = fx_.addMember(QStringLiteral("Pai"), {{"LiderFamilia", true}});
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro"));
    const int filho = fx_.addMember(QStringLiteral("Filho"), {{"CdFamilia", pai}});
    fx_.add(QStringLiteral("FamiliaExtra"), {{"CdFamilia", pai}, {"Nome", "Tio"}});
    // The relatives cannot be deleted: the members' release must not stay.
    fx_.db().exec(QStringLiteral("ALTER TABLE FamiliaExtra RENAME TO FamiliaExtraFora"));
    // The rule is called directly, without a FamilyBook, so the database error arrives here as it
    // was thrown.
    QVERIFY_THROWS_EXCEPTION(DbError, familyrules::endLeadership(fx_.db(), pai, pai));
    // The table needs its old name back before the relatives can be counted below.
    fx_.db().exec(QStringLiteral("ALTER TABLE FamiliaExtraFora RENAME TO FamiliaExtra"));
    // Had the release of the members been kept, CdFamilia would be 0 here for both of them.
    for (int id : {pai, filho})
        QCOMPARE(stored(id, QStringLiteral("CdFamilia")).toInt(), pai);
    QVERIFY(stored(pai, QStringLiteral("LiderFamilia")).toBool());
    QCOMPARE(fx_.count(QStringLiteral("FamiliaExtra")), 1);
}

void FamilyRulesTest::relativesNeedALeaderAndAName() {
    FamilyBook book(fx_.tab());
    book.open();
    // Without a leader there is no family code to file a relative under, so the insert is refused
    // before the dataset starts editing.
    QCOMPARE(refusal([&] { book.relatives().insert(); }),
             QString::fromUtf8("Não exite Lider Familiar, cadastre um para continuar!"));
    QVERIFY(!book.relatives().isEditing());

    const int pai = fx_.addMember(QStringLiteral("Pai"), {{"LiderFamilia", true}});
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro"));
    // The leader was written straight to the table after the book was opened, so the views have to
    // be read again to find him.
    book.reloadAll();
    book.relatives().insert();
    // A refused post leaves the row in editing, so the same row can be given a name and posted
    // again below.
    QCOMPARE(refusal([&] { book.relatives().post(); }), QStringLiteral("Qual o nome?"));
    QVERIFY(book.relatives().isEditing());
    book.relatives().setValue(QStringLiteral("Nome"), QStringLiteral("Tia Rosa"));
    book.relatives().setValue(QStringLiteral("CdParentesco"), filho_);
    book.relatives().post();
    // The test never sets CdFamilia on the new row; it comes from the family selected in the book.
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdFamilia FROM FamiliaExtra")).toInt(), pai);
    QVERIFY(!fx_.scalar(QStringLiteral("SELECT EnviarMail FROM FamiliaExtra")).toBool());
    QCOMPARE(column(book.relatives(), QStringLiteral("Parentesco")), QStringList({"Filho(a)"}));
}

// Pai, as a leader, appears both in the list of leaders and in his own family. Posting the
// relationship in the first must refresh the second, since the test does not call reloadAll().
void FamilyRulesTest::relationshipSavedInOneViewShowsInTheOther() {
    const int pai = fx_.addMember(QStringLiteral("Pai"), {{"LiderFamilia", true}});
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro"));
    FamilyBook book(fx_.tab());
    book.open();
    book.leaders().setValue(QStringLiteral("CdParentesco"), filho_);
    book.leaders().post();
    QCOMPARE(column(book.family(), QStringLiteral("Parentesco")), QStringList({"Filho(a)"}));
    QCOMPARE(stored(pai, QStringLiteral("CdParentesco")).toInt(), filho_);
}

void FamilyRulesTest::memberRegisterShowsTheFamilyReadOnly() {
    const int pai = fx_.addMember(QStringLiteral("Pai"), {{"LiderFamilia", true}});
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro"));
    const int filha =
        fx_.addMember(QStringLiteral("Filha"), {{"CdFamilia", pai}, {"CdParentesco", filho_}});
    const int sozinho = fx_.addMember(QStringLiteral("Sozinho"), {{"CdFamilia", 0}});
    fx_.add(QStringLiteral("FamiliaExtra"), {{"CdFamilia", pai}, {"Nome", "Tio"}});
    MemberRegister reg(fx_.tab());
    reg.open();
    MemberFamilyView view(reg);
    view.open();
    // Moving the register is enough: the family view follows the current member and is opened only
    // once.
    QVERIFY(reg.goTo(filha));
    QCOMPARE(view.leaderName(), QStringLiteral("Pai"));
    QCOMPARE(column(view.members(), QStringLiteral("Nome")), QStringList({"Filha", "Pai"}));
    QCOMPARE(column(view.members(), QStringLiteral("Parentesco")),
             QStringList({"Filho(a)", QString()}));
    QCOMPARE(column(view.relatives(), QStringLiteral("Nome")), QStringList({"Tio"}));
    // With CdFamilia at 0 there is no leader to name, and the members and relatives of the
    // previous family must be gone from the view.
    QVERIFY(reg.goTo(sozinho));
    QVERIFY(view.leaderName().isEmpty());
    QCOMPARE(view.members().recordCount(), 0);
    QCOMPARE(view.relatives().recordCount(), 0);
}

// The class with Q_OBJECT lives in this source file, so the generated .moc has to be included
// after it.
QTEST_MAIN(FamilyRulesTest)
#include "family_rules_test.moc"
