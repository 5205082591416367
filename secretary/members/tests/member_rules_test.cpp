// The member register's data: the view and the member shown, the checks of
// "Salvar" in their order, free records, the dead archive, ministries,
// social networks and the member search, on each engine.

#include "members_fixture.h"

#include "members/member_ministries.h"
#include "members/member_networks.h"
#include "members/member_register.h"
#include "members/member_rules.h"
#include "members/member_search.h"

#include "data/db_error.h"

#include <QUrl>

using namespace memberrules;

namespace {

// Fixed current day for the date rules: init() hands it to the register as today, so a future date
// means 16 June 2024 or later whatever the machine's clock says. Being a constant, it can also be
// used in the _data functions, which need no open database.
const QDate kToday(2024, 6, 15);

// Runs a save and turns its outcome into one string: empty when the save went through, otherwise
// the message, " @" and the field at fault. A single comparison then checks both the wording and
// the field. Only RuleError is translated; another exception escapes and fails the test.
QString refusalOf(MemberRegister& reg, QList<MemberNotice>* notices = nullptr) {
    try {
        // Notices come through this callback and do not stop the save. The pointer is captured by
        // value, and when it is null the notices are dropped, so a caller that expects one must
        // pass a list.
        reg.save([notices](const MemberNotice& n) {
            if (notices)
                notices->append(n);
        });
    } catch (const RuleError& e) {
        return e.message() + QStringLiteral(" @") + e.field();
    }
    return QString();
}

}  // namespace

// Data tests that run without a screen. Qt Test calls init() and cleanup() around each test and
// each data row, so a test starts from a newly opened fixture and must add the members it needs
// itself.
class MemberRulesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Runs even after a failed QCOMPARE, which only returns from the test function, so the next
    // init() does not find the fixture still open.
    void cleanup() { fx_.close(); }

    void ageText_data();
    void ageText();
    void futureDatesOnLeavingAField_data();
    void futureDatesOnLeavingAField();

    void opensOnTheNewestMemberInNameOrder();
    void orderAndDeadArchiveViews();
    void saveRefusals_data();
    void saveRefusals();
    void dataLayerNamesTheMissingRequiredField();
    void oldBirthDateWarnsAndSaves();
    void saveWritesDayKeysAndTrims();
    void ownUnchangedNameIsAccepted();
    void newMemberGetsTheDefaults();

    void freeRecordIsReused();
    void freeRecordTakenElsewhereBecomesANewRow();

    void removalAsksForDateThenReason();
    void removedMemberGoesToTheArchiveAndBack();

    void ministriesFollowTheirEndDate();
    void ministryOfAnUnsavedMemberIsRefused();
    void socialNetworkPages_data();
    void socialNetworkPages();
    void socialNetworksBelongToTheMember();

    void searchFindsTextsAsTyped_data();
    void searchFindsTextsAsTyped();
    void searchRefusesAnUnknownColumn();

private:
    // Starts a new member with the least a save accepts, a name and a sex. The register must be
    // open, and nothing is written until save(). The name is passed on as it stands, blanks
    // included, because some rows test the trimming.
    void typeNewMember(MemberRegister& reg, const QString& name) {
        reg.startNew();
        reg.member().setValue(QStringLiteral("Nome"), name);
        reg.member().setValue(QStringLiteral("CdSexo"), 1);
    }
    // Reads one column straight from the table, so a check sees what was written and not what the
    // register's dataset holds. The column name is pasted into the SQL because names cannot be
    // bound; pass only fixed literals. This method hides the namespace function of the same name,
    // hence the qualified membertest::column elsewhere in the class.
    QVariant column(int registro, const QString& name) {
        return fx_.scalar(QStringLiteral("SELECT %1 FROM Membros WHERE Registro = ?").arg(name),
                          {registro});
    }

    MembersFixture fx_;
};

// Replaces the clock the register asks for today's date. It has to happen before a test saves
// anything, since save() judges dates and stamps the record with it.
void MemberRulesTest::init() {
    fx_.open();
    fx_.tab().today = [] { return kToday; };
}

// ------------------------------------------------------------------ texts

