#include "documents_fixture.h"

#include "correspondence/birthday_letter.h"
#include "correspondence/correspondence_screens.h"
#include "correspondence/introduction_letter.h"
#include "correspondence/invitation_letter.h"
#include "correspondence/letter_report.h"
#include "correspondence/transfer_letter.h"
#include "correspondence/transfer_request_letter.h"
#include "correspondence/windows_color.h"

#include "data/testing/ini_file.h"

#include "query/day_month_range_picker.h"
#include "report/testing/pdf_text.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/scripted_screen_test.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Reads only the newest document. When nothing was printed the text is empty, so a check that
// something is absent would pass by itself; pair it with one that finds something.
QString lastPdf(const ScriptedDesktop& desk) {
    return desk.documents().isEmpty() ? QString()
                                      : pdftest::pdfText(desk.documents().last().pdfPath);
}

// One entry a page, for tests that care on which page a text stands or how many pages there are.
QStringList lastPages(const ScriptedDesktop& desk) {
    return desk.documents().isEmpty() ? QStringList()
                                      : pdftest::pageTexts(desk.documents().last().pdfPath);
}

void typeDays(DayMonthRangePicker* picker, const QString& first, const QString& last) {
    // Both ends are handed to the picker as day/month text without simulating key presses, so
    // impossible days such as "31/04" can be given too.
    picker->setDays(first, last);
}

}  // namespace

// The five letters: what each finds, refuses and prints.
class LettersTest : public QObject, ScriptedScreenTest<DocumentsFixture> {
    Q_OBJECT

private slots:
    void initTestCase() { installCorrespondenceScreens(); }
    void init() {
        startTest();
        fx_.setChurch({{"Igreja", QStringLiteral("Igreja Batista Esperança")},
                       {"Endereco", QStringLiteral("Rua das Flores, 10")},
                       {"Bairro", QStringLiteral("Centro")},
                       {"Cidade", QStringLiteral("Anápolis")},
                       {"Uf", "GO"},
                       {"CNPJ", "01.234.567/0001-89"},
                       {"Pastor", QStringLiteral("Rev. João Lima")},
                       {"FunPst", QStringLiteral("Pastor Titular")},
                       {"Secretario", QStringLiteral("Marta Souza")},
                       {"Tesoureiro", QStringLiteral("Paulo Reis")}});
    }
    void cleanup() { finishTest(); }

    // Qt Test does not run a slot ending in _data as a test: it fills the table for the slot of
    // the same name, which then runs once for each row.
    void storedColoursReadAsTheyWereWritten_data();
    void storedColoursReadAsTheyWereWritten();
    void birthdaySearchChecksTheDaysAndFindsInDayOrder_data();
    void birthdaySearchChecksTheDaysAndFindsInDayOrder();
    void birthdayLettersMergeEachMember();
    void introductionLetterNeedsAMemberAndMergesItsData();
    void longIntroductionLetterBreaksBetweenLines();
    void copyNamesStayInTheLettersFolder_data();
    void copyNamesStayInTheLettersFolder();
    void aCopyOfTheLetterIsKeptAsPdf();
    void invitationPrintsItsCopiesOncePerSheet();
    void invitationFormats_data();
    void invitationFormats();
    void transferRequestPrintsTwoCopies();
    void transferLettersAreConfirmedListedAndPrinted();

private:
    int member(const QString& name, const QDate& birth, int sexo, const QVariantMap& more = {}) {
        QVariantMap values = more;
        values.insert("Nome", name);
        values.insert("Ativo", true);
        values.insert("CdSexo", sexo);
        values.insert("CdSituEcl1", values.value("CdSituEcl1", 1));
        values.insert("DataNascimento", birth);
        values.insert("DiaAniv", birth.toString("MM/dd"));
        return fx_.add("Membros", values, "Registro").toInt();
    }
};

