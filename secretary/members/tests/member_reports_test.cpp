// The member sheet, the member list and the family report, written as PDF
// and read back as a person would read them.

#include "members_fixture.h"

#include "members/family_list_rows.h"
#include "members/family_report.h"
#include "members/member_list_report.h"
#include "members/member_list_rows.h"
#include "members/member_sheet_report.h"
#include "members/member_sheet_rows.h"
#include "members/report_church.h"

#include "report/testing/pdf_text.h"

#include <QTemporaryDir>

using pdftest::lineWith;

namespace {

// The page's lines with their runs of blanks made one, for comparing.
QString flat(const QString& text) {
    // Line breaks are kept, so a match cannot run from one printed line into the next. Within a
    // line, "Cidade:   Goiânia     UF: GO" becomes "Cidade: Goiânia UF: GO", which frees the
    // checks from the exact column gaps. Blanks at both ends go too.
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// Each test takes the people seeded by init, builds a report from their rows, writes it to a PDF
// and searches the text read back, page by page. Two tests at the end look at the rows themselves,
// before any report prints them.
class MemberReportsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fx_.close(); }

    void sheetShowsTheMemberTheFamilyAndTheHistory();
    void eachSheetHasOnlyItsOwnMember();
    void memberWithoutFamilyPrintsAnEmptyFamily();
    void halfPageSheetsGoTwoToAPage();
    void memberListPrintsThreeLinesPerMember();
    void familyReportListsLeadersMembersAndRelatives();
    void rowsComeUnderTheNamesTheReportsPrint();
    void eachFamilyKeepsItsOwnPeople();

private:
    // Puts a sheet report together from its three sources: the members' rows, the church heading
    // and the pastors who sign. The tests call it as this->sheets because their local variable of
    // the same name hides it.
    MemberSheets sheets(const QVariantList& registros,
                        MemberSheets::Layout layout = MemberSheets::Layout::FullPage) {
        Dataset& orvel = *fx_.tab().TbOrvel;
        return MemberSheets(membersheet::rows(fx_.db(), registros), reportChurch(orvel),
                            sheetPastors(orvel), layout);
    }
    // Returns one text per page. The same out.pdf serves each call, so a test must keep the
    // returned list rather than go back to the file.
    QStringList pdf(Report& report) {
        return pdftest::writeAndRead(report, dir_.filePath(QStringLiteral("out.pdf")));
    }

    MembersFixture fx_;
    // Lives as long as the test object and removes its directory, with the PDF in it, when
    // destroyed.
    QTemporaryDir dir_;
    // Record numbers of the three seeded members the tests ask for: a family leader, his daughter,
    // and someone with no family. init sets them again before each test.
    int pai_ = 0;
    int filha_ = 0;
    int sozinho_ = 0;
};

// Seeds one family of two with an outside relative, one member without a family and one inactive
// member. The counts in the tests rest on this: three current members, one family, one person in
// the dead archive.
void MemberReportsTest::init() {
    pdftest::failOnCutOffText();
    fx_.open();
    // The logo path, like the photo path of Maria below, points to no real file, so the reports
    // have to come out complete without either picture.
    fx_.db().exec(
        QStringLiteral("UPDATE Orvel SET Igreja = ?, Pastor = ?, FunPst = ?, Pastor2 = ?, "
                       "FunPst2 = ?, LogoLink = ?"),
        {QStringLiteral("Igreja Batista Central"), QStringLiteral("Pr. Elias Santos"),
         QStringLiteral("Pastor Titular"), QStringLiteral("Pr. Davi Lima"),
         QStringLiteral("Pastor Auxiliar"), QStringLiteral("/nao/existe/logo.png")});
    // The update went to the database past the open table, which would otherwise still hold the
    // old heading.
    fx_.tab().TbOrvel->refresh();
    const int goiania =
        fx_.add(QStringLiteral("Cidade"), {{"Nome", QString::fromUtf8("Goiânia")}, {"UF", "GO"}});
    const int centro = fx_.add(QStringLiteral("Bairro"), {{"Nome", "Centro"}});
    const int filho = fx_.add(QStringLiteral("Parentesco"), {{"Nome", "Filho(a)"}});
    const int tio = fx_.add(QStringLiteral("Parentesco"), {{"Nome", "Tio(a)"}});
    pai_ = fx_.addMember(
        QString::fromUtf8("José Pereira"),
        {{"LiderFamilia", true}, {"Historico", "Batizado em Anápolis."}, {"Fone", "62 3222-1111"}});
    // A family is numbered by its leader's own record. That number exists only once he has been
    // inserted, so it is filled in by a second step.
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro WHERE Registro = ?"),
                  {pai_});
    // Carries nearly every field the reports print, but no Fone, so the phone checks can tell
    // which number was used.
    filha_ = fx_.addMember(QStringLiteral("Maria Pereira"),
                           {{"CdFamilia", pai_},
                            {"CdParentesco", filho},
                            {"DataNascimento", QDate(1990, 3, 5)},
                            {"Historico", "Professora da escola dominical."},
                            {"Endereco", "Rua 3, 100"},
                            {"CdBairro", centro},
                            {"CdCidade", goiania},
                            {"Cep", "74003-010"},
                            {"Email", "maria@igreja.org"},
                            {"Celular", "62 99999-0000"},
                            {"FoneComercial", "62 3333-0000"},
                            {"Foto", "/nao/existe/foto.jpg"}});
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdSexo = 2 WHERE Registro = ?"), {filha_});
    // A family number of 0 means no family. Several tests check that it is not treated as a family
    // that people share.
    sozinho_ = fx_.addMember(QStringLiteral("Abel Sozinho"), {{"CdFamilia", 0}});
    fx_.addMember(QStringLiteral("Zacarias Removido"), {{"Ativo", false}, {"CdSituEcl1", 4}});
    // A relative who is not a member: the row hangs on the family number and has no member record
    // of its own.
    fx_.add(QStringLiteral("FamiliaExtra"), {{"CdFamilia", pai_},
                                             {"Nome", QString::fromUtf8("Tio Zé")},
                                             {"CdParentesco", tio},
                                             {"Fone", "62 3000-0000"}});
}