void MemberRulesTest::ageText_data() {
    // Expected texts are compared character by character, including the blank before the comma
    // that precedes the days. Parts that are zero are left out, and one of a kind takes the
    // singular.
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    // 33 years are complete on 15 March 2013 and nine months on 15 December, with no days over, so
    // the text ends at the months.
    QTest::newRow("years and months")
        << QDate(1980, 3, 15) << QDate(2013, 12, 15) << "33 Anos, 9 Meses";
    // On the 10th the ninth month is not complete, so it counts 8 months, and the days are 10 - 15
    // + 31 = 26.
    QTest::newRow("day not yet come") << QDate(1980, 3, 15) << QDate(2013, 12, 10)
                                      << QString::fromUtf8("33 Anos, 8 Meses , 26 Dias");
    // One day short of the 33rd birthday: still 32 years and 11 months, with 14 - 15 + 31 = 30
    // days.
    QTest::newRow("eve of the birthday")
        << QDate(1980, 3, 15) << QDate(2013, 3, 14) << "32 Anos, 11 Meses , 30 Dias";
    // With neither years nor months the text starts directly at the days, without a blank or comma
    // in front: 5 - 1 = 4.
    QTest::newRow("days only") << QDate(2013, 3, 1) << QDate(2013, 3, 5) << "4 Dias";
    QTest::newRow("one year") << QDate(2012, 12, 15) << QDate(2013, 12, 15) << "1 Ano";
    // Without years the blank that would follow them stays at the front. One month is complete on
    // 10 February, and the days are 5 - 10 + 31 = 26.
    QTest::newRow("months and days keep a leading blank")
        << QDate(2013, 1, 10) << QDate(2013, 3, 5) << QString::fromUtf8(" 1 Mês , 26 Dias");
    QTest::newRow("one day") << QDate(2013, 3, 4) << QDate(2013, 3, 5) << "1 Dia";
    // A zero age gives an empty text, the same as no birth date two rows below, while a birth date
    // still to come gives "0". Code that reads the text cannot tell the first two apart.
    QTest::newRow("born today") << QDate(2013, 3, 5) << QDate(2013, 3, 5) << "";
    QTest::newRow("born tomorrow") << QDate(2013, 3, 6) << QDate(2013, 3, 5) << "0";
    QTest::newRow("no birth date") << QDate() << QDate(2013, 3, 5) << "";
}

void MemberRulesTest::ageText() {
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    // The qualification is needed: inside the class the plain name means the test method, which
    // hides the function in the namespace.
    QCOMPARE(memberrules::ageText(birth, today), text);
}

// Fields are given by column name, and the message names the date as the user knows it: DataBatEsp
// is the conversion date and DataExclusao the removal date. The wedding date has no row here; its
// check appears among the save refusals.
void MemberRulesTest::futureDatesOnLeavingAField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("birth") << "DataNascimento"
                           << QString::fromUtf8(
                                  "A Data de Nascimento não pode ser superior a de hoje!");
    QTest::newRow("baptism") << "DataBatismo"
                             << QString::fromUtf8(
                                    "A Data de Batismo não pode ser superior a de hoje!");
    QTest::newRow("conversion") << "DataBatEsp"
                                << QString::fromUtf8(
                                       "A Data de Conversão não pode ser superior a de hoje!");
    QTest::newRow("removal") << "DataExclusao"
                             << QString::fromUtf8(
                                    "A Data de Remoção não pode ser superior a de hoje!");
}

void MemberRulesTest::futureDatesOnLeavingAField() {
    QFETCH(QString, field);
    QFETCH(QString, message);
    // The three calls fix the limits: tomorrow is refused, today itself is accepted, and an empty
    // date gives no message because there is nothing to judge.
    QCOMPARE(futureDateMessage(field, kToday.addDays(1), kToday), message);
    QCOMPARE(futureDateMessage(field, kToday, kToday), QString());
    QCOMPARE(futureDateMessage(field, QDate(), kToday), QString());
}

// ------------------------------------------------------------------ view