void LettersTest::storedColoursReadAsTheyWereWritten_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("color");
    // The number holds red in its lowest byte, then green, then blue: 255 is pure red, 255 * 65536
    // = 16711680 is pure blue, and 128 * 256 + 128 = 32896 is olive. Reading it in the usual RGB
    // order would swap red and blue.
    QTest::newRow("black") << "0" << QColor(Qt::black);
    QTest::newRow("red stays red") << "255" << QColor(255, 0, 0);
    QTest::newRow("blue") << "16711680" << QColor(0, 0, 255);
    QTest::newRow("olive") << "32896" << QColor(128, 128, 0);
    QTest::newRow("system colour") << "-16777208" << QColor(Qt::black);
    QTest::newRow("empty") << "" << QColor(Qt::black);
}

void LettersTest::storedColoursReadAsTheyWereWritten() {
    QFETCH(QString, stored);
    QFETCH(QColor, color);
    QCOMPARE(colorFromStored(stored), color);
    // The way back is checked only where it can give the same text. The system colour and the
    // empty value both read as black, and black is expected to be written as "0", so for these two
    // the stored text cannot return.
    if (color != QColor(Qt::black) || stored == "0")
        QCOMPARE(colorToStored(color), stored);
}

void LettersTest::birthdaySearchChecksTheDaysAndFindsInDayOrder_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("names");
    // Names are listed in the order expected on the screen, by day and not by name: Carla on 1
    // March comes before Ana on 31 March.
    QTest::newRow("march") << "01/03"
                           << "31/03" << QString() << QStringList{"Carla", "Ana"};
    // The range runs over 29 February, so a member born on a leap day must be found between 28/02
    // and 01/03.
    QTest::newRow("leap day") << "28/02"
                              << "01/03" << QString() << QStringList{"Bia", "Carla"};
    QTest::newRow("no start") << ""
                              << "31/03"
                              << "Defina a data inicial" << QStringList();
    QTest::newRow("no end") << "01/03"
                            << ""
                            << "Defina a data final" << QStringList();
    QTest::newRow("reversed") << "31/03"
                              << "01/03"
                              << "Data Inicial maior que a data final" << QStringList();
    // April has 30 days. The message must quote the day as it was given, and so must the one for
    // month 13 below.
    QTest::newRow("impossible day")
        << "31/04"
        << "30/05" << QStringLiteral("31/04 = Data Inválida!") << QStringList();
    QTest::newRow("impossible month")
        << "01/13"
        << "30/05" << QStringLiteral("01/13 = Data Inválida!") << QStringList();
}

void LettersTest::birthdaySearchChecksTheDaysAndFindsInDayOrder() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QStringList, names);
    // Added out of calendar order and with different years, so that neither the order of entry nor
    // the year of birth could give the expected list by chance.
    member("Ana", QDate(1980, 3, 31), 2);
    member("Bia", QDate(1992, 2, 29), 2);
    member("Carla", QDate(1975, 3, 1), 2);
    member("Davi", QDate(1990, 7, 4), 1, {{"CdSituEcl1", 4}});  // any situation
    TFCartaAniv screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    typeDays(screen.Datas, first, last);
    screen.BtnPesquisaClick();
    // A refused search has no result to look at, so these rows end once the message matches.
    if (!message.isEmpty()) {
        QCOMPARE(desk_->lastMessage().text, message);
        return;
    }
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QCOMPARE(membertestColumn(screen.found(), "Nome"), names);
    // The counter is padded to three digits: two members found show as "002".
    QCOMPARE(screen.LbContador->text(),
             QStringLiteral("%1").arg(names.size(), 3, 10, QLatin1Char('0')));
    // Every member, whatever the range just searched: 29 February, 1 March, 31 March, then Davi on
    // 4 July, who lies outside all the ranges above and has another situation.
    screen.BtnTodosClick();
    QCOMPARE(membertestColumn(screen.found(), "Nome"),
             QStringList({"Bia", "Carla", "Ana", "Davi"}));
}

