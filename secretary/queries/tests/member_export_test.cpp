/*
 * Drives the member export from the list's query, through the screen's choices and its export
 * button, to the .xlsx file, which is read back cell by cell. Before each test, init() opens the
 * test database, adds four members (three current, one removed) and makes an empty folder. Tests
 * that export point the program's settings at that folder, or at one inside it that does not
 * exist, and a scripted desktop records the messages and the files opened. The expected orders,
 * codes and counts below all rest on those four members, so a change in init() reaches nearly
 * every test.
 */
#include "query_members.h"

#include "database/membership_schema.h"
#include "database/tab.h"
#include "queries/list_export.h"
#include "queries/member_export_list.h"
#include "queries/member_export_screen.h"
#include "queries/spreadsheet_export.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/testing/ini_file.h"
#include "data/testing/test_database.h"
#include "export/testing/xlsx_reader.h"
#include "ui/testing/scripted_desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The exports folder the program's settings name, while the object lives.
class ExportIni : public ScopedIniFile {
public:
    // With Folders/Export set, SpreadsheetExport::folder() takes the folder as the user's own and
    // does not create it. That is what lets a test name a folder that does not exist and get a
    // refusal.
    explicit ExportIni(const QString& exportFolder)
        : ScopedIniFile("ORVEL_INI", QStringLiteral("Orvel.ini"),
                        {{QStringLiteral("Folders/Export"), exportFolder}}) {}
};

// Reads the rows by index and leaves the current row alone, so a test may call it without
// upsetting a recNo() check.
QStringList names(const Dataset& list) {
    QStringList out;
    const int nome = list.fieldIndex(QStringLiteral("Nome"));
    for (int row = 0; row < list.recordCount(); ++row)
        out << list.valueAt(row, nome).toString();
    return out;
}

// Looks at finished .xlsx files only; a leftover of another kind needs a wider listing, as in
// unwritableFolderLeavesListAndFolderAlone.
QStringList xlsxFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
}

}  // namespace

// QTest runs init() before and cleanup() after each test function, and again for each data row, so
// no member, file or setting passes from one case to the next.
class MemberExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listFollowsTheChoices_data();
    void listFollowsTheChoices();
    void columnsCoverTheWholeMemberRecord();
    void exportsThreeRowsInListOrder_data();
    void exportsThreeRowsInListOrder();
    void emptyListGivesTheHeaderOnly();
    void unwritableFolderLeavesListAndFolderAlone();
    void exportingTwiceWritesTwoFiles();
    void sayWhereTheFileIsWhenNoProgramOpensIt();
    void screenChoicesSetListAndPanels();
    void unknownFieldIsRefusedBeforeWriting();

private:
    int addMember(const QString& name, bool active, int situation, int sex,
                  const QVariantMap& more = {});
    XlsxReader exported(const QString& path);
    int columnOf(const XlsxReader& sheet, const QString& caption);

    TestDatabase testDb_;
    // Borrowed from testDb_, which owns the connection. tab_ is built on it, so cleanup() drops
    // tab_ before init() opens the database again.
    Database* db_ = nullptr;
    std::unique_ptr<TTab> tab_;
    std::unique_ptr<QTemporaryDir> folder_;
    // The member's number, known only after the insert. It serves as the family code and as the
    // expected "Registro" cell.
    int bruno_ = 0;
    int alvaro_ = 0;
    int erica_ = 0;
};

void MemberExportTest::initTestCase() {
    // Sends Qt's standard locations to test folders, so that a run does not touch the settings and
    // data of the user who starts it.
    QStandardPaths::setTestModeEnabled(true);
}