void MemberRulesTest::opensOnTheNewestMemberInNameOrder() {
    // Names are added out of order, with an accent and a lower-case initial. A plain comparison of
    // character codes would put "bruno" after "Carlos" and "Álvaro" last, so the expected list
    // holds only if the sorting ignores case and accents.
    fx_.addMember(QStringLiteral("Carlos"));
    fx_.addMember(QStringLiteral("Álvaro"));
    const int bruno = fx_.addMember(QStringLiteral("bruno"));
    // Added last, so it has the newest number of all, but it is inactive with situation 4. It must
    // neither appear in the list nor be the member the register opens on.
    fx_.addMember(QStringLiteral("Zeca"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    MemberRegister reg(fx_.tab());
    reg.open();
    QCOMPARE(membertest::column(reg.list(), QStringLiteral("Nome")),
             QStringList({QString::fromUtf8("Álvaro"), "bruno", "Carlos"}));
    // The newest active member stands in the middle of the name order, so opening on the first or
    // last row of the list would not pass.
    QCOMPARE(reg.registro().toInt(), bruno);
    QCOMPARE(reg.member().text(QStringLiteral("Nome")), QStringLiteral("bruno"));
    QCOMPARE(reg.count(), 3);
}

void MemberRulesTest::orderAndDeadArchiveViews() {
    // Carlos comes before Ana by number and after her by name, so the two orders give different
    // lists.
    const int carlos = fx_.addMember(QStringLiteral("Carlos"));
    fx_.addMember(QStringLiteral("Ana"));
    const int removed =
        fx_.addMember(QStringLiteral("Removido"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    MemberRegister reg(fx_.tab());
    reg.open();
    // The register opens on Ana, the newest active member. Moving to Carlos first lets the next
    // checks show that changing the order does not jump back to the newest.
    QVERIFY(reg.goTo(carlos));
    reg.setOrder(MemberRegister::Order::ByNumber);
    QCOMPARE(membertest::column(reg.list(), QStringLiteral("Nome")),
             QStringList({"Carlos", "Ana"}));
    QCOMPARE(reg.registro().toInt(), carlos);  // the member stays current
    // A member outside the current view cannot be reached: goTo() returns false and leaves the
    // position where it was.
    QVERIFY(!reg.goTo(removed));
    QCOMPARE(reg.registro().toInt(), carlos);

    // The two views exclude each other. The archive holds just the removed member, so it also
    // becomes the current one; switching back gives the two active members again.
    reg.setShowDeadArchive(true);
    QCOMPARE(reg.count(), 1);
    QCOMPARE(reg.registro().toInt(), removed);
    reg.setShowDeadArchive(false);
    QCOMPARE(reg.count(), 2);
}

// ------------------------------------------------------------------ save

void MemberRulesTest::saveRefusals_data() {
    // An invalid date in a row means the field is left untouched. Each row breaks a single rule,
    // so the refusal does not depend on which check runs first.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("wedding");
    QTest::addColumn<QString>("refusal");
    const QDate none;
    // Blanks alone count as no name, so the emptiness check must look at the trimmed text.
    QTest::newRow("no name") << "   " << none << none
                             << QString::fromUtf8("Ops! Qual o nome membro? @Nome");
    QTest::newRow("name of a member") << "Maria Silva" << none << none
                                      << QString::fromUtf8("Este MEMBRO já está cadastrado! @Nome");
    // Matches the stored "Maria Silva" once the outer blanks, the capitals and the accent are
    // disregarded.
    QTest::newRow("same name in other letters")
        << " MARIA SÍLVA " << none << none
        << QString::fromUtf8("Este MEMBRO já está cadastrado! @Nome");
    // The duplicate check covers the whole table and not just the active view, so a removed person
    // must be restored, not typed in a second time.
    QTest::newRow("name of the dead archive")
        << "Antigo Membro" << none << none
        << QString::fromUtf8("Este MEMBRO já está cadastrado! @Nome");
    QTest::newRow("born tomorrow")
        << "Novo" << kToday.addDays(1) << none
        << QString::fromUtf8(
               "A Data de Nascimento não pode ser superior a de hoje! @DataNascimento");
    QTest::newRow("wedding tomorrow")
        << "Novo" << none << kToday.addDays(1)
        << QString::fromUtf8("A Data de Casamento não pode ser superior a de hoje! @DataCasamento");
    // Both dates lie in the past, so neither future-date check fires and only the comparison
    // between the two can refuse.
    QTest::newRow("wedding before birth")
        << "Novo" << QDate(1990, 5, 1) << QDate(1989, 5, 1)
        << QString::fromUtf8("Data de Casamento menor que Data de Nascimento! @DataCasamento");
}

void MemberRulesTest::saveRefusals() {
    QFETCH(QString, name);
    QFETCH(QDate, birth);
    QFETCH(QDate, wedding);
    QFETCH(QString, refusal);
    // One active member and one in the archive, for the rows on names already taken. They also
    // account for the count of 2 at the end.
    fx_.addMember(QStringLiteral("Maria Silva"));
    fx_.addMember(QStringLiteral("Antigo Membro"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    MemberRegister reg(fx_.tab());
    reg.open();
    typeNewMember(reg, name);
    if (birth.isValid())
        reg.member().setValue(QStringLiteral("DataNascimento"), birth);
    if (wedding.isValid())
        reg.member().setValue(QStringLiteral("DataCasamento"), wedding);
    QCOMPARE(refusalOf(reg), refusal);
    // Nothing written, the member still being typed with what it holds.
    QVERIFY(reg.isEditing());
    // Compares with the name exactly as typed, blanks included: a refused save must not leave a
    // trimmed name in the field.
    QCOMPARE(reg.member().text(QStringLiteral("Nome")), name);
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 2);
}

// Sets the name alone instead of using typeNewMember(), which would fill in the sex. The refusal
// comes as a RuleError like the register's own, so refusalOf() handles both; the message shows the
// caption 'Sexo' while the field reported is the column CdSexo.
void MemberRulesTest::dataLayerNamesTheMissingRequiredField() {
    MemberRegister reg(fx_.tab());
    reg.open();
    reg.startNew();
    reg.member().setValue(QStringLiteral("Nome"), QStringLiteral("Sem Sexo"));
    QCOMPARE(refusalOf(reg), QString::fromUtf8("O campo 'Sexo' deve ser preenchido. @CdSexo"));
    QVERIFY(reg.isEditing());
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 0);
}

void MemberRulesTest::oldBirthDateWarnsAndSaves() {
    MemberRegister reg(fx_.tab());
    reg.open();
    typeNewMember(reg, QStringLiteral("Matusalém"));
    // Gives 15 June 1923, past the 100 years at which the user is asked to check. This is a notice
    // and not a refusal: the save goes through, and the notice names the field so a screen can
    // point to it.
    reg.member().setValue(QStringLiteral("DataNascimento"), kToday.addYears(-101));
    QList<MemberNotice> notices;
    QCOMPARE(refusalOf(reg, &notices), QString());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().text,
             QString::fromUtf8("Confira: Esta pessoa está com mais de 100 anos!?"));
    QCOMPARE(notices.first().field, QStringLiteral("DataNascimento"));
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 1);
    QCOMPARE(reg.member().text(QStringLiteral("Nome")), QString::fromUtf8("Matusalém"));
}

void MemberRulesTest::saveWritesDayKeysAndTrims() {
    MemberRegister reg(fx_.tab());
    reg.open();
    // The blanks around the name and the telephone must be gone from the table after the save.
    typeNewMember(reg, QStringLiteral("  Joana Dark  "));
    reg.member().setValue(QStringLiteral("DataNascimento"), QDate(1990, 3, 5));
    reg.member().setValue(QStringLiteral("DataCasamento"), QDate(2015, 11, 15));
    reg.member().setValue(QStringLiteral("Fone"), QStringLiteral(" 62 3333-4444 "));
    QCOMPARE(refusalOf(reg), QString());
    const int id = reg.registro().toInt();
    QCOMPARE(column(id, QStringLiteral("Nome")).toString(), QStringLiteral("Joana Dark"));
    QCOMPARE(column(id, QStringLiteral("Fone")).toString(), QStringLiteral("62 3333-4444"));
    // Both keys put the month before the day, so sorting them as text follows the calendar, but
    // their formats differ: 5 March is "03/05" with a slash and 15 November is "1115" without one.
    // Queries on these columns depend on the exact form.
    QCOMPARE(column(id, QStringLiteral("DiaAniv")).toString(), QStringLiteral("03/05"));
    QCOMPARE(column(id, QStringLiteral("DiaCasamento")).toString(), QStringLiteral("1115"));
    // The save stamps the change date itself, using the replaced clock.
    QCOMPARE(reg.member().value(QStringLiteral("Alteracao")).toDate(), kToday);

    // Without the dates the keys go empty again.
    reg.member().setValue(QStringLiteral("DataNascimento"), QVariant());
    // The keys are derived from the dates at each save, so clearing a date and saving again must
    // clear its key too. Otherwise the person would still turn up under the old day.
    reg.member().setValue(QStringLiteral("DataCasamento"), QVariant());
    QCOMPARE(refusalOf(reg), QString());
    QVERIFY(column(id, QStringLiteral("DiaAniv")).toString().isEmpty());
    QVERIFY(column(id, QStringLiteral("DiaCasamento")).toString().isEmpty());
}

// Here the only "Pedro" in the table is the member being edited. The duplicate check must leave
// out the member's own row, or no existing member could be saved again.
void MemberRulesTest::ownUnchangedNameIsAccepted() {
    const int id = fx_.addMember(QStringLiteral("Pedro"));
    MemberRegister reg(fx_.tab());
    reg.open();
    QVERIFY(reg.goTo(id));
    reg.member().setValue(QStringLiteral("Pai"), QStringLiteral("Zebedeu"));
    QCOMPARE(refusalOf(reg), QString());
    QCOMPARE(column(id, QStringLiteral("Pai")).toString(), QStringLiteral("Zebedeu"));
    QCOMPARE(reg.registro().toInt(), id);
}

void MemberRulesTest::newMemberGetsTheDefaults() {
    MemberRegister reg(fx_.tab());
    reg.open();
    // False means no free record was there to take over, since the table is empty. The member is
    // then a new row, which has no number until it is saved.
    QVERIFY(!reg.startNew());
    QVERIFY(reg.isAdding());
    QVERIFY(reg.registro().isNull());
    reg.member().setValue(QStringLiteral("Nome"), QStringLiteral("Tiago"));
    reg.member().setValue(QStringLiteral("CdSexo"), 1);
    QCOMPARE(refusalOf(reg), QString());
    const int id = reg.registro().toInt();
    QVERIFY(id > 0);
    // The test typed only a name and a sex; the three codes of 1 and the active flag come from the
    // defaults that startNew() puts in a new row.
    QCOMPARE(column(id, QStringLiteral("CdCongreg")).toInt(), 1);
    QCOMPARE(column(id, QStringLiteral("CdFuncEcl1")).toInt(), 1);
    QCOMPARE(column(id, QStringLiteral("CdSituEcl1")).toInt(), 1);
    QVERIFY(column(id, QStringLiteral("Ativo")).toBool());
    QCOMPARE(reg.count(), 1);
}

// ------------------------------------------------------------------ free records

void MemberRulesTest::freeRecordIsReused() {
    fx_.addMember(QStringLiteral("Atual"));
    // A free record is an inactive row without the situation 4 that the archived rows in these
    // tests carry. It is filled with old data to show which fields are emptied on reuse and which
    // stay.
    const int free = fx_.addMember(
        QStringLiteral("Antigo"),
        {{"Ativo", false}, {"Fone", "1111"}, {"Pai", "Pai Antigo"}, {"Endereco", "Rua Velha"}});
    // A second free record with a higher number; startNew() must take the earlier one.
    fx_.addMember(QStringLiteral("Livre Depois"), {{"Ativo", false}});
    MemberRegister reg(fx_.tab());
    reg.open();
    // Starting a new member from the archive's view must return to the active one, where the saved
    // member will appear.
    reg.setShowDeadArchive(true);
    QVERIFY(reg.startNew());
    QVERIFY(!reg.showsDeadArchive());
    Dataset& m = reg.member();
    QCOMPARE(m.value(QStringLiteral("Registro")).toInt(), free);
    // Only part of the old record is emptied. Name, sex and telephone are blank, but the father's
    // name remains, and so does the address checked after the save, so the user sees old data to
    // type over.
    QVERIFY(m.text(QStringLiteral("Nome")).isEmpty());
    QVERIFY(m.isNull(QStringLiteral("CdSexo")));
    QVERIFY(m.text(QStringLiteral("Fone")).isEmpty());
    QCOMPARE(m.text(QStringLiteral("Pai")), QStringLiteral("Pai Antigo"));

    m.setValue(QStringLiteral("Nome"), QStringLiteral("Recém Chegado"));
    m.setValue(QStringLiteral("CdSexo"), 2);
    QCOMPARE(refusalOf(reg), QString());
    // Still three rows: the reuse updated the old row instead of inserting one, and made it active
    // again. The view then counts two, because the other free record stays out of it.
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 3);
    QCOMPARE(column(free, QStringLiteral("Nome")).toString(), QString::fromUtf8("Recém Chegado"));
    QVERIFY(column(free, QStringLiteral("Ativo")).toBool());
    QCOMPARE(column(free, QStringLiteral("Endereco")).toString(), QStringLiteral("Rua Velha"));
    QCOMPARE(reg.registro().toInt(), free);
    QCOMPARE(reg.count(), 2);
}

void MemberRulesTest::freeRecordTakenElsewhereBecomesANewRow() {
    const int free = fx_.addMember(QStringLiteral("Antigo"), {{"Ativo", false}});
    MemberRegister here(fx_.tab());
    here.open();
    // Taking a free record reserves nothing in the database. It is only held in this register
    // until the save, so a second register is offered the same one.
    QVERIFY(here.startNew());
    here.member().setValue(QStringLiteral("Nome"), QStringLiteral("Daqui"));
    here.member().setValue(QStringLiteral("CdSexo"), 1);

    // Another workstation takes the same record first.
    MemberRegister there(fx_.tab());
    there.open();
    QVERIFY(there.startNew());
    QCOMPARE(there.member().value(QStringLiteral("Registro")).toInt(), free);
    there.member().setValue(QStringLiteral("Nome"), QStringLiteral("De Lá"));
    there.member().setValue(QStringLiteral("CdSexo"), 1);
    QCOMPARE(refusalOf(there), QString());

    // By now the record belongs to someone else. The save must notice this and insert a new row;
    // writing to the old number would overwrite the member just saved there.
    QCOMPARE(refusalOf(here), QString());
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 2);
    QCOMPARE(column(free, QStringLiteral("Nome")).toString(), QString::fromUtf8("De Lá"));
    QVERIFY(here.registro().toInt() != free);
    QCOMPARE(column(here.registro().toInt(), QStringLiteral("Nome")).toString(),
             QStringLiteral("Daqui"));
}