void LettersTest::birthdayLettersMergeEachMember() {
    member("Ana Paula", QDate(1980, 3, 5), 2);
    member("Bruno Dias", QDate(1981, 3, 9), 1);
    fx_.add("CartaAniver", {{"SaudF", QStringLiteral("Querida irmã")},
                            {"SaudM", QStringLiteral("Querido irmão")},
                            {"Text", QStringLiteral("<p>Feliz aniversário! Que Deus abençoe.</p>")},
                            {"TextFont", "Arial"},
                            {"TextSize", 12}});
    TFCartaAniv screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    typeDays(screen.Datas, "01/03", "31/03");
    screen.BtnPesquisaClick();
    screen.GrpPastoral->button(1)->setChecked(true);
    screen.ToolVisualizarClick();
    const QStringList pages = lastPages(*desk_);
    QVERIFY(!desk_->documents().last().apart);  // the birthday letters' preview is modal
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains(QStringLiteral("Querida irmã")));
    QVERIFY(pages[0].contains(QStringLiteral("Ana Paula")));
    QVERIFY(pages[1].contains(QStringLiteral("Querido irmão")));
    QVERIFY(pages[1].contains(QStringLiteral("Bruno Dias")));
    for (const QString& page : pages) {
        QVERIFY(page.contains(QStringLiteral("Feliz aniversário!")));
        QVERIFY(page.contains(QStringLiteral("Igreja Batista Esperança")));
        QVERIFY(page.contains(QStringLiteral("Rev. João Lima")));
        QVERIFY(page.contains(QStringLiteral("Pastora")));
        // No secretarial choice: the line and the title without a name.
        QVERIFY(page.contains(QStringLiteral("Secretário(a)")));
        QVERIFY(!page.contains(QStringLiteral("Marta Souza")));
    }
}

void LettersTest::introductionLetterNeedsAMemberAndMergesItsData() {
    pdftest::failOnCutOffText();
    // The new city's key goes into the member's CdCidade, so the letter has to look up the name
    // "Goiânia" to print it.
    const QVariant city = fx_.add("Cidade", {{"Nome", QStringLiteral("Goiânia")}, {"UF", "GO"}});
    member("Lucas Prado", QDate(1985, 1, 2), 1,
           {{"CPF", "12345678909"},
            {"Identidade", "MG-123"},
            {"CdCidade", city},
            {"DataAdmissao", QDate(2010, 5, 9)}});
    // A second member, with situation 4, who must not be offered. Without this row the count of 1
    // below would prove nothing.
    member("Inativo", QDate(1985, 1, 2), 1, {{"CdSituEcl1", 4}});
    fx_.add("CartaApresen",
            {{"Saudacao", QStringLiteral("Amados irmãos,")},
             {"Text", QStringLiteral("Apresentamos o irmão, membro em plena comunhão.")}});
    TFCartaApres screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.CmbNome->count(), 1);  // situation 1 only

    // Nothing has been chosen yet: the print must tell the user, put the focus on the member's
    // combo and produce no document.
    screen.ToolImprimirClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Ops! Para Qual Membro ?"));
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen.CmbNome));
    QVERIFY(desk_->documents().isEmpty());

    screen.CmbNome->setCurrentIndex(0);
    // The pastor's group stays as the screen set it, which must print his name and title. The
    // secretary gets the second title, "Secretaria", and the treasurer none, so his name must be
    // missing from the PDF.
    screen.GrpSecretario->button(1)->setChecked(true);
    screen.GrpTesoureiro->button(2)->setChecked(true);  // "Nenhum"
    screen.ToolImprimirClick();
    const QString pdf = lastPdf(*desk_);
    // Covers each source the letter merges: its title, the member's row, the saved text and the
    // church's row. Dates are expected as day/month/year, so 9 May 2010 reads "09/05/2010".
    // QVERIFY2 names the missing text when it fails.
    for (const QString& expected :
         {QStringLiteral("Carta de Apresentação"), QStringLiteral("Lucas Prado"),
          QStringLiteral("Goiânia"), QStringLiteral("12345678909"), QStringLiteral("MG-123"),
          QStringLiteral("09/05/2010"), QStringLiteral("Amados irmãos,"),
          QStringLiteral("plena comunhão"), QStringLiteral("01.234.567/0001-89"),
          QStringLiteral("Rev. João Lima"), QStringLiteral("Pastor Titular"),
          QStringLiteral("Marta Souza"), QStringLiteral("Secretaria"),
          QStringLiteral("Anápolis - GO,")})
        QVERIFY2(pdf.contains(expected), qPrintable(expected));
    QVERIFY(!pdf.contains(QStringLiteral("Paulo Reis")));

    // "Nenhum" in all three groups: no signature at all.
    for (QButtonGroup* group : {screen.GrpPastor, screen.GrpSecretario, screen.GrpTesoureiro})
        group->button(2)->setChecked(true);
    // Prints the same screen again with the changed choices; lastPdf then reads this newer
    // document.
    screen.ToolImprimirClick();
    const QString bare = lastPdf(*desk_);
    // addSignature draws its line even for an empty name. No underscores therefore means that no
    // signature was added at all, and not just one without a name.
    QVERIFY(!bare.contains(QStringLiteral("______")));
    QVERIFY(!bare.contains(QStringLiteral("Rev. João Lima")));
}