void MemberExportTest::init() {
    db_ = &testDb_.open();
    tab_ = std::make_unique<TTab>(*db_);
    folder_ = std::make_unique<QTemporaryDir>();

    // The lookup rows come before the members because the members name them by code: "Centro" is
    // neighbourhood 1, Goiânia city 1 and Uberlândia city 2.
    db_->exec(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"), {QStringLiteral("Centro")});
    db_->exec(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"),
              {QStringLiteral("Goiânia"), QStringLiteral("GO")});
    // A second city, in another state, keeps the place of residence apart from the place of birth:
    // if the export mixed the two, GO and MG would change places.
    db_->exec(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"),
              {QStringLiteral("Uberlândia"), QStringLiteral("MG")});

    // Registered in this order, so that number order and name order differ.
    bruno_ = addMember(QStringLiteral("Bruno Souza"), true, 1, 1,
                       {{"Codigo", "007"},
                        {"Fone", "(62) 3212-0001"},
                        {"Celular", "(62) 99876-5432"},
                        {"DataNascimento", QDate(1980, 3, 5)},
                        {"DiaAniv", "03/05"},
                        {"CdBairro", 1},
                        {"CdCidade", 1},
                        {"CdCidadeNasc", 2},
                        {"Cep", "74000-000"},
                        {"CdEstadoCivil", 2},
                        {"LiderFamilia", true}});
    // The family code of a leader is his own number, which exists only once he is inserted; hence
    // an update after the insert.
    db_->exec(QStringLiteral("UPDATE Membros SET CdFamilia = ? WHERE Registro = ?"),
              {bruno_, bruno_});
    erica_ = addMember(QStringLiteral("Érica Alves"), true, 3, 2);
    // In Bruno's family but not its leader, so the leader's name and the "is a leader" flag must
    // come out different for him.
    alvaro_ = addMember(QStringLiteral("Álvaro Lima"), true, 1, 1,
                        {{"CdFamilia", bruno_}, {"LiderFamilia", false}});
    // Inactive and in the removed situation: he must stay out of the list of all members and
    // appear when situation 4 is chosen.
    addMember(QStringLiteral("Zacarias Antigo"), false, 4, 1);
}

void MemberExportTest::cleanup() {
    // The settings object of a test is local to it and already gone here; what remains is the data
    // module and the folder, which QTemporaryDir deletes with its files.
    tab_.reset();
    folder_.reset();
}

int MemberExportTest::addMember(const QString& name, bool active, int situation, int sex,
                                const QVariantMap& more) {
    return addQueryMember(*db_, name, active, situation, sex, more);
}

XlsxReader MemberExportTest::exported(const QString& path) {
    // A file that cannot be opened gives a warning with the reader's error, and the reader is
    // returned all the same: it is the caller's comparisons that fail the test.
    XlsxReader reader;
    QString error;
    if (!reader.open(path, &error))
        qWarning("%s", qPrintable(error));
    return reader;
}

int MemberExportTest::columnOf(const XlsxReader& sheet, const QString& caption) {
    // Sheet columns count from 1 while indexOf counts from 0, so the first caption gives 0 + 1 =
    // 1. A caption that is not in the header gives -1 + 1 = 0, which is no column.
    return int(sheet.rowTexts(1).indexOf(caption)) + 1;
}

void MemberExportTest::listFollowsTheChoices_data() {
    QTest::addColumn<int>("situation");  // 0: every current member
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QStringList>("expected");

    // Number order is the order of registration in init(): Bruno, Érica, Álvaro.
    QTest::newRow("current members by number")
        << 0 << false
        << QStringList{"Bruno Souza", QString::fromUtf8("Érica Alves"),
                       QString::fromUtf8("Álvaro Lima")};
    // The accents matter here: a plain comparison of character codes would put Á and É after Z,
    // and Álvaro would come last instead of first.
    QTest::newRow("current members A - Z")
        << 0 << true
        << QStringList{QString::fromUtf8("Álvaro Lima"), "Bruno Souza",
                       QString::fromUtf8("Érica Alves")};
    QTest::newRow("situation 1") << 1 << false
                                 << QStringList{"Bruno Souza", QString::fromUtf8("Álvaro Lima")};
    QTest::newRow("removed members: the dead archive")
        << 4 << false << QStringList{"Zacarias Antigo"};
    // Nobody in init() has situation 2, so the list must be empty rather than fall back to all
    // members.
    QTest::newRow("situation nobody has") << 2 << true << QStringList{};
}

void MemberExportTest::listFollowsTheChoices() {
    QFETCH(int, situation);
    QFETCH(bool, byName);
    QFETCH(QStringList, expected);

    // The order is set before the list is shown, so that the first listing already comes in it;
    // showing one situation and showing all are separate calls, with 0 in the data standing for
    // all.
    MemberExportList list(*db_);
    if (byName)
        list.setOrder(MemberExportList::Order::Nome);
    if (situation > 0)
        list.showSituation(situation);
    else
        list.showAll();
    QCOMPARE(names(list.dataset()), expected);
}

void MemberExportTest::columnsCoverTheWholeMemberRecord() {
    const QList<ListExportColumn> columns = MemberExportList::exportColumns();
    QStringList fields;
    QStringList captions;
    for (const ListExportColumn& c : columns) {
        // Lower case on both sides, so a difference in capitals between the schema and the export
        // columns does not count as a missing field.
        fields << c.field.toLower();
        captions << c.caption;
    }
    // Every column of the member, once.
    const TableDef* members = membershipSchema().table(QStringLiteral("Membros"));
    // Stops the test here if the schema has no such table; the loop below goes through the
    // pointer.
    QVERIFY(members);
    // A count of exactly 1 catches both a member column left out of the export and one exported
    // twice.
    for (const ColumnDef& c : members->columns)
        QVERIFY2(fields.count(c.name.toLower()) == 1, qPrintable(c.name));
    // And the names behind the codes.
    for (const char* name : {"Se_xo", "Estado_Civil", "Bair_ro", "Cida_de", "UF_Cid", "Cid_Nasc",
                             "UF_Nasc", "Nacio_nalidade", "Poris_sao", "Nivel_Escolar",
                             "Situ_Ecles1", "Situ_Ecles2", "Mot_Admissao", "Mot_Remocao", "San_gue",
                             "Creden_cial", "Func_Ecles1", "Func_Ecles2", "Lider_Nome"})
        QVERIFY2(fields.contains(QString::fromLatin1(name).toLower()), name);
    // 19 is the length of the list of names above. With the checks before it, the sum leaves no
    // room for an extra field, so a new name behind a code must be added to that list and to this
    // number.
    QCOMPARE(fields.size(), members->columns.size() + 19);
    // A set drops duplicates, so equal sizes mean that the captions are all different. columnOf()
    // depends on this, as it stops at the first caption that matches.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), captions.size());

    // The list's query gives every one of them.
    MemberExportList list(*db_);
    list.showAll();
    // listSheetTable refuses a field the list lacks with a RuleError (see
    // unknownFieldIsRefusedBeforeWriting), so getting past this line already shows that the query
    // supplies each column.
    const SheetTable table = listSheetTable(list.dataset(), columns);
    QCOMPARE(table.columns.size(), columns.size());
    QCOMPARE(table.rows.size(), 3);
}

void MemberExportTest::exportsThreeRowsInListOrder_data() {
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("by number") << false
                               << QStringList{"Bruno Souza", QString::fromUtf8("Érica Alves"),
                                              QString::fromUtf8("Álvaro Lima")};
    QTest::newRow("A - Z") << true
                           << QStringList{QString::fromUtf8("Álvaro Lima"), "Bruno Souza",
                                          QString::fromUtf8("Érica Alves")};
}

void MemberExportTest::exportsThreeRowsInListOrder() {
    QFETCH(bool, byName);
    QFETCH(QStringList, expected);

    // Must be alive when the export runs, because the folder is read from the settings at that
    // moment.
    ExportIni ini(folder_->path());
    ScriptedDesktop desk;
    TFExportaMembros screen(*tab_, nullptr);
    if (byName)
        QTest::mouseClick(screen.RbNome, Qt::LeftButton);
    Dataset& list = screen.list().dataset();
    // The middle row of three: an export that left the list on its first or last row would be
    // noticed by the recNo() check.
    list.moveTo(1);
    screen.ToolExportar->trigger();

    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    const QStringList files = xlsxFiles(folder_->path());
    // One file exactly, which makes first() below the file of this export.
    QCOMPARE(files.size(), 1);
    const QString path = QDir(folder_->path()).filePath(files.first());
    QVERIFY(files.first().startsWith(QStringLiteral("Lista de Membros ")));
    // Opened with the desktop's spreadsheet program.
    QCOMPARE(desk.openedUrls().size(), 1);
    QCOMPARE(desk.openedUrls().first(), QUrl::fromLocalFile(path));
    // The list did not move.
    QCOMPARE(list.recNo(), 1);
    // Read straight after the export, while the bar still shows 3 of 3: the timer that empties it
    // fires only after kResetDelayMs.
    QCOMPARE(screen.ProgressBar1->value(), 3);
    QCOMPARE(screen.ProgressBar1->maximum(), 3);

    const XlsxReader sheet = exported(path);
    QCOMPARE(sheet.sheetNames(), QStringList{QStringLiteral("Membros")});
    QStringList captions;
    for (const ListExportColumn& c : MemberExportList::exportColumns())
        captions << c.caption;
    QCOMPARE(sheet.rowTexts(1), captions);
    // The header and three members.
    QCOMPARE(sheet.rowCount(), 4);
    const int nome = columnOf(sheet, QStringLiteral("Nome"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sheet.cell(i + 2, nome).text, expected.at(i));

    // Bruno's row, whatever the order: values in their kinds.
    const int row = int(expected.indexOf(QStringLiteral("Bruno Souza"))) + 2;
    const auto at = [&](const char* caption) {
        return sheet.cell(row, columnOf(sheet, QString::fromUtf8(caption)));
    };
    QCOMPARE(at("Registro").type, XlsxCell::Type::Number);
    QCOMPARE(int(at("Registro").number), bruno_);
    // Text and not a number, or the leading zeros of "007" would be lost.
    QCOMPARE(at("Nosso nº").text, QStringLiteral("007"));
    QCOMPARE(at("Sexo").text, QStringLiteral("Masculino"));
    QCOMPARE(at("Data Nasc.").date(), QDate(1980, 3, 5));
    // Month first: 5 March is stored as "03/05". It must stay text, since a spreadsheet could read
    // it as a date of its own.
    QCOMPARE(at("Dia Aniv.").text, QStringLiteral("03/05"));
    QCOMPARE(at("Fone").text, QStringLiteral("(62) 3212-0001"));
    QCOMPARE(at("Bairro").text, QStringLiteral("Centro"));
    QCOMPARE(at("Cidade").text, QString::fromUtf8("Goiânia"));
    QCOMPARE(at("UF").text, QStringLiteral("GO"));
    QCOMPARE(at("Natural de").text, QString::fromUtf8("Uberlândia"));
    QCOMPARE(at("UF Nasc.").text, QStringLiteral("MG"));
    QCOMPARE(at("CEP").text, QStringLiteral("74000-000"));
    QCOMPARE(at("Estado Civil").text, QStringLiteral("Casado(a)"));
    QCOMPARE(at("Situação").text, QStringLiteral("Membros"));
    // Two captions one letter apart: "Líder de Família" is the yes or no flag, "Líder da Família"
    // the name of the leader.
    QCOMPARE(at("Líder de Família").text, QString::fromUtf8("Sim"));
    QCOMPARE(at("Líder da Família").text, QStringLiteral("Bruno Souza"));
    // Bruno was given no wedding date, and the cell must be empty rather than hold some default
    // date.
    QVERIFY(at("Data Casamento").isEmpty());
    // Álvaro's family leader is Bruno.
    const int alvaroRow = int(expected.indexOf(QString::fromUtf8("Álvaro Lima"))) + 2;
    QCOMPARE(sheet.cell(alvaroRow, columnOf(sheet, QString::fromUtf8("Líder da Família"))).text,
             QStringLiteral("Bruno Souza"));
    QCOMPARE(sheet.cell(alvaroRow, columnOf(sheet, QString::fromUtf8("Líder de Família"))).text,
             QString::fromUtf8("Não"));

    // Header in the header colours.
    QCOMPARE(sheet.cell(1, 1).fontColor, QColor(Qt::white));
    QCOMPARE(sheet.cell(1, 1).fillColor, QColor(Qt::black));

    // The bar goes back to 0 a while after the export (once is enough to wait for).
    if (!byName)
        QTRY_COMPARE_WITH_TIMEOUT(screen.ProgressBar1->value(), 0,
                                  SpreadsheetExport::kResetDelayMs + 2000);
}

void MemberExportTest::emptyListGivesTheHeaderOnly() {
    ExportIni ini(folder_->path());
    ScriptedDesktop desk;
    TFExportaMembros screen(*tab_, nullptr);
    QTest::mouseClick(screen.ChkTodos, Qt::LeftButton);
    const int frequent = screen.CmbSituacao->findText(QStringLiteral("Crianças"));
    // findText gives -1 when the entry is not there, and setting that index would clear the choice
    // instead of failing.
    QVERIFY(frequent >= 0);
    screen.CmbSituacao->setCurrentIndex(frequent);
    // Called by hand after the index is set, so the test does not count on setCurrentIndex alone
    // to search again.
    screen.CmbSituacaoChange();
    QCOMPARE(screen.list().dataset().recordCount(), 0);
    QCOMPARE(screen.PnlContagem->text(), QStringLiteral("0"));

    screen.ToolExportar->trigger();
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    const QStringList files = xlsxFiles(folder_->path());
    QCOMPARE(files.size(), 1);
    const XlsxReader sheet = exported(QDir(folder_->path()).filePath(files.first()));
    QCOMPARE(sheet.rowCount(), 1);
    QCOMPARE(sheet.text(QStringLiteral("A1")), QStringLiteral("Registro"));
    QCOMPARE(sheet.columnCount(), MemberExportList::exportColumns().size());
    // With no rows the range is 0 to 1 and the value stays 0, so the bar neither fills nor turns
    // into a busy bar.
    QCOMPARE(screen.ProgressBar1->value(), 0);
    // An empty list is no failure: its file is written and opened like any other.
    QCOMPARE(desk.openedUrls().size(), 1);
}

void MemberExportTest::unwritableFolderLeavesListAndFolderAlone() {
    // Inside the temporary folder, so that a folder created by mistake would show up in the checks
    // below.
    const QString missing = QDir(folder_->path()).filePath(QStringLiteral("nao-existe"));
    ExportIni ini(missing);
    ScriptedDesktop desk;
    TFExportaMembros screen(*tab_, nullptr);
    Dataset& list = screen.list().dataset();
    list.moveTo(2);

    screen.ToolExportar->trigger();
    QCOMPARE(desk.messages().size(), 1);
    QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral("A lista não foi exportada.\nA pasta \"%1\" não existe.")
                 .arg(QDir::toNativeSeparators(missing)));
    QVERIFY(desk.openedUrls().isEmpty());
    QVERIFY(!QFileInfo::exists(missing));
    // Hidden entries are listed too, so a half-written temporary file would also fail the test.
    QVERIFY(QDir(folder_->path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty());
    QCOMPARE(list.recordCount(), 3);
    QCOMPARE(list.recNo(), 2);
    // On a failure the bar is emptied at once, without waiting for the timer.
    QCOMPARE(screen.ProgressBar1->value(), 0);
}

void MemberExportTest::exportingTwiceWritesTwoFiles() {
    ExportIni ini(folder_->path());
    ScriptedDesktop desk;
    TFExportaMembros screen(*tab_, nullptr);
    screen.ToolExportar->trigger();
    // Follows the first export at once, so a file name that depended on the clock alone could come
    // out the same; two files and two different addresses show that the first was not overwritten.
    screen.ToolExportar->trigger();
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    const QStringList files = xlsxFiles(folder_->path());
    QCOMPARE(files.size(), 2);
    QCOMPARE(desk.openedUrls().size(), 2);
    QVERIFY(desk.openedUrls().at(0) != desk.openedUrls().at(1));
    for (const QString& file : files)
        QCOMPARE(exported(QDir(folder_->path()).filePath(file)).rowCount(), 4);
}

void MemberExportTest::sayWhereTheFileIsWhenNoProgramOpensIt() {
    ExportIni ini(folder_->path());
    ScriptedDesktop desk;
    // The file is written but the desktop reports that it could not open it. The export still
    // counts as done, so the message is information with the path, not a warning.
    desk.setOpenUrlResult(false);
    TFExportaMembros screen(*tab_, nullptr);
    screen.ToolExportar->trigger();
    const QStringList files = xlsxFiles(folder_->path());
    QCOMPARE(files.size(), 1);
    const QString path = QDir(folder_->path()).filePath(files.first());
    QCOMPARE(desk.messages().size(), 1);
    QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Information);
    QCOMPARE(desk.lastMessage().text,
             QStringLiteral("A planilha foi gravada em \"%1\", mas não foi possível abri-la com o "
                            "programa de planilhas.")
                 .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(exported(path).rowCount(), 4);
}

void MemberExportTest::screenChoicesSetListAndPanels() {
    ScriptedDesktop desk;
    TFExportaMembros screen(*tab_, nullptr);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Exportar Lista de Membros"));
    QVERIFY(screen.ChkTodos->isChecked());
    QVERIFY(!screen.CmbSituacao->isEnabled());
    QCOMPARE(screen.CmbSituacao->currentText(), QStringLiteral("Membros"));
    QVERIFY(screen.RbRegistro->isChecked());
    QCOMPARE(screen.PnlContagem->text(), QStringLiteral("3"));
    QCOMPARE(screen.PnlPesquisa->text(), QStringLiteral("Consulta de todos Registros!"));

    QTest::mouseClick(screen.ChkTodos, Qt::LeftButton);
    QVERIFY(screen.CmbSituacao->isEnabled());
    QCOMPARE(screen.PnlPesquisa->text(), QStringLiteral("Consulta dos Membros: Membros"));
    // Bruno and Álvaro; Érica is current too, but in situation 3.
    QCOMPARE(screen.PnlContagem->text(), QStringLiteral("2"));

    screen.CmbSituacao->setCurrentIndex(screen.CmbSituacao->findText(QStringLiteral("Removidos")));
    screen.CmbSituacaoChange();
    QCOMPARE(screen.PnlPesquisa->text(), QStringLiteral("Consulta dos Membros: Removidos"));
    QCOMPARE(names(screen.list().dataset()), QStringList{QStringLiteral("Zacarias Antigo")});

    QTest::mouseClick(screen.ChkTodos, Qt::LeftButton);
    QVERIFY(!screen.CmbSituacao->isEnabled());
    QCOMPARE(screen.PnlPesquisa->text(), QStringLiteral("Consulta de todos Registros!"));
    // Ticking again gives back the three current members, although the combo was left on the
    // removed ones.
    QCOMPARE(screen.PnlContagem->text(), QStringLiteral("3"));
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

void MemberExportTest::unknownFieldIsRefusedBeforeWriting() {
    // A list whose columns name a field it lacks says which, before any file is made.
    MemberExportList list(*db_);
    list.showAll();
    // The first column exists in the list and the second does not, so the message must name the
    // second.
    QList<ListExportColumn> columns = {{QStringLiteral("Dia"), QStringLiteral("DiaAniv")},
                                       {QStringLiteral("Igreja"), QStringLiteral("Igreja")}};
    try {
        listSheetTable(list.dataset(), columns);
        // Reached only if nothing was thrown; without it a list that accepted the unknown field
        // would pass.
        QFAIL("no refusal");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), QStringLiteral("A lista não tem o campo \"Igreja\" para exportar."));
    }
}

// The .moc include after this is needed because a Q_OBJECT class is declared in a .cpp file, where
// the generated code has no header to include.
QTEST_MAIN(MemberExportTest)
#include "member_export_test.moc"