// ------------------------------------------------------------------ dead archive

void MemberRulesTest::removalAsksForDateThenReason() {
    const int id = fx_.addMember(QStringLiteral("Saindo"));
    const int reason = fx_.add(QStringLiteral("Remocao"), {{"Nome", "Mudança"}});
    MemberRegister reg(fx_.tab());
    reg.open();
    QVERIFY(reg.goTo(id));
    // Choosing the removed situation makes two more fields compulsory. They are asked for one at a
    // time, the date first, so a second save is needed to reach the question about the reason.
    reg.member().setValue(QStringLiteral("CdSituEcl1"), kRemovedMember);
    QCOMPARE(refusalOf(reg), QString::fromUtf8("Qual a data da Remoção? @DataExclusao"));
    reg.member().setValue(QStringLiteral("DataExclusao"), kToday);
    QCOMPARE(refusalOf(reg), QString::fromUtf8("Qual o motivo da Remoção? @CdRem"));
    // Two refused saves must leave the row as it was, still active.
    QVERIFY(column(id, QStringLiteral("Ativo")).toBool());
    reg.member().setValue(QStringLiteral("CdRem"), reason);
    QCOMPARE(refusalOf(reg), QString());
}

void MemberRulesTest::removedMemberGoesToTheArchiveAndBack() {
    // The credential flag starts as true so that the test can see the removal switch it off.
    const int id = fx_.addMember(QStringLiteral("Saindo"), {{"PrintCredencial", true}});
    fx_.addMember(QStringLiteral("Ficando"));
    const int reason = fx_.add(QStringLiteral("Remocao"), {{"Nome", "Mudança"}});
    MemberRegister reg(fx_.tab());
    reg.open();
    QVERIFY(reg.goTo(id));
    reg.member().setValue(QStringLiteral("CdSituEcl1"), kRemovedMember);
    reg.member().setValue(QStringLiteral("DataExclusao"), kToday);
    reg.member().setValue(QStringLiteral("CdRem"), reason);
    QList<MemberNotice> notices;
    QCOMPARE(refusalOf(reg, &notices), QString());
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().text,
             QString::fromUtf8("Este Membro será incluido no Arquivo Morto!"));
    // Still in the table, out of the current members and of credentials.
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 2);
    QVERIFY(!column(id, QStringLiteral("Ativo")).toBool());
    QVERIFY(!column(id, QStringLiteral("PrintCredencial")).toBool());
    QCOMPARE(membertest::column(reg.list(), QStringLiteral("Nome")), QStringList({"Ficando"}));
    QVERIFY(reg.registro().toInt() != id);

    // The removed member is the only row of this view and therefore the current one, so the change
    // below applies to it without a goTo().
    reg.setShowDeadArchive(true);
    QCOMPARE(membertest::column(reg.list(), QStringLiteral("Nome")), QStringList({"Saindo"}));
    // Restored: another main situation, saved from the archive's view.
    reg.member().setValue(QStringLiteral("CdSituEcl1"), kCurrentMember);
    notices.clear();
    QCOMPARE(refusalOf(reg, &notices), QString());
    QVERIFY(notices.isEmpty());
    QVERIFY(column(id, QStringLiteral("Ativo")).toBool());
    // The save made the member active, so it leaves the archive's view at once, just as the
    // removal took it out of the active one.
    QCOMPARE(reg.count(), 0);
    reg.setShowDeadArchive(false);
    QCOMPARE(reg.count(), 2);
}