void LettersTest::longIntroductionLetterBreaksBetweenLines() {
    member("Lucas Prado", QDate(1985, 1, 2), 1);
    QStringList paragraphs;
    // The numbers are padded to two digits and searched for with the space after them, so "Linha
    // 01 " matches a single paragraph. Forty-five paragraphs of this length need more than one
    // page.
    for (int i = 1; i <= 45; ++i)
        paragraphs << QStringLiteral(
                          "<p>Linha %1 do texto: o irmão participou fielmente dos "
                          "cultos, da escola bíblica e do trabalho social da igreja "
                          "durante todos estes anos.</p>")
                          .arg(i, 2, 10, QLatin1Char('0'));
    fx_.add("CartaApresen", {{"Saudacao", "Prezados,"}, {"Text", paragraphs.join(QString())}});
    TFCartaApres screen(fx_.tab());
    screen.CmbNome->setCurrentIndex(0);
    screen.ToolImprimirClick();
    const QStringList pages = lastPages(*desk_);
    QVERIFY(pages.size() >= 2);
    const QString all = pages.join(QString());
    // Exactly one occurrence over all the pages: a break must neither lose a paragraph nor print
    // it again on the next page.
    for (int i = 1; i <= 45; ++i)
        QCOMPARE(all.count(QStringLiteral("Linha %1 ").arg(i, 2, 10, QLatin1Char('0'))), 1);
    // The page ends between two lines: each line is whole on one page.
    QVERIFY(pages[0].contains(QStringLiteral("Linha 01 ")));
    // The last paragraph is not on the first page, so the text did flow on and was not squeezed
    // into one page.
    QVERIFY(!pages[0].contains(QStringLiteral("Linha 45 ")));
    // The treasurer's name stands for the signatures, which must follow the end of the text and
    // not be repeated on the first page.
    QVERIFY(pages.last().contains(QStringLiteral("Paulo Reis")));
    QVERIFY(!pages[0].contains(QStringLiteral("Paulo Reis")));
    // The header of the letter heads every page.
    for (const QString& page : pages)
        QVERIFY(page.contains(QStringLiteral("Igreja Batista Esperança")));
}