void MemberReportsTest::sheetShowsTheMemberTheFamilyAndTheHistory() {
    MemberSheets sheets = this->sheets({filha_});
    const QStringList pages = pdf(sheets.report());
    // One member asked for, one page: the sheet must not spill over onto a second.
    QCOMPARE(pages.size(), 1);
    const QString page = flat(pages.first());
    QVERIFY2(page.contains(QStringLiteral("Ficha de Membro: Maria Pereira")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Igreja Batista Central")));
    QVERIFY(page.contains(QStringLiteral("Registros: 1")));
    QVERIFY(page.contains(QStringLiteral("DADOS GERAIS")));
    // The record number is padded with zeros to four places, so record 2 prints as "0002".
    QVERIFY(page.contains(
        QStringLiteral("Nome: %1 - Maria Pereira").arg(filha_, 4, 10, QLatin1Char('0'))));
    QVERIFY(page.contains(QStringLiteral("Sexo: Feminino")));
    // Stored as 1990-03-05 and printed day first.
    QVERIFY(page.contains(QStringLiteral("Data Nasc: 05/03/1990")));
    QVERIFY(page.contains(QString::fromUtf8("Endereço: Rua 3, 100")));
    QVERIFY(page.contains(QString::fromUtf8("Cidade: Goiânia UF: GO Cód. Postal: 74003-010")));
    QVERIFY(page.contains(QString::fromUtf8("DADOS ECLESIÁSTICOS")));
    QVERIFY(page.contains(QStringLiteral("Cadastro: Membros")));
    QVERIFY(page.contains(QString::fromUtf8("Líder da Família: José Pereira")));
    // Each person prints as name, dash, relationship and a closing slash. The leader has no
    // relationship to himself, so nothing stands between his dash and the slash.
    QVERIFY(page.contains(QString::fromUtf8("José Pereira - / Maria Pereira - Filho(a) /")));
    QVERIFY(page.contains(QStringLiteral("Outros Familiares:")));
    QVERIFY(page.contains(QString::fromUtf8("Tio Zé - Tio(a) /")));
    QVERIFY(page.contains(QStringLiteral("Professora da escola dominical.")));
    QVERIFY(page.contains(QStringLiteral("Pr. Elias Santos")));
    QVERIFY(page.contains(QStringLiteral("Pastor Auxiliar")));
}

// Guards against one member's text running over into the next sheet. The two histories share no
// wording, so each can be looked for on its own page and ruled out on the other.
void MemberReportsTest::eachSheetHasOnlyItsOwnMember() {
    MemberSheets sheets = this->sheets({pai_, filha_});
    QCOMPARE(sheets.sheetCount(), 2);
    const QStringList pages = pdf(sheets.report());
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.at(0).contains(QString::fromUtf8("Batizado em Anápolis.")));
    QVERIFY(!pages.at(0).contains(QStringLiteral("Professora")));
    QVERIFY(pages.at(1).contains(QStringLiteral("Professora da escola dominical.")));
    QVERIFY(!pages.at(1).contains(QString::fromUtf8("Anápolis")));
    // The figure counts the sheets in the whole report: it is 2 here and 1 when a single member is
    // asked for.
    QVERIFY(flat(pages.at(1)).contains(QStringLiteral("Registros: 2")));
}

void MemberReportsTest::memberWithoutFamilyPrintsAnEmptyFamily() {
    MemberSheets sheets = this->sheets({sozinho_});
    // value(0) gives an empty text when no page came out, so the test then fails on its first
    // check instead of reading past the end of the list.
    const QString page = flat(pdf(sheets.report()).value(0));
    QVERIFY(page.contains(QStringLiteral("FAMILIARES")));
    // The whole line must be just the label, which shows that no leader was found for family
    // number 0.
    QCOMPARE(lineWith(page, QString::fromUtf8("Líder da Família:")).trimmed(),
             QString::fromUtf8("Líder da Família:"));
    // The slash between blanks follows each person in the family line, so its absence means that
    // nobody was listed.
    QVERIFY(!page.contains(QStringLiteral(" / ")));
    QVERIFY(!page.contains(QStringLiteral("Outros Familiares:")));
}

// Three sheets at two to a page make two pages, with 2 and 1 headings. The odd count checks that a
// half-filled last page is still printed.
void MemberReportsTest::halfPageSheetsGoTwoToAPage() {
    MemberSheets sheets = this->sheets({pai_, filha_, sozinho_}, MemberSheets::Layout::HalfPage);
    const QStringList pages = pdf(sheets.report());
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0).count(QStringLiteral("Ficha de Membro:")), 2);
    QCOMPARE(pages.at(1).count(QStringLiteral("Ficha de Membro:")), 1);
    const QString first = flat(pages.at(0));
    QVERIFY(first.contains(QStringLiteral("Igreja Batista Central")));
    QVERIFY(first.contains(QString::fromUtf8("Líder da Família: José Pereira")));
    QVERIFY(first.contains(QStringLiteral("Professora da escola dominical.")));
}