// ------------------------------------------------------------------ ministries

void MemberRulesTest::ministriesFollowTheirEndDate() {
    const int id = fx_.addMember(QStringLiteral("Levita"));
    const int louvor = fx_.add(QStringLiteral("FuncEcles1"), {{"Nome", "Louvor"}});
    MemberRegister reg(fx_.tab());
    reg.open();
    // Works on top of the register: it follows the register's current member and writes that
    // member's number into each row inserted, so the test never sets CdMembro.
    MemberMinistries ministries(reg);
    ministries.open();
    Dataset& view = ministries.view();
    view.insert();
    QCOMPARE(view.value(QStringLiteral("CdMembro")).toInt(), id);
    view.setValue(QStringLiteral("CdFuncEcles1"), louvor);
    view.setValue(QStringLiteral("DataInicio"), QDate(2020, 1, 1));
    view.post();
    // The view adds the function's name next to its code, which is what a grid would show.
    QCOMPARE(membertest::column(view, QStringLiteral("Funcao_prin")), QStringList({"Louvor"}));
    QVERIFY(fx_.scalar(QStringLiteral("SELECT Ativo FROM FuncEclesMem")).toBool());

    // The flag Ativo is not typed; it follows from the end date when the row is posted. Here the
    // date has already passed, so the row becomes inactive and drops out of the current ones.
    view.setValue(QStringLiteral("DataFim"), QDate(2023, 12, 31));
    view.post();
    QVERIFY(!fx_.scalar(QStringLiteral("SELECT Ativo FROM FuncEclesMem")).toBool());
    QCOMPARE(view.recordCount(), 0);  // no longer among the current ones
    ministries.setShowCurrent(false);
    QCOMPARE(view.recordCount(), 1);

    // Cleared again, it is current again.
    view.setValue(QStringLiteral("DataFim"), QVariant());
    view.post();
    QVERIFY(fx_.scalar(QStringLiteral("SELECT Ativo FROM FuncEclesMem")).toBool());

    // The credential takes the ministry's functions.
    ministries.setShowCurrent(true);
    // Copies the function into the member and leaves the register editing. Nothing is stored until
    // the member is saved.
    ministries.useForCredential();
    QVERIFY(reg.isEditing());
    QCOMPARE(reg.member().value(QStringLiteral("CdFuncEcl1")).toInt(), louvor);
}