void LettersTest::copyNamesStayInTheLettersFolder_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("file");
    QTest::newRow("a member") << QStringLiteral("Lucas Prado") << "Lucas Prado - 10-06-2025.pdf";
    // Each slash becomes a space, giving ".. .. etc passwd"; then the leading dots and spaces are
    // removed one by one until "etc passwd" is left.
    QTest::newRow("slashes and dots") << "../../etc/passwd"
                                      << "etc passwd - 10-06-2025.pdf";
    // The colon and the backslash after "C" become two spaces, which are folded into one.
    QTest::newRow("windows separators") << "C:\\Ana\\Paula"
                                        << "C Ana Paula - 10-06-2025.pdf";
    // The slash turns into a space and the name ends up empty, so "Carta" takes its place.
    QTest::newRow("nothing left") << "/"
                                  << "Carta - 10-06-2025.pdf";
}

void LettersTest::copyNamesStayInTheLettersFolder() {
    QFETCH(QString, who);
    QFETCH(QString, file);
    const QString path = letterCopyFileName(pdfDir_.path(), who, fx_.today);
    QCOMPARE(QFileInfo(path).fileName(), file);
    // Comparing the parent folder as well as the name shows that the file lies directly in the
    // folder and not somewhere below or above it.
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(pdfDir_.path()).absoluteFilePath());
}

void LettersTest::aCopyOfTheLetterIsKeptAsPdf() {
    QTemporaryDir letters;
    ScopedIniFile ini("ORVEL_INI", "Orvel.ini", {{"Folders/Letters", letters.filePath("Cartas")}});
    member("Lucas Prado", QDate(1985, 1, 2), 1);
    fx_.add("CartaApresen", {{"Saudacao", "Prezados,"}, {"Text", QStringLiteral("Apresentamos.")}});
    TFCartaApres screen(fx_.tab());
    QAction* copy = nullptr;
    for (QAction* action : screen.toolBar()->actions())
        if (action->text() == QStringLiteral("Salvar Cópia"))
            copy = action;
    QVERIFY(copy);
    copy->trigger();  // no member yet
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Ops! Para Qual Membro ?"));

    screen.CmbNome->setCurrentIndex(0);
    copy->trigger();
    copy->trigger();
    const QString first = letters.filePath("Cartas/Lucas Prado - 10-06-2025.pdf");
    const QString second = letters.filePath("Cartas/Lucas Prado - 10-06-2025 (2).pdf");
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Cópia da carta salva em ") + second);
    QVERIFY(QFile::exists(first));
    const QString pdf = pdftest::pdfText(second);
    QVERIFY(pdf.contains(QStringLiteral("Lucas Prado")));
    QVERIFY(pdf.contains(QStringLiteral("Apresentamos.")));
}

void LettersTest::invitationPrintsItsCopiesOncePerSheet() {
    fx_.add("CartaConvite",
            {{"Cabecalho", QStringLiteral("Culto de Ação de Graças")},
             {"Texto", QStringLiteral("Convidamos você e sua família.")},
             {"Formato", 4},
             {"CabCor", "255"},
             {"TexAlin", "taCenter"}},
            "Reg");
    TFCartaConvite screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.CmbFormato->currentText(), QStringLiteral("4"));
    for (int preview = 0; preview < 2; ++preview) {
        screen.ToolVisualizarClick();
        const QStringList pages = lastPages(*desk_);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages[0].count(QStringLiteral("Culto de Ação de Graças")), 4);
        QCOMPARE(pages[0].count(QStringLiteral("Convidamos você")), 4);
        QCOMPARE(pages[0].count(QStringLiteral("Igreja Batista Esperança")), 4);
        QVERIFY(desk_->documents().last().apart);  // beside the screen, not modal
    }
    // One copy a sheet, under the church's letter header.
    fx_.db().exec("UPDATE CartaConvite SET Formato = 1");
    screen.letters()->refresh();
    screen.ToolVisualizarClick();
    const QString one = lastPdf(*desk_);
    QCOMPARE(one.count(QStringLiteral("Convidamos você")), 1);
    QVERIFY(one.contains(QStringLiteral("Rua das Flores, 10")));

    // A new invitation starts with the defaults of the table.
    screen.navigator()->button(DbNavigator::Insert)->click();
    QCOMPARE(screen.letters()->text("TexAlin"), QStringLiteral("taLeftJustify"));
    QCOMPARE(screen.letters()->value("Formato").toInt(), 1);
    QCOMPARE(screen.letters()->value("Data").toDate(), fx_.today);
    screen.letters()->cancel();
}