void MemberReportsTest::memberListPrintsThreeLinesPerMember() {
    MemberListReport list(memberlist::rows(fx_.db(), memberlist::Members::Current),
                          reportChurch(*fx_.tab().TbOrvel),
                          MemberListReport::defaultTitle(memberlist::Members::Current));
    // Abel, José and Maria; the inactive Zacarias is left out.
    QCOMPARE(list.rowCount(), 3);
    const QStringList pages = pdf(list.report());
    QCOMPARE(pages.size(), 1);
    const QString page = flat(pages.first());
    QVERIFY2(page.contains(QStringLiteral("Lista do Cadastro: Membros Ativos")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Registros: 3")));
    QVERIFY(page.contains(QStringLiteral("Nome E-mail")));
    QVERIFY(page.contains(QStringLiteral("Fone Celular Fone Comercial")));
    // The three lines of one member follow: name and e-mail, then the address, then the phones.
    // Maria has no Fone, so her last line begins with the mobile number.
    QVERIFY(page.contains(QStringLiteral("Maria Pereira maria@igreja.org")));
    QVERIFY(page.contains(QString::fromUtf8("Rua 3, 100 Centro 74003-010 - Goiânia - GO")));
    QVERIFY(page.contains(QStringLiteral("62 99999-0000 62 3333-0000")));
    QVERIFY(!page.contains(QStringLiteral("Zacarias")));
    // In name order.
    QVERIFY(page.indexOf(QStringLiteral("Abel")) < page.indexOf(QString::fromUtf8("José")));
    QVERIFY(page.indexOf(QString::fromUtf8("José")) < page.indexOf(QStringLiteral("Maria")));

    // This constructor is given the tables and the choice of members, and fetches the rows itself.
    // The archive holds the one member seeded as inactive.
    MemberListReport archive(fx_.tab(), MemberListReport::Members::DeadArchive);
    QCOMPARE(archive.rowCount(), 1);
}

void MemberReportsTest::familyReportListsLeadersMembersAndRelatives() {
    FamilyReport families(familylist::read(fx_.db()), reportChurch(*fx_.tab().TbOrvel));
    // Abel is a current member, but with family number 0 he makes no family of his own.
    QCOMPARE(families.familyCount(), 1);
    const QString page = flat(pdf(families.report()).value(0));
    QVERIFY2(page.contains(QString::fromUtf8("Cadastro de Famílias")), qPrintable(page));
    // This report prints "Lider" without an accent, while the member sheet prints "Líder", so the
    // two texts are not interchangeable.
    QVERIFY(page.contains(QString::fromUtf8("Lider da Família: José Pereira")));
    // The phone shown is Maria's mobile, as she has no Fone; José's line below shows his Fone.
    QVERIFY(page.contains(QStringLiteral("Maria Pereira Filho(a) 62 99999-0000")));
    // The relationship column is blank for the leader, and flat closes the gap it leaves between
    // name and phone.
    QVERIFY(page.contains(QString::fromUtf8("José Pereira 62 3222-1111")));
    QVERIFY(page.contains(QString::fromUtf8("Tio Zé Tio(a) 62 3000-0000")));
    QVERIFY(!page.contains(QStringLiteral("Abel")));
}

void MemberReportsTest::rowsComeUnderTheNamesTheReportsPrint() {
    // PostgreSQL hands back column names in lower case; the reports bind to ours.
    const QList<QVariantMap> leaders =
        memberlist::rows(fx_.db(), memberlist::Members::FamilyLeaders);
    QCOMPARE(leaders.size(), 1);
    QCOMPARE(leaders.first().value(QStringLiteral("Nome")).toString(),
             QString::fromUtf8("José Pereira"));
    QCOMPARE(leaders.first().value(QStringLiteral("Fone")).toString(),
             QStringLiteral("62 3222-1111"));

    const QList<QVariantMap> current = memberlist::rows(fx_.db(), memberlist::Members::Current);
    QCOMPARE(current.size(), 3);
    // Third in name order, after Abel and José. The size check above has to come first, since
    // at(2) needs three rows.
    const QVariantMap maria = current.at(2);
    QCOMPARE(maria.value(QStringLiteral("Bairro")).toString(), QStringLiteral("Centro"));
    QCOMPARE(maria.value(QStringLiteral("Cidade")).toString(), QString::fromUtf8("Goiânia"));
    QCOMPARE(maria.value(QStringLiteral("UF")).toString(), QStringLiteral("GO"));
    QCOMPARE(maria.value(QStringLiteral("FoneComercial")).toString(),
             QStringLiteral("62 3333-0000"));

    // Sheets come in the order asked for; a number of no member is left out.
    const QList<QVariantMap> sheets = membersheet::rows(fx_.db(), {filha_, 99999, pai_});
    QCOMPARE(sheets.size(), 2);
    QCOMPARE(sheets.at(0).value(QStringLiteral("Registro")).toInt(), filha_);
    QCOMPARE(sheets.at(0).value(QStringLiteral("DataNascimento")).toDate(), QDate(1990, 3, 5));
    QCOMPARE(sheets.at(0).value(QStringLiteral("Sexo")).toString(), QStringLiteral("Feminino"));
    // The leader's name comes from another member's record, reached through the family number.
    QCOMPARE(sheets.at(0).value(QStringLiteral("Lider")).toString(),
             QString::fromUtf8("José Pereira"));
    QCOMPARE(sheets.at(1).value(QStringLiteral("Registro")).toInt(), pai_);
}

void MemberReportsTest::eachFamilyKeepsItsOwnPeople() {
    // A second family, and a leader whose family number went astray: it
    // must not collect the members without a family.
    const int ana = fx_.addMember(QStringLiteral("Ana Souza"), {{"LiderFamilia", true}});
    fx_.db().exec(QStringLiteral("UPDATE Membros SET CdFamilia = Registro WHERE Registro = ?"),
                  {ana});
    fx_.addMember(QStringLiteral("Beto Souza"), {{"CdFamilia", ana}});
    fx_.add(QStringLiteral("FamiliaExtra"),
            {{"CdFamilia", ana}, {"Nome", QString::fromUtf8("Vovó Souza")}});
    // Shares the family number 0 with Abel, so matching on that number alone would bring the two
    // together.
    fx_.addMember(QStringLiteral("Caio Perdido"), {{"LiderFamilia", true}, {"CdFamilia", 0}});

    const QList<familylist::Family> families = familylist::read(fx_.db());
    // Each family becomes one line, "leader: members | relatives", so a single comparison covers
    // the order of the families, the order within them and who belongs where.
    QStringList lines;
    for (const familylist::Family& family : families) {
        QStringList people;
        for (const QVariantMap& m : family.members)
            people << m.value(QStringLiteral("Nome")).toString();
        QStringList relatives;
        for (const QVariantMap& r : family.relatives)
            relatives << r.value(QStringLiteral("Nome")).toString();
        lines << family.leader.value(QStringLiteral("Nome")).toString() + QStringLiteral(": ") +
                     people.join(QStringLiteral(", ")) + QStringLiteral(" | ") +
                     relatives.join(QStringLiteral(", "));
    }
    // Families come in the order of their leaders' names, and a leader is also listed among his
    // own members. Caio gets neither members nor relatives, not even himself, so his line keeps
    // only the separators.
    QCOMPARE(lines, QStringList({QStringLiteral("Ana Souza: Ana Souza, Beto Souza | Vovó Souza"),
                                 QStringLiteral("Caio Perdido:  | "),
                                 QString::fromUtf8("José Pereira: José Pereira, Maria Pereira | "
                                                   "Tio Zé")}));
}

// The moc file is included after the class because Q_OBJECT is used in a source file, and the
// generated code needs the full class definition.
QTEST_MAIN(MemberReportsTest)
#include "member_reports_test.moc"