void MemberRulesTest::ministryOfAnUnsavedMemberIsRefused() {
    MemberRegister reg(fx_.tab());
    reg.open();
    MemberMinistries ministries(reg);
    ministries.open();
    // The member has no number yet, so a ministry would have nothing to belong to. The refusal
    // comes at post(), not at insert(), so a screen can let the user start typing.
    typeNewMember(reg, QStringLiteral("Ainda Não Salvo"));
    Dataset& view = ministries.view();
    view.insert();
    view.setValue(QStringLiteral("DataInicio"), QDate(2020, 1, 1));
    try {
        view.post();
        // Reached only if the post is accepted; it ends the test as failed.
        QFAIL("saved");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QString::fromUtf8("Salve o Cadastro do Membro Antes de Continuar!"));
    }
    QCOMPARE(fx_.count(QStringLiteral("FuncEclesMem")), 0);
}

// ------------------------------------------------------------------ social networks

void MemberRulesTest::socialNetworkPages_data() {
    // The second column is the address that would be opened, with "!" for a refusal. An empty link
    // is neither: it gives an empty address and no error, so callers must be ready for it.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");  // "!" refused
    QTest::newRow("full address") << "https://instagram.com/igreja"
                                  << "https://instagram.com/igreja";
    QTest::newRow("without scheme") << "www.blog.com.br/maria"
                                    << "http://www.blog.com.br/maria";
    QTest::newRow("empty") << "  "
                           << "";
    QTest::newRow("a local file") << "file:///etc/passwd"
                                  << "!";
    QTest::newRow("a program") << "C:\\Windows\\system32\\cmd.exe"
                               << "!";
}