void LettersTest::invitationFormats_data() {
    QTest::addColumn<int>("formato");
    QTest::addColumn<int>("churchBlocks");  // copies that carry the church's own block
    // In all four formats each copy names the church once, so both columns hold the same number.
    // They stay apart because the test counts the invitation's text and the church's name
    // separately.
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two, each with the church") << 2 << 2;
    QTest::newRow("three, each with the church line") << 3 << 3;
    QTest::newRow("four in two columns") << 4 << 4;
}

void LettersTest::invitationFormats() {
    QFETCH(int, formato);
    QFETCH(int, churchBlocks);
    // Only the heading, the text and the format are given; fonts, colours and alignment are left
    // out, so the print has to cope with a row without them.
    fx_.add("CartaConvite",
            {{"Cabecalho", QStringLiteral("Santa Ceia")},
             {"Texto", QStringLiteral("Venha participar.")},
             {"Formato", formato}},
            "Reg");
    TFCartaConvite screen(fx_.tab());
    screen.ToolVisualizarClick();
    const QStringList pages = lastPages(*desk_);
    // The copies share a single sheet in every format; a layout too tall for its part would show
    // up here as a second page.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].count(QStringLiteral("Santa Ceia")), formato);
    QCOMPARE(pages[0].count(QStringLiteral("Venha participar.")), formato);
    QCOMPARE(pages[0].count(QStringLiteral("Igreja Batista Esperança")), churchBlocks);
}

void LettersTest::transferRequestPrintsTwoCopies() {
    // Only some fields of the form are filled in, among them one child, so the request is also
    // printed with blanks.
    fx_.add("CartaPedidoTrans", {{"Igreja", QStringLiteral("Igreja Irmã de Goiás")},
                                 {"Endereco", "Av. Goiás, 5"},
                                 {"Nome", "Pedro Alves"},
                                 {"DataNasc", QDate(1970, 4, 1)},
                                 {"Conjuge", "Rita Alves"},
                                 {"Filho1", "Tiago Alves"},
                                 {"DataPed", QDate(2025, 6, 1)},
                                 {"Obs", QStringLiteral("Família em mudança.")}});
    TFCartaPedTrans screen(fx_.tab());
    screen.ToolVisualizarClick();
    const QStringList pages = lastPages(*desk_);
    QCOMPARE(pages.size(), 1);
    const QString& page = pages[0];
    QCOMPARE(page.count(QStringLiteral("PEDIDO DE CARTA DE TRANSFERÊNCIA")), 2);
    QCOMPARE(page.count(QStringLiteral("Comprovante Pedido nº:")), 2);
    // Each value must appear exactly twice, once in each copy on the sheet. A plain search would
    // still pass if one of the copies were left blank.
    for (const QString& expected :
         {QStringLiteral("Pedro Alves"), QStringLiteral("Rita Alves"),
          QStringLiteral("Tiago Alves"), QStringLiteral("01/04/1970"),
          QStringLiteral("Igreja Irmã de Goiás"), QStringLiteral("Família em mudança."),
          QStringLiteral("01/06/2025")})
        QVERIFY2(page.count(expected) == 2, qPrintable(expected));
}

void LettersTest::transferLettersAreConfirmedListedAndPrinted() {
    pdftest::failOnCutOffText();
    const int ana =
        member("Ana Souto", QDate(1980, 3, 5), 2,
               {{"DataBatismo", QDate(1995, 8, 20)}, {"DataAdmissao", QDate(2000, 1, 9)}});
    const int bia = member("Bia Lopes", QDate(1982, 3, 5), 2);
    fx_.add("CartaEnvioTrans", {{"CdMem", bia}, {"Igreja", "Outra"}, {"TransfOk", false}}, "Reg");
    TFCartaEnvioTrans screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.LbContador->text(), QStringLiteral("1"));
    QVERIFY(screen.FrameDesta->title().contains(
        QStringLiteral(" De: Igreja Batista Esperança - Centro ")));

    screen.navigator()->button(DbNavigator::Insert)->click();
    Dataset* ds = screen.letters();
    ds->setValue("CdMem", ana);
    ds->setValue("Igreja", QStringLiteral("Igreja de Destino"));
    ds->setValue("Cidade", QStringLiteral("Brasília"));
    ds->setValue("Voto", "12");
    ds->setValue("Ata", "7");
    ds->setValue("DataLeitura", QDate(2025, 5, 4));
    ds->setValue("DataConf", QDate(2025, 6, 1));
    screen.navigator()->button(DbNavigator::Post)->click();
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QCOMPARE(fx_.scalar("SELECT TransfOk FROM CartaEnvioTrans WHERE CdMem = ?", {ana}).toBool(),
             true);
    QCOMPARE(screen.LbContador->text(), QStringLiteral("2"));

    screen.GrpFiltro->button(1)->click();  // "Concluido"
    QCOMPARE(membertestColumn(ds, "Igreja"), QStringList({"Igreja de Destino"}));
    screen.GrpFiltro->button(2)->click();  // "Pendente"
    QCOMPARE(membertestColumn(ds, "Igreja"), QStringList({"Outra"}));
    screen.GrpFiltro->button(1)->click();

    screen.print(TFCartaEnvioTrans::Print::Letter);
    const QString letter = lastPdf(*desk_);
    QCOMPARE(letter.count(QStringLiteral("CARTA DE TRANSFERÊNCIA")), 3);
    QCOMPARE(letter.count(QStringLiteral("Ana Souto")), 3);
    QVERIFY(letter.contains(QStringLiteral("04/05/2025 e mediante o voto nr.: 12 da Ata nr.: 7")));
    QVERIFY(letter.contains(QStringLiteral("20/08/1995")));
    QVERIFY(letter.contains(QStringLiteral("Igreja de Destino")));

    ds->edit();
    ds->setValue("Obs", QStringLiteral("<p>Levou a <b>carta</b> em mãos.</p>"));
    screen.navigator()->button(DbNavigator::Post)->click();
    screen.print(TFCartaEnvioTrans::Print::Back);
    const QString back = lastPdf(*desk_);
    QCOMPARE(back.count(QStringLiteral("Observações")), 3);
    QCOMPARE(back.count(QStringLiteral("Levou a carta em mãos.")), 3);

    screen.print(TFCartaEnvioTrans::Print::List);
    const QString list = lastPdf(*desk_);
    QVERIFY(list.contains(QStringLiteral("CARTAS DE TRANSFERÊNCIA")));
    QVERIFY(list.contains(QStringLiteral("Cartas Envias e Confirmadas")));
    QVERIFY(list.contains(QStringLiteral("Registros: 1")));
    QVERIFY(list.contains(QStringLiteral("Ana Souto")));
    QVERIFY(!list.contains(QStringLiteral("Bia Lopes")));

    // Another member on a saved letter is asked first; No drops the change.
    ds->edit();
    desk_->answer(Desktop::No);
    screen.CmbMembro->setFocus();
    const int index = screen.CmbMembro->findText(QStringLiteral("Bia Lopes"));
    screen.CmbMembro->setCurrentIndex(index);
    emit screen.CmbMembro->activated(index);
    QCOMPARE(desk_->lastMessage().text,
             QStringLiteral("Tem Certeza Que deseja alterar este Registro?"));
    QCOMPARE(ds->state(), Dataset::State::Browse);
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM CartaEnvioTrans WHERE CdMem = ?", {ana}).toInt(), 1);
}

// Supplies main with a Qt application, which the screens need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(LettersTest)
#include "letters_test.moc"