void MemberRulesTest::socialNetworkPages() {
    QFETCH(QString, link);
    QFETCH(QString, opened);
    fx_.addMember(QStringLiteral("Conectada"));
    MemberRegister reg(fx_.tab());
    reg.open();
    MemberNetworks networks(reg);
    networks.open();
    networks.view().insert();
    networks.view().setValue(QStringLiteral("Nome"), QStringLiteral("Rede"));
    networks.view().setValue(QStringLiteral("Link"), link);
    // Posting accepts a link of whatever kind. The check is made when the page is to be opened,
    // which also covers links already stored in the table.
    networks.view().post();
    QString got;
    try {
        got = networks.pageToOpen().toString();
    } catch (const RuleError&) {
        got = QStringLiteral("!");
    }
    QCOMPARE(got, opened);
}

void MemberRulesTest::socialNetworksBelongToTheMember() {
    const int ana = fx_.addMember(QStringLiteral("Ana"));
    const int bia = fx_.addMember(QStringLiteral("Bia"));
    fx_.add(QStringLiteral("RedeSocial"), {{"CdMembro", ana}, {"Nome", "Blog"}, {"Link", "a.com"}});
    MemberRegister reg(fx_.tab());
    reg.open();
    MemberNetworks networks(reg);
    networks.open();
    // Moving the register must change the rows shown here as well: the view goes from Ana's one
    // row to none for Bia, and a row inserted now belongs to Bia.
    QVERIFY(reg.goTo(bia));
    QCOMPARE(networks.view().recordCount(), 0);
    networks.view().insert();
    networks.view().setValue(QStringLiteral("Nome"), QStringLiteral("Facebook"));
    networks.view().post();
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdMembro FROM RedeSocial WHERE Nome = ?"),
                        {QStringLiteral("Facebook")})
                 .toInt(),
             bia);
    QVERIFY(reg.goTo(ana));
    QCOMPARE(membertest::column(networks.view(), QStringLiteral("Nome")), QStringList({"Blog"}));
}

// ------------------------------------------------------------------ search

void MemberRulesTest::searchFindsTextsAsTyped_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    const int contains = int(MemberSearch::Mode::Contains);
    QTest::newRow("apostrophe") << "Nome" << contains << "O'Brien" << QStringList{"Sean O'Brien"};
    QTest::newRow("percent is a percent")
        << "Nome" << contains << "100%" << QStringList{"Irmão 100% Fiel"};
    QTest::newRow("underscore is an underscore")
        << "Email" << contains << "a_b" << QStringList{"Maria Ana Silva"};
    QTest::newRow("accents and case ignored")
        << "Nome" << contains << "IRMAO" << QStringList{"Irmão 100% Fiel", "Irmão 1000 Fiel"};
    QTest::newRow("a quote cannot end the text")
        << "Nome" << contains << "x' or '1'='1" << QStringList{};
    QTest::newRow("first letters") << "Nome" << int(MemberSearch::Mode::StartsWith) << "ana"
                                   << QStringList{"Ana Paula", "Anair"};
    QTest::newRow("last letters") << "Nome" << int(MemberSearch::Mode::EndsWith) << "silva"
                                  << QStringList{"Maria Ana Silva", "Removido da Silva"};
    QTest::newRow("exactly: the text beside a blank")
        << "Nome" << int(MemberSearch::Mode::Word) << "ANA"
        << QStringList{"Ana Paula", "Maria Ana Silva", "Mariana Souza"};
    QTest::newRow("the dead archive too")
        << "Nome" << contains << "removido" << QStringList{"Removido da Silva"};
    QTest::newRow("another column")
        << "Codigo" << int(MemberSearch::Mode::Word) << "15" << QStringList{"Anair"};
}

void MemberRulesTest::searchFindsTextsAsTyped() {
    QFETCH(QString, column);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    // The members come in near pairs, one to be found and one that a looser comparison would
    // wrongly include, such as "Sean OBrien" without the apostrophe.
    fx_.addMember(QStringLiteral("Sean O'Brien"));
    fx_.addMember(QStringLiteral("Sean OBrien"));
    fx_.addMember(QString::fromUtf8("Irmão 100% Fiel"));
    fx_.addMember(QString::fromUtf8("Irmão 1000 Fiel"));
    fx_.addMember(QStringLiteral("Maria Ana Silva"), {{"Email", "a_b@x.com"}});
    fx_.addMember(QStringLiteral("Ana Paula"), {{"Email", "axb@x.com"}});
    fx_.addMember(QStringLiteral("Anair"), {{"Codigo", "15"}});
    fx_.addMember(QStringLiteral("Mariana Souza"), {{"Codigo", "150"}});
    fx_.addMember(QStringLiteral("Removido da Silva"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    MemberSearch search(fx_.db());
    search.open();
    // Opening alone searches nothing; the result stays empty until run() is called, which returns
    // the number of members found.
    QCOMPARE(search.result().recordCount(), 0);
    QCOMPARE(search.run(column, MemberSearch::Mode(mode), text), int(found.size()));
    QStringList names = membertest::column(search.result(), QStringLiteral("Nome"));
    // Both lists are sorted, so the test checks which members are found and not the order of the
    // result.
    names.sort();
    found.sort();
    QCOMPARE(names, found);
    QCOMPARE(fx_.count(QStringLiteral("Membros")), 9);
}

void MemberRulesTest::searchRefusesAnUnknownColumn() {
    MemberSearch search(fx_.db());
    search.open();
    // The column cannot be a bound value, so it has to be one of those known to the search; other
    // text is refused with a RuleError.
    QVERIFY_THROWS_EXCEPTION(
        RuleError, search.run(QStringLiteral("Nome) or (1=1"), MemberSearch::Mode::Contains,
                              QStringLiteral("a")));
    // Nothing to look for gives -1, which callers can tell from 0, a search that found nobody.
    QCOMPARE(search.run(QStringLiteral("Nome"), MemberSearch::Mode::Contains, QString()), -1);
}

// Supplies main(). The moc output is included below because a class with Q_OBJECT defined in a
// .cpp file is not visible to a separately compiled moc file.
QTEST_MAIN(MemberRulesTest)
#include "member_rules_test.moc"
