#include "query_members.h"

#include "queries/grouped_member_rows.h"
#include "queries/member_ages.h"
#include "queries/member_query_catalog.h"
#include "queries/member_query_screen.h"
#include "queries/query_screens.h"

#include "database/tab.h"
#include "host/screen_registry.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/testing/test_database.h"
#include "export/testing/xlsx_reader.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "report/testing/pdf_text.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include "data/dataset_model.h"
#include "register/link_label.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// --- choosing on a screen as the user would, without the mouse -----------------

void tick(MemberQueryScreen& s, const QString& name, bool on) {
    // A change of state emits toggled, as a click would; setting the state the box already has
    // emits nothing.
    s.choices().widgetAs<QCheckBox>(name)->setChecked(on);
}

void pickKey(MemberQueryScreen& s, const QString& name, const QVariant& key) {
    // The key is the code of the row and not its place in the list: key 4 in "situacao" is the
    // removed situation.
    s.choices().widgetAs<LookupChoiceCombo>(name)->setKey(key);
}

// A drop-down of fixed entries or a radio group.
void pickIndex(MemberQueryScreen& s, const QString& name, int index) {
    // The name must belong to a choice of the screen, as the widget is used without a null check.
    // Positions count from 0, so in "sexo" 1 is men and 2 is women.
    QWidget* w = s.choices().widget(name);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(index);
        return;
    }
    // A radio group is a container, so its buttons are looked up inside it and counted in the
    // order findChildren returns them.
    const QList<QRadioButton*> radios = w->findChildren<QRadioButton*>();
    radios.at(index)->setChecked(true);
}

void dates(MemberQueryScreen& s, const QDate& first, const QDate& last) {
    // An invalid QDate leaves that end of the range without a date, which
    // refusalsLeaveTheListAsItWas uses.
    s.choices().widgetAs<DateRangePicker>(QStringLiteral("datas"))->setRange({first, last});
}

void days(MemberQueryScreen& s, const QString& first, const QString& last) {
    // Takes day first, as typed ("20/12"), while the members' DiaAniv holds month first ("12/25").
    // The two forms must not be mixed up when adding cases.
    s.choices().widgetAs<DayMonthRangePicker>(QStringLiteral("dias"))->setDays(first, last);
}

// Needs a field called "Nome". The ministries list calls it "No_me" and is read by a lambda in its
// own test.
QStringList names(const Dataset& rows) {
    QStringList out;
    const int nome = rows.fieldIndex(QStringLiteral("Nome"));
    for (int row = 0; row < rows.recordCount(); ++row)
        out << rows.valueAt(row, nome).toString();
    return out;
}

QStringList listed(MemberQueryScreen& s) {
    return names(*s.list()->dataset());
}

// The entry of a tool button's drop-down.
QAction* menuEntry(MemberQueryScreen& s, const QString& tool, const QString& entry) {
    for (QAction* action : s.toolBar()->actions()) {
        // Matches the visible captions exactly and skips buttons without a drop-down, so a renamed
        // caption is no longer found.
        if (action->text() != tool || !action->menu())
            continue;
        for (QAction* item : action->menu()->actions())
            if (item->text() == entry)
                return item;
    }
    // Null when the button or the entry does not exist. Some callers check it, others trigger the
    // result directly.
    return nullptr;
}

// One row of declarationsFindTheirMembers: a screen, what to choose on it, and the names that must
// be listed, in order.
struct Case {
    const char* tag;
    const char* screen;
    // May be null, in which case the screen is searched with the choices it starts with.
    std::function<void(MemberQueryScreen&)> choose;
    const char* search;  // the search the button runs ("" the screen's own)
    QStringList expected;
};

}  // namespace

class MemberQueriesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyMenuEntryOpensItsScreen();
    void declarationsFindTheirMembers();
    void everyReportPrints();
    void refusalsLeaveTheListAsItWas();
    void ageSearchAgreesWithTheAgesShown();
    void agesAreCalendarAges_data();
    void agesAreCalendarAges();
    void calculatorCountsCalendarTime_data();
    void calculatorCountsCalendarTime();
    void calculatorRefusesImpossibleAndFutureDates();
    void birthdaysAcrossTheYearsEnd();
    void birthdayExportReadsBack();
    void ministriesExportAndOrdering();
    void labelSheetsFromThePdf();
    void identificationLabelsCarryTheYear();
    void situationPickersOpenOnTheFirstSituationByName();
    void theDeadArchiveLinksTheRemovalReasons();
    void thePhotoListPrintsNothingWhenEmpty();
    void widerMemberListsPrintWholeOnAPortraitPage();
    void theMainFunctionPanelHoldsItsFunctionBoxes();
    void citiesLeadersAndBandsAreChosenInGrids();
    void theWidestMainFunctionContentFitsThePage();
    void reportsPrintTheirTitlesAndRows();
    void memberSheetsForEveryListedMember();

private:
    int addMember(const QString& name, bool active, int situation, int sex,
                  const QVariantMap& more = {});
    std::unique_ptr<MemberQueryScreen> open(const char* id);

    TestDatabase testDb_;
    Database* db_ = nullptr;
    std::unique_ptr<TTab> tab_;
    // Must exist before a screen is opened, since a screen may search, and so give a message, as
    // soon as it is shown.
    std::unique_ptr<ScriptedDesktop> desk_;
    // Receives both the PDFs of the scripted desktop and the exported spreadsheets.
    std::unique_ptr<QTemporaryDir> folder_;
};

void MemberQueriesTest::initTestCase() {
    // Keeps the run away from the user's own settings and data folders.
    QStandardPaths::setTestModeEnabled(true);
}

int MemberQueriesTest::addMember(const QString& name, bool active, int situation, int sex,
                                 const QVariantMap& more) {
    return addQueryMember(*db_, name, active, situation, sex, more);
}

// A small membership: phones, mobiles, e-mails and neighbourhoods that are
// empty text or null, a 29 February birthday, birthdays at both ends of
// the year, a child, a removed member and an inactive one of another
// situation. Situations: 1 members, 2 children, 3 attendees, 4 removed.
void MemberQueriesTest::init() {
    db_ = &testDb_.open();
    tab_ = std::make_unique<TTab>(*db_);
    desk_ = std::make_unique<ScriptedDesktop>();
    folder_ = std::make_unique<QTemporaryDir>();
    // Documents sent to the preview are saved here as PDF, so that the tests can read their text
    // back.
    desk_->setPdfFolder(folder_->path());

    db_->exec(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"), {QStringLiteral("Centro")});
    db_->exec(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"),
              {QStringLiteral("Vila Nova")});
    db_->exec(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"),
              {QStringLiteral("Goiânia"), QStringLiteral("GO")});
    db_->exec(QStringLiteral("INSERT INTO FuncEcles1 (Nome) VALUES (?)"),
              {QStringLiteral("Diácono")});
    db_->exec(QStringLiteral("INSERT INTO FuncEcles1 (Nome) VALUES (?)"),
              {QStringLiteral("Músico")});

    // Fields without a value come in several forms: null, empty text and, for codes, 0. The
    // members below mix them, because a filter such as "without phone" must treat them alike.
    const QVariant null;
    // Member 1. Ana has a phone but an empty mobile, and was admitted on 1 March, the first day of
    // the range searched below.
    const int ana = addMember(QStringLiteral("Ana Souza"), true, 1, 2,
                              {{"Fone", "3212-0001"},
                               {"Celular", ""},
                               {"Email", "ana@igreja.org"},
                               {"CdBairro", 1},
                               {"CdCidade", 1},
                               {"Endereco", "Rua 1, 10"},
                               {"Cep", "74000-000"},
                               {"DataAdmissao", QDate(2013, 3, 1)},
                               {"DataNascimento", QDate(1990, 12, 25)},
                               {"DiaAniv", "12/25"},
                               {"CdEstadoCivil", 2},
                               {"CdFaixaEtaria", 4},
                               {"CdFuncEcl1", 2},  // Diácono
                               {"LiderFamilia", true}});
    // Ana leads her own family, so her family code is her own number, known only after the insert.
    db_->exec(QStringLiteral("UPDATE Membros SET CdFamilia = ? WHERE Registro = ?"), {ana, ana});
    // Member 2. Admitted on 31 March, the last day of the range searched below, with a null phone
    // and a null neighbourhood. He belongs to Ana's family without leading it.
    addMember(QStringLiteral("Bruno Lima"), true, 1, 1,
              {{"Fone", null},
               {"Celular", "9999-0002"},
               {"Email", null},
               {"CdBairro", null},
               {"DataAdmissao", QDate(2013, 3, 31)},
               {"DataNascimento", QDate(2000, 1, 5)},
               {"DiaAniv", "01/05"},
               {"CdFamilia", ana}});
    // Member 3. Admitted on 1 April, one day after the range; neighbourhood 0 instead of null; her
    // phone is empty and her mobile null, so she counts as having neither.
    addMember(QStringLiteral("Carla Dias"), true, 1, 2,
              {{"Fone", ""},
               {"Celular", null},
               {"Email", ""},
               {"CdBairro", 0},
               {"DataAdmissao", QDate(2013, 4, 1)},
               {"DataNascimento", QDate(2000, 2, 29)},
               {"DiaAniv", "02/29"}});
    // Member 4, the only child. He is current, so he appears in lists of all current members but
    // not in those of situation 1.
    addMember(QStringLiteral("Davi Nunes"), true, 2, 1,
              {{"Fone", "3212-0004"},
               {"Celular", "9999-0004"},
               {"CdBairro", 2},
               {"DataNascimento", QDate(2015, 6, 10)},
               {"DiaAniv", "06/10"}});
    // Member 5, the only one in the removed situation. His birthday, 31 December, falls inside the
    // window over the year's end, where he must still not be listed.
    addMember(QStringLiteral("Elias Antigo"), false, 4, 1,
              {{"Fone", "3212-0005"},
               {"CdBairro", 1},
               {"DataExclusao", QDate(2020, 5, 5)},
               {"DataNascimento", QDate(1950, 12, 31)},
               {"DiaAniv", "12/31"}});
    // Member 6. Inactive but not removed: she shows which screens, given a situation, also list
    // members who are not current.
    addMember(QStringLiteral("Fátima Reis"), false, 3, 2, {{"Fone", "3212-0006"}});
    // Member 7. Empty text in DiaAniv and no birth date: the one found by the "no birthday" entry.
    addMember(QStringLiteral("Gabriel Sem Data"), true, 1, 1,
              {{"Fone", "3212-0007"}, {"Celular", "9999-0007"}, {"DiaAniv", ""}});
}

void MemberQueriesTest::cleanup() {
    // The desktop is null if init() stopped before making it. The check of what it was given must
    // come before it is dropped.
    if (desk_)
        desk_->verifyAllUsed();
    desk_.reset();
    tab_.reset();
    folder_.reset();
}

std::unique_ptr<MemberQueryScreen> MemberQueriesTest::open(const char* id) {
    // No parent widget, so the unique_ptr is the sole owner of the screen.
    auto screen = std::unique_ptr<MemberQueryScreen>(
        makeMemberQuery(QString::fromLatin1(id), *tab_, nullptr));
    // makeMemberQuery gives null for an id that is not in the catalog; that null is passed on for
    // the caller to check.
    if (screen)
        screen->setExportFolder(folder_->path());
    return screen;
}

void MemberQueriesTest::everyMenuEntryOpensItsScreen() {
    // Written out here instead of taken from the catalog, so that a declaration that disappears
    // from the catalog fails the test.
    const QStringList ids = {"TFConsAdmissao",    "TFConsRemocao",
                             "TFArquivoMorto",    "TFConsCriancas",
                             "TFConsCasamento",   "TFConsSexo",
                             "TFMembrosDatas",    "TFMembrosEndereco",
                             "TFMembrosBairro",   "TFMembrosRegistro",
                             "TFMembrosNome",     "TFListaMembros",
                             "TFListaTelefones",  "TFMembrosEmail",
                             "TFMembrosContatos", "TFMembrosCodigoSexo",
                             "TFConsEstadoCivil", "TFMembrosSituacao",
                             "TFListaFoto",       "TFMembrosFuncoes",
                             "TFConsFuncoes",     "TFMembrosFuncaoPrincipal",
                             "TFMembrosCidade",   "TFConsFamilias",
                             "TFConsIdade",       "TFConsAniversario",
                             "TFAniversariantes", "TFFaixaEtaria",
                             "TFEtiqMembros",     "TFEtiqFamilia",
                             "TFFichasMembro"};
    // Fills the registry from the catalog; the lookups in the loop depend on it.
    installMemberQueryScreens();
    for (const QString& id : ids) {
        QVERIFY2(ScreenRegistry::isBuilt(id), qPrintable(id));
        const ScreenDef* def = ScreenRegistry::find(id);
        QVERIFY(def && def->create);
        // Created through the registry entry, as the program does it, and not through open(), so
        // the captured id and the cast to Screen are tested too.
        std::unique_ptr<Screen> screen(def->create(*tab_, nullptr));
        QVERIFY2(screen, qPrintable(id));
        QVERIFY2(!screen->windowTitle().isEmpty(), qPrintable(id));
        // Fits the work area of the main window on a 1366 x 768 screen.
        const QSize least = screen->minimumSizeHint();
        QVERIFY2(least.width() <= 1340 && least.height() <= 620,
                 qPrintable(
                     QStringLiteral("%1: %2 x %3").arg(id).arg(least.width()).arg(least.height())));
        // Opened, each lists what it lists at start without a message.
        QVERIFY(zvtest::showActive(screen.get()));
    }
    ZV_VERIFY_NO_MESSAGE(*desk_);

    // Etiqueta > "Aniversariantes" opens the birthday screen with its labels button.
    const ScreenDef* birthdays = ScreenRegistry::find("TFAniversariantes");
    std::unique_ptr<Screen> screen(birthdays->create(*tab_, nullptr));
    // Found by object name. The button exists from the start but is hidden until it is asked for.
    auto* labels = screen->findChild<QAction*>("ToolEtiqueta");
    QVERIFY(labels && !labels->isVisible());
    // An empty variant means a plain opening: the registry's request handler drops it and
    // onRequest is not called.
    birthdays->request(*screen, QString());
    QVERIFY(!labels->isVisible());
    // With a variant the handler calls the screen's onRequest, which here makes the labels button
    // visible.
    birthdays->request(*screen, "Etiqueta");
    QVERIFY(labels->isVisible());
}

void MemberQueriesTest::declarationsFindTheirMembers() {
    // The active members of situation 1. Davi is current as well, but as a child in situation 2,
    // so cases over all current members add him.
    const QStringList current = {"Ana Souza", "Bruno Lima", "Carla Dias", "Gabriel Sem Data"};
    const QList<Case> cases = {
        {"admissions: both ends of March included",
         "TFConsAdmissao",
         [](MemberQueryScreen& s) { dates(s, QDate(2013, 3, 1), QDate(2013, 3, 31)); },
         "",
         {"Ana Souza", "Bruno Lima"}},
        {"removals of 2020",
         "TFConsRemocao",
         [](MemberQueryScreen& s) { dates(s, QDate(2020, 1, 1), QDate(2020, 12, 31)); },
         "",
         {"Elias Antigo"}},
        {"dead archive", "TFArquivoMorto", nullptr, "", {"Elias Antigo", "Fátima Reis"}},
        {"children, all", "TFConsCriancas", nullptr, "", {"Davi Nunes"}},
        {"children, girls",
         "TFConsCriancas",
         [](MemberQueryScreen& s) { pickIndex(s, "sexo", 2); },
         "",
         {}},
        {"sex: women of every situation",
         "TFConsSexo",
         [](MemberQueryScreen& s) { pickIndex(s, "sexo", 2); },
         "",
         {"Ana Souza", "Carla Dias"}},
        {"sex: the removed situation is the dead archive",
         "TFConsSexo",
         [](MemberQueryScreen& s) {
             tick(s, "todos", false);
             pickKey(s, "situacao", 4);
         },
         "",
         {"Elias Antigo"}},
        {"neighbourhood: without one, null or 0",
         "TFMembrosBairro",
         [](MemberQueryScreen& s) { tick(s, "sembairro", true); },
         "",
         {"Bruno Lima", "Carla Dias", "Gabriel Sem Data"}},
        {"neighbourhood: Centro, current members",
         "TFMembrosBairro",
         [](MemberQueryScreen& s) { pickKey(s, "bairro", 1); },
         "",
         {"Ana Souza"}},
        {"neighbourhood: Centro, removed",
         "TFMembrosBairro",
         [](MemberQueryScreen& s) {
             // Centro holds Ana, who is current, and Elias, who was removed. Without the situation
             // the case above finds Ana; with situation 4 the same neighbourhood must give Elias
             // alone.
             pickKey(s, "bairro", 1);
             tick(s, "todos", false);
             pickKey(s, "situacao", 4);
         },
         "",
         {"Elias Antigo"}},
        {"phones: complete list",
         "TFListaTelefones",
         nullptr,
         "",
         {"Ana Souza", "Bruno Lima", "Carla Dias", "Davi Nunes", "Gabriel Sem Data"}},
        {"phones: without phone, empty or null",
         "TFListaTelefones",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 4); },
         "",
         {"Bruno Lima", "Carla Dias"}},
        {"phones: neither phone nor mobile",
         "TFListaTelefones",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 6); },
         "",
         {"Carla Dias"}},
        {"phones: phone and mobile",
         "TFListaTelefones",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 3); },
         "",
         {"Davi Nunes", "Gabriel Sem Data"}},
        {"phones: phone or mobile",
         "TFListaTelefones",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 2); },
         "",
         {"Ana Souza", "Bruno Lima", "Davi Nunes", "Gabriel Sem Data"}},
        {"phones: a situation, current or not",
         "TFListaTelefones",
         [](MemberQueryScreen& s) {
             // Fátima is inactive and is found all the same: on this screen a chosen situation is
             // not limited to current members.
             tick(s, "todos", false);
             pickKey(s, "situacao", 3);
         },
         "",
         {"Fátima Reis"}},
        {"e-mail: without, empty or null",
         "TFMembrosEmail",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 2); },
         "",
         {"Bruno Lima", "Carla Dias", "Davi Nunes", "Gabriel Sem Data"}},
        {"e-mail: with",
         "TFMembrosEmail",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 1); },
         "",
         {"Ana Souza"}},
        {"contacts: phone, no mobile",
         "TFMembrosContatos",
         [](MemberQueryScreen& s) {
             // In both groups 1 means "with" and 2 means "without". Ana's mobile is empty text,
             // not null, and must count as none.
             pickIndex(s, "fone", 1);
             pickIndex(s, "celular", 2);
         },
         "",
         {"Ana Souza"}},
        {"number, code, sex: men by name",
         "TFMembrosCodigoSexo",
         [](MemberQueryScreen& s) {
             // Position 1 is men, and order 2 is by name. Elias is a man too but not current, so
             // three names remain.
             pickIndex(s, "sexo", 1);
             pickIndex(s, "ordem", 2);
         },
         "",
         {"Bruno Lima", "Davi Nunes", "Gabriel Sem Data"}},
        {"marital status",
         "TFConsEstadoCivil",
         [](MemberQueryScreen& s) { pickKey(s, "estado", 2); },
         "",
         {"Ana Souza"}},
        {"situation of the register: members, every state", "TFMembrosSituacao",
         [](MemberQueryScreen& s) { pickKey(s, "principal", 1); }, "", current},
        {"list with photos: attendees",
         "TFListaFoto",
         [](MemberQueryScreen& s) { pickKey(s, "situacao", 3); },
         "",
         {"Fátima Reis"}},
        {"main function: with one",
         "TFMembrosFuncaoPrincipal",
         [](MemberQueryScreen& s) { pickIndex(s, "filtro", 1); },
         "",
         {"Ana Souza"}},
        {"main function: without one, null or 0",
         "TFMembrosFuncaoPrincipal",
         [](MemberQueryScreen& s) { pickIndex(s, "filtro", 2); },
         "",
         {"Bruno Lima", "Carla Dias", "Davi Nunes", "Fátima Reis", "Gabriel Sem Data"}},
        {"city",
         "TFMembrosCidade",
         [](MemberQueryScreen& s) { pickKey(s, "cidade", 1); },
         "",
         {"Ana Souza"}},
        {"family of the leader",
         "TFConsFamilias",
         [](MemberQueryScreen& s) { pickKey(s, "lider", 1); },
         "",
         {"Ana Souza", "Bruno Lima"}},
        {"birthdays: February",
         "TFAniversariantes",
         [](MemberQueryScreen& s) { pickIndex(s, "mes", 2); },
         "mes",
         {"Carla Dias"}},
        {"birthdays: no birthday",
         "TFAniversariantes",
         [](MemberQueryScreen& s) { pickIndex(s, "mes", 13); },
         "mes",
         {"Gabriel Sem Data"}},
        {"birthdays: every one registered",
         "TFAniversariantes",
         nullptr,
         "cadastrados",
         {"Bruno Lima", "Carla Dias", "Davi Nunes", "Ana Souza"}},
        {"birthdays: removed situation, December",
         "TFAniversariantes",
         [](MemberQueryScreen& s) {
             // Ana (25/12) and Elias (31/12) both have birthdays in December; the removed
             // situation must leave only Elias.
             pickIndex(s, "mes", 12);
             tick(s, "todos", false);
             pickKey(s, "situacao", 4);
         },
         "mes",
         {"Elias Antigo"}},
        {"age band",
         "TFFaixaEtaria",
         [](MemberQueryScreen& s) { pickKey(s, "faixa", 4); },
         "",
         {"Ana Souza"}},
        {"labels: a situation lists its inactive members",
         "TFEtiqMembros",
         [](MemberQueryScreen& s) { pickKey(s, "situacao", 3); },
         "",
         {"Fátima Reis"}},
        {"labels: every current member", "TFEtiqMembros",
         [](MemberQueryScreen& s) {
             // Order 2 is by name. The expected list is put together from the first three of the
             // current names, then Davi, then Gabriel, which places the child where the alphabet
             // does.
             tick(s, "todos", true);
             pickIndex(s, "ordem", 2);
         },
         "", current.mid(0, 3) + QStringList{"Davi Nunes", "Gabriel Sem Data"}},
        {"family heads", "TFEtiqFamilia", nullptr, "", {"Ana Souza"}},
        {"member sheets: current members by name",
         "TFFichasMembro",
         nullptr,
         "",
         {"Ana Souza", "Bruno Lima", "Carla Dias", "Davi Nunes", "Gabriel Sem Data"}},
    };
    for (const Case& c : cases) {
        // A new screen for each case, so that no choice is carried over from the one before.
        auto screen = open(c.screen);
        QVERIFY2(screen, c.screen);
        if (c.choose)
            c.choose(*screen);
        // search() is false when a choice is refused; the text of the failure then includes what
        // the desktop was told.
        QVERIFY2(screen->search(QString::fromLatin1(c.search)),
                 qPrintable(QString::fromLatin1(c.tag) + ": " + desk_->describe()));
        QStringList expected;
        for (const QString& name : c.expected)
            expected << name;
        // Prints the whole list found, since QCOMPARE on two lists reports just the first
        // difference.
        if (listed(*screen) != expected)
            qWarning("%s: %s", c.tag, qPrintable(listed(*screen).join(", ")));
        QCOMPARE(listed(*screen), expected);
        // The counter has at least three digits, filled with zeros: two members found read "002",
        // none "000".
        QCOMPARE(screen->list()->counterText(),
                 QStringLiteral("%1").arg(expected.size(), 3, 10, QLatin1Char('0')));
    }
    // Checked once for all the cases: a single message in any of them fails here.
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

// Every report of every list previews what was found (or says there is
// nothing to print), with the members' names on it.
void MemberQueriesTest::everyReportPrints() {
    pdftest::failOnCutOffText();
    // Goes through the catalog itself, so a screen or report added there is printed here without a
    // change to the test.
    for (const MemberQueryDef& def : memberQueryCatalog()) {
        auto screen = open(qPrintable(def.id));
        // A screen that cannot search with its starting choices is passed over; its refusal is
        // cleared so that it is not taken for a message of a later report.
        if (!screen->search()) {  // needs a choice first
            desk_->clearRecord();
            continue;
        }
        QueryList* list = screen->list();
        for (int i = 0; i < list->reports().size(); ++i) {
            // Cleared before each report, so that one document below means one from this report.
            desk_->clearRecord();
            screen->ToolPrintClick(i);
            const QString what = def.id + " / " + list->reports().at(i).caption;
            // A report with a message for the empty case must give that message and print nothing.
            // One without such a message goes on and must still produce a document.
            if (list->count() == 0 && !list->reports().at(i).emptyMessage.isEmpty()) {
                QCOMPARE(desk_->lastMessage().text, list->reports().at(i).emptyMessage);
                continue;
            }
            QVERIFY2(desk_->documents().size() == 1, qPrintable(what + ": " + desk_->describe()));
            QVERIFY2(desk_->documents().at(0).pages > 0, qPrintable(what));
            const QString text = pdftest::pdfText(desk_->documents().at(0).pdfPath);
            // Skipped for an empty list, and for lists whose name field is called something else.
            if (list->count() > 0 && list->dataset()->fieldIndex("Nome") >= 0) {
                const QString first =
                    list->dataset()->valueAt(0, list->dataset()->fieldIndex("Nome")).toString();
                // The city screen is exempt from the check on the name, but its reports must still
                // have pages.
                QVERIFY2(text.contains(first) || def.id == "TFMembrosCidade",
                         qPrintable(what + ": " + first));
            }
        }
    }
}

void MemberQueriesTest::refusalsLeaveTheListAsItWas() {
    // One row: what is chosen wrongly, the exact message, and where the user is put to correct it.
    struct Refusal {
        const char* screen;
        std::function<void(MemberQueryScreen&)> choose;
        QString message;
        QString focus;  // the choice that gets the focus
    };
    // The wedding screen refuses a window from 10/12 to 05/01 as reversed, while the birthday
    // screens accept one over the year's end (see birthdaysAcrossTheYearsEnd). The rule belongs to
    // the screen and not to the day picker, so keep both cases.
    const QList<Refusal> refusals = {
        {"TFConsAdmissao",
         [](MemberQueryScreen& s) { dates(s, QDate(2013, 4, 1), QDate(2013, 3, 1)); },
         "Data Inicial maior que a data final", "datas"},
        {"TFConsAdmissao", [](MemberQueryScreen& s) { dates(s, QDate(), QDate(2013, 3, 1)); },
         "Defina a data inicial", "datas"},
        {"TFConsEstadoCivil",
         [](MemberQueryScreen& s) {
             s.choices().widgetAs<LookupChoiceCombo>("estado")->clearChoice();
         },
         "Escolha um Estado Civil !", "estado"},
        {"TFMembrosBairro",
         [](MemberQueryScreen& s) {
             s.choices().widgetAs<LookupChoiceCombo>("bairro")->clearChoice();
         },
         "Escolha o bairro!", "bairro"},
        {"TFConsIdade",
         [](MemberQueryScreen& s) {
             tick(s, "todos", false);
             s.choices().widgetAs<LookupChoiceCombo>("situacao")->clearChoice();
         },
         "Escolha o tipo de membro!", "situacao"},
        {"TFConsCasamento", [](MemberQueryScreen& s) { days(s, "10/12", "05/01"); },
         "Data Inicial maior que a data final", "dias"},
        {"TFConsAniversario", [](MemberQueryScreen& s) { days(s, "31/02", "10/03"); },
         "31/02 = Data Inválida!", "dias"},
        {"TFConsAniversario", [](MemberQueryScreen& s) { days(s, "", "10/03"); },
         "Defina a data inicial", "dias"},
    };
    for (const Refusal& r : refusals) {
        auto screen = open(r.screen);
        // A widget can take the keyboard focus only in an active window, and the focus is checked
        // below.
        QVERIFY(zvtest::showActive(screen.get()));
        // Showing the screen may have left messages of its own; from here the last message is the
        // one from this search.
        desk_->clearRecord();
        r.choose(*screen);
        QVERIFY(!screen->search());
        QCOMPARE(desk_->lastMessage().text, r.message);
        QWidget* choice = screen->choices().widget(r.focus);
        QWidget* focus = zvtest::focused();
        // A date or day picker is made of several widgets, so the focus may sit on an editor
        // inside the choice and not on the choice itself.
        QVERIFY2(focus && (focus == choice || choice->isAncestorOf(focus)),
                 qPrintable(r.message + " -> " + (focus ? focus->objectName() : "none")));
        QCOMPARE(screen->list()->counterText(), QStringLiteral("000"));
        // A screen may not have searched yet, or may have searched at start and found nobody; both
        // count as an untouched list.
        QVERIFY(!screen->list()->isSearched() || screen->list()->count() == 0);
    }
}

void MemberQueriesTest::ageSearchAgreesWithTheAgesShown() {
    // The birth dates are worked out from the current date, so that the expected ages do not go
    // stale as years pass.
    const QDate today = QDate::currentDate();
    // 30 today; 30 until tomorrow; 30 since yesterday's birthday a year ago
    // minus one day (turns 31 tomorrow); 31 today.
    addMember(QStringLiteral("Idade 30 hoje"), true, 1, 1,
              {{"DataNascimento", today.addYears(-30)}});
    // Turns 30 tomorrow and is still 29 today: must be left out of a search from 30 to 30.
    addMember(QStringLiteral("Idade 29 vespera"), true, 1, 1,
              {{"DataNascimento", today.addYears(-30).addDays(1)}});
    // Turns 31 tomorrow, so this is the oldest birth date that still gives 30 today.
    addMember(QStringLiteral("Idade 30 ate amanha"), true, 1, 1,
              {{"DataNascimento", today.addYears(-31).addDays(1)}});
    // Turned 31 today: one day older than the member above and already outside the range.
    addMember(QStringLiteral("Idade 31 hoje"), true, 1, 1,
              {{"DataNascimento", today.addYears(-31)}});
    auto screen = open("TFConsIdade");
    screen->choices().widgetAs<QSpinBox>("inicio")->setValue(30);
    screen->choices().widgetAs<QSpinBox>("fim")->setValue(30);
    pickIndex(*screen, "ordem", 3);  // the youngest first
    QVERIFY(screen->search());
    // Youngest first puts the one who turned 30 today before the one about to turn 31. The two
    // just outside the range must both be absent.
    QCOMPARE(listed(*screen), (QStringList{"Idade 30 hoje", "Idade 30 ate amanha"}));
    const Dataset& rows = *screen->list()->dataset();
    for (int row = 0; row < rows.recordCount(); ++row)
        QCOMPARE(rows.valueAt(row, rows.fieldIndex("Idade")).toInt(), 30);
    // The line names both ends of the range even when they are the same.
    QCOMPARE(screen->description(),
             QStringLiteral("Pesquisa: Idade de: 30 à 30 anos, Sexo: Todos, Todo Cadastro"));

    // A minimum above the maximum finds nobody; the report then refuses.
    screen->choices().widgetAs<QSpinBox>("inicio")->setValue(40);
    // A range from 40 to 30 is not refused: the search succeeds and finds nobody, and it is the
    // report that gives the message.
    QVERIFY(screen->search());
    QCOMPARE(screen->list()->count(), 0);
    screen->ToolPrintClick(0);
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Não exite dados para impressão!"));
    QVERIFY(desk_->documents().isEmpty());
}

void MemberQueriesTest::agesAreCalendarAges_data() {
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("age");
    QTest::newRow("on the 30th birthday") << QDate(1994, 7, 15) << QDate(2024, 7, 15) << 30;
    QTest::newRow("the day before") << QDate(1994, 7, 15) << QDate(2024, 7, 14) << 29;
    // 365 days make a full year here. Dividing the days by 365.25 would give just under 1 and
    // round down to 0, which is why ages are counted on the calendar.
    QTest::newRow("365 days, no 29 February") << QDate(2022, 3, 1) << QDate(2023, 3, 1) << 1;
    // In a common year someone born on 29 February completes the year on 1 March: still 20 on 28
    // February 2021, and 21 the next day.
    QTest::newRow("29 February, on 28 February") << QDate(2000, 2, 29) << QDate(2021, 2, 28) << 20;
    QTest::newRow("29 February, on 1 March") << QDate(2000, 2, 29) << QDate(2021, 3, 1) << 21;
    QTest::newRow("29 February, in a leap year") << QDate(2000, 2, 29) << QDate(2024, 2, 29) << 24;
    // No birth date and a date in the future both give age 0, never a negative number.
    QTest::newRow("no birth date") << QDate() << QDate(2024, 1, 1) << 0;
    QTest::newRow("born after today") << QDate(2025, 1, 1) << QDate(2024, 1, 1) << 0;
}

void MemberQueriesTest::agesAreCalendarAges() {
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, age);
    QCOMPARE(memberage::calendarAge(birth, today), age);
    // The two rows without a usable birth date stop here: they show age 0, but the search bounds
    // are not meant to match them.
    if (!birth.isValid() || birth > today)
        return;
    // The search bounds agree with the age shown: found from `age` to `age`,
    // not from age + 1, nor up to age - 1.
    QVERIFY(memberage::birthRange(age, age, today).contains(birth));
    // Starts at the next age up, which catches a lower age bound that is a day too generous.
    QVERIFY(!memberage::birthRange(age + 1, age + 5, today).contains(birth));
    // Age 0 has no age below it; the range would end at -1.
    if (age > 0)
        QVERIFY(!memberage::birthRange(0, age - 1, today).contains(birth));
}

void MemberQueriesTest::calculatorCountsCalendarTime_data() {
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::newRow("exactly one year")
        << QDate(2022, 3, 10) << QDate(2023, 3, 10)
        << QStringLiteral("1 ano, 0 meses e 0 dias = (12 meses ou 365 dias)");
    QTest::newRow("one year over a 29 February")
        << QDate(2023, 3, 10) << QDate(2024, 3, 10)
        << QStringLiteral("1 ano, 0 meses e 0 dias = (12 meses ou 366 dias)");
    QTest::newRow("November into January")
        << QDate(2023, 11, 20) << QDate(2024, 1, 25)
        << QStringLiteral("0 anos, 2 meses e 5 dias = (2 meses ou 66 dias)");
    QTest::newRow("end of a month: 31 February is 1 March")
        << QDate(2024, 1, 31) << QDate(2024, 3, 1)
        << QStringLiteral("0 anos, 1 mês e 0 dias = (1 mês ou 30 dias)");
    QTest::newRow("end of a month, the day before")
        << QDate(2024, 1, 31) << QDate(2024, 2, 29)
        << QStringLiteral("0 anos, 0 meses e 29 dias = (0 meses ou 29 dias)");
    QTest::newRow("29 February, on 28 February of a common year")
        << QDate(2000, 2, 29) << QDate(2001, 2, 28)
        << QStringLiteral("0 anos, 11 meses e 30 dias = (11 meses ou 365 dias)");
    QTest::newRow("29 February, on 1 March of a common year")
        << QDate(2000, 2, 29) << QDate(2001, 3, 1)
        << QStringLiteral("1 ano, 0 meses e 0 dias = (12 meses ou 366 dias)");
    QTest::newRow("29 February, thirty years less a day")
        << QDate(2000, 2, 29) << QDate(2030, 2, 28)
        << QStringLiteral("29 anos, 11 meses e 30 dias = (359 meses ou 10957 dias)");
    QTest::newRow("29 February, on the next 29 February")
        << QDate(2000, 2, 29) << QDate(2004, 2, 29)
        << QStringLiteral("4 anos, 0 meses e 0 dias = (48 meses ou 1461 dias)");
    QTest::newRow("29 February, on 28 February of a leap year")
        << QDate(2000, 2, 29) << QDate(2004, 2, 28)
        << QStringLiteral("3 anos, 11 meses e 30 dias = (47 meses ou 1460 dias)");
    QTest::newRow("today") << QDate(2024, 5, 5) << QDate(2024, 5, 5)
                           << QStringLiteral("0 anos, 0 meses e 0 dias = (0 meses ou 0 dias)");
}

void MemberQueriesTest::calculatorCountsCalendarTime() {
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    const memberage::Breakdown b = memberage::breakdown(birth, today);
    QCOMPARE(memberage::describe(b), text);
    // One count: the totals agree with the breakdown and the age shown.
    QCOMPARE(b.totalMonths, b.years * 12 + b.months);
    QCOMPARE(b.years, memberage::calendarAge(birth, today));
    QVERIFY(b.days >= 0 && b.days <= 30);
}

void MemberQueriesTest::calculatorRefusesImpossibleAndFutureDates() {
    auto screen = open("TFConsIdade");
    QVERIFY(zvtest::showActive(screen.get()));
    auto* date = screen->findChild<QLineEdit*>("calcData");
    auto* run = screen->findChild<QPushButton*>("calcular");
    auto* result = screen->findChild<QLineEdit*>("calcResultado");
    QVERIFY(date && run && result);
    const QDate yearAgo = QDate::currentDate().addYears(-1);
    const struct {
        QString typed;
        QString message;  // empty: a result
    } cases[] = {
        {"31/02/2020", QStringLiteral("Data Inválida!")},
        {"15/13/2020", QStringLiteral("Data Inválida!")},
        {QDate::currentDate().addDays(1).toString("dd/MM/yyyy"),
         QStringLiteral("Impossível realizar cálculo! Data > que a data atual!")},
        {yearAgo.toString("dd/MM/yyyy"), QString()},
    };
    for (const auto& c : cases) {
        desk_->clearRecord();
        result->clear();
        date->setText(c.typed);
        run->click();
        if (c.message.isEmpty()) {
            ZV_VERIFY_NO_MESSAGE(*desk_);
            QVERIFY2(result->text().startsWith("1 ano, 0 meses e 0 dias"),
                     qPrintable(result->text()));
        } else {
            QCOMPARE(desk_->lastMessage().text, c.message);
            QVERIFY(result->text().isEmpty());
        }
    }
}

void MemberQueriesTest::birthdaysAcrossTheYearsEnd() {
    // A window from 20/12 to 10/01 is December's end and January's start.
    for (const char* id : {"TFConsAniversario", "TFAniversariantes"}) {
        // The same window on both birthday screens, which are separate declarations and could come
        // to differ.
        auto screen = open(id);
        days(*screen, "20/12", "10/01");
        QVERIFY2(screen->search(), qPrintable(desk_->describe()));
        // The order follows the day of the year, not the window: Bruno (05/01) comes before Ana
        // (25/12) although the window starts in December. Elias (31/12) was removed and is not
        // listed.
        QCOMPARE(listed(*screen), (QStringList{"Bruno Lima", "Ana Souza"}));
    }
    // 29/02 is a day of the year.
    auto screen = open("TFConsAniversario");
    // A window of one day, which must neither be refused as an impossible date nor miss Carla.
    days(*screen, "29/02", "29/02");
    QVERIFY(screen->search());
    QCOMPARE(listed(*screen), QStringList{"Carla Dias"});
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

void MemberQueriesTest::birthdayExportReadsBack() {
    auto screen = open("TFConsAniversario");
    QVERIFY(screen->search("todos"));
    screen->ToolExportClick();
    QCOMPARE(desk_->openedUrls().size(), 1);
    XlsxReader sheet;
    QString error;
    QVERIFY2(sheet.open(desk_->openedUrls().constFirst().toLocalFile(), &error), qPrintable(error));
    QCOMPARE(sheet.rowTexts(1), (QStringList{"Dia", "Nome", "Fone", "Celular"}));
    // The header and four members: Gabriel has no birthday and is left out, and Elias and Fátima
    // are not current.
    QCOMPARE(sheet.rowCount(), 5);
    // Bruno's phone is null in the database and comes out as an empty cell. The day is written
    // month first, as it is stored.
    QCOMPARE(sheet.rowTexts(2), (QStringList{"01/05", "Bruno Lima", "", "9999-0002"}));
    QCOMPARE(sheet.rowTexts(5), (QStringList{"12/25", "Ana Souza", "3212-0001", ""}));
}

void MemberQueriesTest::ministriesExportAndOrdering() {
    const auto ministry = [this](int member, int function, bool active, const QString& order) {
        db_->exec(QStringLiteral("INSERT INTO FuncEclesMem (CdMembro, CdFuncEcles1, Ativo, Ordem, "
                                 "DataConsag) VALUES (?, ?, ?, ?, ?)"),
                  {member, function, active, order, QDate(2010, 5, 1)});
    };
    const int deacon =
        db_->scalar("Select Cod From FuncEcles1 Where Nome = ?", {QStringLiteral("Diácono")})
            .toInt();
    ministry(2, deacon, true, "a");   // Bruno
    ministry(1, deacon, true, "b");   // Ana
    ministry(3, deacon, false, "c");  // a former ministry
    ministry(4, deacon + 1, true, "d");
    auto screen = open("TFMembrosFuncoes");
    pickKey(*screen, "funcao", deacon);
    QVERIFY(screen->search());
    const Dataset& rows = *screen->list()->dataset();
    const auto members = [&rows] {
        QStringList out;
        for (int row = 0; row < rows.recordCount(); ++row)
            out << rows.valueAt(row, rows.fieldIndex("No_me")).toString();
        return out;
    };
    QCOMPARE(members(), (QStringList{"Bruno Lima", "Ana Souza"}));

    // "Consulta Membros por Funcão Eclesiástica" opens on the current
    // ministries; "Ver Tudo" includes the former ones.
    {
        auto byFunction = open("TFConsFuncoes");
        const Dataset& listed = *byFunction->list()->dataset();
        QVERIFY(byFunction->search());
        QCOMPARE(listed.recordCount(), 3);
        QVERIFY(byFunction->search("tudo"));
        QCOMPARE(listed.recordCount(), 4);
    }

    screen->ToolExportClick();
    QCOMPARE(desk_->openedUrls().size(), 1);
    XlsxReader sheet;
    QVERIFY(sheet.open(desk_->openedUrls().constFirst().toLocalFile()));
    QCOMPARE(sheet.rowTexts(1),
             (QStringList{"Nome", "Função Ecles.", "SubFunção", "Data Consag.", "Data Inicio"}));
    QCOMPARE(sheet.rowTexts(2).mid(0, 2), (QStringList{"Bruno Lima", "Diácono"}));

    // "Ordenar" writes the names into the order and refuses a read-only session.
    auto* order = [&screen] {
        for (QPushButton* b : screen->findChildren<QPushButton*>())
            if (b->text() == "Ordenar")
                return b;
        return static_cast<QPushButton*>(nullptr);
    }();
    QVERIFY(order);
    db_->setReadOnly(true);
    order->click();
    QCOMPARE(
        desk_->lastMessage().text,
        QStringLiteral(
            "Este usuário não tem permissão para salvar: a sessão é somente de leitura e nada foi "
            "alterado."));
    QCOMPARE(db_->scalar("Select Ordem From FuncEclesMem Where CdMembro = 1").toString(), "b");
    db_->setReadOnly(false);
    order->click();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Dados ordenados com sucesso!"));
    QCOMPARE(db_->scalar("Select Ordem From FuncEclesMem Where CdMembro = 3").toString(),
             QStringLiteral("Carla Dias"));
    QCOMPARE(members(), (QStringList{"Ana Souza", "Bruno Lima"}));
    QVERIFY(!order->isEnabled());
}

void MemberQueriesTest::labelSheetsFromThePdf() {
    // 21 current members fill one sheet of 20 labels and one of a second.
    for (int i = 0; i < 16; ++i)
        addMember(QStringLiteral("Membro %1").arg(i, 2, 10, QLatin1Char('0')), true, 1, 1);
    auto screen = open("TFEtiqMembros");
    tick(*screen, "todos", true);
    QVERIFY(screen->search());
    // The 16 added here and the five current members of init(): Ana, Bruno, Carla, Davi and
    // Gabriel.
    QCOMPARE(screen->list()->count(), 21);

    // Both entries belong to the same button and print the list already found, so one search
    // serves the two sheets.
    QAction* two = menuEntry(*screen, "Etiqueta", "Etiqueta 2 Colunas");
    QAction* three = menuEntry(*screen, "Etiqueta", "Etiqueta 3 Colunas");
    QVERIFY(two && three);
    two->trigger();
    three->trigger();
    QCOMPARE(desk_->documents().size(), 2);
    const QString twoPdf = desk_->documents().at(0).pdfPath;
    const QString threePdf = desk_->documents().at(1).pdfPath;
    // 20 labels fit on a two-column sheet, so the 21st needs a second page; the three-column sheet
    // takes all 21 on one.
    QCOMPARE(desk_->documents().at(0).pages, 2);
    QCOMPARE(desk_->documents().at(1).pages, 1);
    const QSizeF letter = pdftest::pageSize(twoPdf);  // points
    // Letter paper is 8.5 by 11 inches, at 72 points an inch 612 by 792. A difference under one
    // point is allowed for rounding.
    QVERIFY2(qAbs(letter.width() - 612) < 1 && qAbs(letter.height() - 792) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(letter.width()).arg(letter.height())));
    const QStringList pages = pdftest::pageTexts(twoPdf);
    QVERIFY(pages.at(0).contains("Ana Souza"));
    QVERIFY(pages.at(0).contains("Rua 1, 10"));
    QVERIFY(pages.at(0).contains("Centro"));
    // simplified() turns each run of spaces and line breaks into one space, so the check does not
    // depend on how the PDF spaces its words.
    QVERIFY(pages.at(0).simplified().contains("74000-000 Goiânia - GO"));
    // The added names run from "Membro 00" to "Membro 15" and sort after Gabriel, so "Membro 15"
    // is the 21st label and falls on the second page.
    QVERIFY(!pages.at(0).contains("Membro 15"));
    QVERIFY(pages.at(1).contains("Membro 15"));
    // Two labels a row: Ana's and Bruno's names on the first line.
    QVERIFY(pdftest::lineWith(pages.at(0), "Ana Souza").contains("Bruno Lima"));
    // Three a row on the 3-column sheet.
    const QString firstLine = pdftest::lineWith(pdftest::pdfText(threePdf), "Ana Souza");
    QVERIFY2(firstLine.contains("Bruno Lima") && firstLine.contains("Carla Dias"),
             qPrintable(firstLine));
}

void MemberQueriesTest::citiesLeadersAndBandsAreChosenInGrids() {
    db_->exec(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"),
              {QStringLiteral("Anápolis"), QStringLiteral("GO")});
    const struct {
        const char* screen;
        const char* grid;
        const char* row;  // the name chosen in the grid
        QStringList listed;
    } cases[] = {{"TFMembrosCidade", "cidadeGrid", "Goiânia", {"Ana Souza"}},
                 {"TFConsFamilias", "liderGrid", "Ana Souza", {"Ana Souza", "Bruno Lima"}}};
    for (const auto& c : cases) {
        auto screen = open(c.screen);
        screen->show();  // the choices search once the screen is shown
        QVERIFY(screen->search());
        auto* grid = screen->findChild<DbGrid*>(QLatin1String(c.grid));
        QVERIFY2(grid && grid->isVisibleTo(screen.get()), c.screen);
        Dataset* rows = grid->dataset();
        QVERIFY(rows->locate(QStringLiteral("Nome"), QString::fromUtf8(c.row)));
        const Dataset& listed = *screen->list()->dataset();
        QStringList names;
        for (int row = 0; row < listed.recordCount(); ++row)
            names << listed.valueAt(row, listed.fieldIndex("Nome")).toString();
        QVERIFY2(names == c.listed, c.screen);
    }
    // The cities in name order, with their state.
    auto cities = open("TFMembrosCidade");
    Dataset* rows = cities->findChild<DbGrid*>("cidadeGrid")->dataset();
    QCOMPARE(rows->valueAt(0, rows->fieldIndex("Nome")).toString(), QStringLiteral("Anápolis"));
    QCOMPARE(rows->valueAt(0, rows->fieldIndex("UF")).toString(), QStringLiteral("GO"));
    // The age bands with their navigator.
    auto bands = open("TFFaixaEtaria");
    QVERIFY(bands->findChild<DbGrid*>("faixaGrid"));
    QVERIFY(bands->findChild<DbNavigator*>("faixaNavigator"));
}

void MemberQueriesTest::thePhotoListPrintsNothingWhenEmpty() {
    auto screen = open("TFListaFoto");
    screen->ToolPrintClick(0);  // nothing searched: nothing listed
    QVERIFY(desk_->documents().isEmpty());
    ZV_VERIFY_NO_MESSAGE(*desk_);
    // Listed, each member shows his control number under "Controle".
    const int ana = addMember(QStringLiteral("Ana Controle"), true, 1, 2);
    QVERIFY(screen->search());
    const Dataset& rows = *screen->list()->dataset();
    const DatasetModel* grid = screen->list()->grid()->datasetModel();
    const int last = grid->columnCount() - 1;
    QCOMPARE(grid->headerData(last, Qt::Horizontal).toString(), QStringLiteral("Controle"));
    const int row = int(names(rows).indexOf(QStringLiteral("Ana Controle")));
    QVERIFY(row >= 0);
    QCOMPARE(grid->index(row, last).data().toInt(), ana);
}

void MemberQueriesTest::theDeadArchiveLinksTheRemovalReasons() {
    auto screen = open("TFArquivoMorto");
    LinkLabel* removal = nullptr;
    for (LinkLabel* link : screen->findChildren<LinkLabel*>())
        if (link->text() == QStringLiteral("Removido por +"))
            removal = link;
    QVERIFY(removal);  // a link to the removal reasons' register
}

void MemberQueriesTest::situationPickersOpenOnTheFirstSituationByName() {
    for (const char* id : {"TFEtiqMembros", "TFAniversariantes"}) {
        auto screen = open(id);
        auto* situations = screen->choices().widgetAs<LookupChoiceCombo>("situacao");
        QVERIFY(situations);
        QCOMPARE(situations->currentText(), QStringLiteral("Crianças"));
    }
}

void MemberQueriesTest::theWidestMainFunctionContentFitsThePage() {
    addMember(QStringLiteral("Zacarias Largo"), true, 1, 1,
              {{"Endereco", "Rua das Palmeiras Reais, 1234"},
               {"Fone", "(62) 3333-4444"},
               {"Celular", "(62) 99999-8888"},
               {"FoneComercial", "(62) 3555-6666"},
               {"DataNascimento", QDate(1980, 3, 15)}});
    auto screen = open("TFMembrosFuncaoPrincipal");
    QVERIFY(screen->search());
    screen->ToolPrintClick(0);  // "End - Bairro - Cidade - Telefones - Celular - Fone Serv - ..."
    QCOMPARE(desk_->documents().size(), 1);
    const QString pdf = desk_->documents().at(0).pdfPath;
    const QSizeF page = pdftest::pageSize(pdf);
    QVERIFY(page.width() > page.height());  // landscape
    const QString line = pdftest::lineWith(pdftest::pdfText(pdf), "Zacarias");
    for (const char* shown :
         {"Rua das Palmeiras", "(62) 3333-4444", "(62) 99999-8888", "(62) 3555-6666", "15/03/1980"})
        QVERIFY2(line.contains(QLatin1String(shown)), qPrintable(line));
}

// The address lists (basic and complete), the neighbourhood list and the list
// with contacts are portrait pages, and a full row still prints whole.
void MemberQueriesTest::widerMemberListsPrintWholeOnAPortraitPage() {
    addMember(QStringLiteral("Zacarias Largo dos Santos"), true, 1, 1,
              {{"Endereco", "Rua das Palmeiras Reais, 1234"},
               {"CdBairro", 0},
               {"CdCidade", 1},
               {"Fone", "(62) 3333-4444"},
               {"Celular", "(62) 99999-8888"},
               {"FoneComercial", "(62) 3555-6666"},
               {"Email", "zacarias.santos@igreja.org"},
               {"DataNascimento", QDate(1980, 3, 15)}});
    const QStringList address = {"Rua das Palmeiras Reais, 1234", "Goiânia", "GO", "(62) 3333-4444",
                                 "(62) 99999-8888"};
    const struct {
        const char* screen;
        std::function<void(MemberQueryScreen&)> choose;
        int report;
        QStringList shown;
    } lists[] = {
        {"TFMembrosEndereco", {}, 0, {"Rua das Palmeiras Reais, 1234"}},  // "Basico"
        {"TFMembrosEndereco", {}, 1, address},                            // "Completo"
        {"TFMembrosRegistro", {}, 1, address},
        {"TFMembrosBairro", [](MemberQueryScreen& s) { tick(s, "sembairro", true); }, 0, address},
        {"TFMembrosSituacao",
         [](MemberQueryScreen& s) { pickKey(s, "principal", 1); },
         2,  // "Relatório com Contatos"
         {"Rua das Palmeiras Reais, 1234", "(62) 3333-4444", "(62) 99999-8888", "(62) 3555-6666",
          "zacarias.santos@igreja.org", "15/03/1980"}},
    };
    for (const auto& l : lists) {
        auto screen = open(l.screen);
        if (l.choose)
            l.choose(*screen);
        QVERIFY(screen->search());
        const int before = int(desk_->documents().size());
        screen->ToolPrintClick(l.report);
        QCOMPARE(int(desk_->documents().size()), before + 1);
        const QString pdf = desk_->documents().constLast().pdfPath;
        const QSizeF page = pdftest::pageSize(pdf);
        QVERIFY2(page.width() < page.height(), l.screen);  // portrait
        const QString line = pdftest::lineWith(pdftest::pdfText(pdf), "Zacarias Largo dos Santos");
        for (const QString& shown : l.shown)
            QVERIFY2(line.contains(shown), qPrintable(QString::fromLatin1(l.screen) + ": " + line));
    }
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

// "Imprimir Todos" and "Separar Páginas" belong to the print panel of the
// main-function list and show there only while a function is chosen; with
// them the report runs over every function, a page each.
void MemberQueriesTest::theMainFunctionPanelHoldsItsFunctionBoxes() {
    addMember(QStringLiteral("Miguel Músico"), true, 1, 1, {{"CdFuncEcl1", 3}});
    auto screen = open("TFMembrosFuncaoPrincipal");
    QVERIFY(zvtest::showActive(screen.get()));
    auto* panel = screen->findChild<QGroupBox*>(QStringLiteral("PnlImprimir"));
    auto* all = screen->choices().widgetAs<QCheckBox>(QStringLiteral("todas"));
    auto* apart = screen->choices().widgetAs<QCheckBox>(QStringLiteral("separar"));
    QVERIFY(panel && all && apart);
    QVERIFY(panel->isAncestorOf(all) && panel->isAncestorOf(apart));
    QVERIFY(screen->search());
    screen->printTool()->trigger();
    QVERIFY(panel->isVisible());
    QVERIFY(!all->isVisible() && !apart->isVisible());  // no function chosen

    panel->findChild<QPushButton*>(QStringLiteral("BtnSairPainel"))->click();
    pickKey(*screen, "funcao", 2);  // Diácono
    QVERIFY(screen->search());
    screen->printTool()->trigger();
    QVERIFY(all->isVisible() && apart->isVisible());
    auto* view = panel->findChild<QPushButton*>(QStringLiteral("BtnVisualizar"));
    view->click();
    all->setChecked(true);
    apart->setChecked(true);
    view->click();
    QCOMPARE(desk_->documents().size(), 2);
    const QString one = pdftest::pdfText(desk_->documents().at(0).pdfPath);
    QVERIFY(one.contains("Ana Souza") && !one.contains("Miguel Músico"));
    const QStringList pages = pdftest::pageTexts(desk_->documents().at(1).pdfPath);
    QCOMPARE(pages.size(), 2);  // Diácono, Músico
    QVERIFY(pages.at(0).contains("Ana Souza") && !pages.at(0).contains("Miguel Músico"));
    QVERIFY(pages.at(1).contains("Miguel Músico"));
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

void MemberQueriesTest::identificationLabelsCarryTheYear() {
    auto screen = open("TFEtiqMembros");
    tick(*screen, "todos", true);
    // A year found nowhere else in the data, so that seeing it on a label means it came from this
    // box.
    screen->choices().widgetAs<QSpinBox>("ano")->setValue(2031);
    QVERIFY(screen->search());
    menuEntry(*screen, "Imprimir", "Cod + Ano + Nome")->trigger();
    menuEntry(*screen, "Imprimir", "Ano + Nome")->trigger();
    menuEntry(*screen, "Imprimir", "Especial")->trigger();
    QCOMPARE(desk_->documents().size(), 3);
    const QString withNumber = pdftest::pdfText(desk_->documents().at(0).pdfPath);
    // Ana is member 1, printed with five digits, and the year must be on the same line.
    QVERIFY(pdftest::lineWith(withNumber, "00001").contains("2031"));
    QVERIFY(withNumber.contains("Ana Souza"));
    QVERIFY(
        pdftest::pdfText(desk_->documents().at(1).pdfPath).simplified().contains("2031 Ana Souza"));
    // The special label holds the block twice.
    QCOMPARE(pdftest::pdfText(desk_->documents().at(2).pdfPath).count("Ana Souza"), 2);
}

void MemberQueriesTest::reportsPrintTheirTitlesAndRows() {
    // One row: the choices, the search, the position of the report in the list's reports, and
    // texts that must all be on the page.
    struct Printed {
        const char* screen;
        std::function<void(MemberQueryScreen&)> choose;
        const char* search;
        int report;
        QStringList texts;
    };
    const QList<Printed> printed = {
        {"TFConsAdmissao",
         [](MemberQueryScreen& s) { dates(s, QDate(2013, 3, 1), QDate(2013, 3, 31)); },
         "",
         0,
         {"Consulta por Data de Admissão", "( 01/03/2013 a 31/03/2013 )", "Ana Souza", "Bruno Lima",
          "01/03/2013"}},
        {"TFListaTelefones",
         [](MemberQueryScreen& s) { pickIndex(s, "opcoes", 4); },
         "",
         0,
         {"Lista de Telefones", "Registros sem Telefone  -  Situação: Todo Cadastro",
          "Carla Dias"}},
        {"TFMembrosBairro",
         [](MemberQueryScreen& s) { tick(s, "sembairro", true); },
         "",
         0,
         {"Consulta de Membros por Bairro:", "SEM REGISTRO - Todos Membros", "Bruno Lima"}},
        {"TFAniversariantes",
         [](MemberQueryScreen& s) { pickIndex(s, "mes", 2); },
         "mes",
         2,
         {"Aniversariantes de Fevereiro", "Carla Dias", "Sábado"}},
        {"TFFaixaEtaria",
         [](MemberQueryScreen& s) { tick(s, "todas", true); },
         "",
         0,
         {"LISTA POR FAIXA ETÁRIA:", "Adultos  -  1 membro(s)", "Ana Souza"}},
    };
    for (const Printed& p : printed) {
        auto screen = open(p.screen);
        if (p.choose)
            p.choose(*screen);
        QVERIFY(screen->search(QString::fromLatin1(p.search)));
        // The record is not cleared between the rows, so the report must add exactly one document
        // to those already there.
        const int before = int(desk_->documents().size());
        screen->ToolPrintClick(p.report);
        QCOMPARE(int(desk_->documents().size()), before + 1);
        const QString text = pdftest::pdfText(desk_->documents().constLast().pdfPath);
        // Both sides are simplified, because the expected titles hold double spaces that the PDF
        // text need not keep.
        for (const QString& expected : p.texts)
            QVERIFY2(text.simplified().contains(QString(expected).simplified()),
                     qPrintable(QString::fromLatin1(p.screen) + ": " + expected));
    }
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

void MemberQueriesTest::memberSheetsForEveryListedMember() {
    // One member alone has a history, which shows whether a sheet repeats the text of the one
    // before it.
    db_->exec(QStringLiteral("UPDATE Membros SET Historico = ? WHERE Nome = ?"),
              {QStringLiteral("Batizado em 2001"), QStringLiteral("Bruno Lima")});
    auto screen = open("TFFichasMembro");
    QVERIFY(screen->search());
    // Ticked after the search: it decides what is printed, not what is listed.
    tick(*screen, "tudo", true);
    menuEntry(*screen, "Imprimir", "Folha Inteira")->trigger();
    QCOMPARE(desk_->documents().size(), 1);
    const QStringList pages = pdftest::pageTexts(desk_->documents().at(0).pdfPath);
    // One page for each member listed, five in all, so page numbers follow the list: 0 is Ana, 1
    // Bruno and 2 Carla.
    QCOMPARE(pages.size(), screen->list()->count());
    // Each sheet carries its own history only.
    QVERIFY(pages.at(1).contains("Batizado em 2001"));
    QVERIFY(!pages.at(0).contains("Batizado em 2001"));
    QVERIFY(!pages.at(2).contains("Batizado em 2001"));

    // Without the tick, the member picked by name alone, half a page.
    tick(*screen, "tudo", false);
    auto* jump = screen->choices().widgetAs<QComboBox>("nome");
    // The drop-down is filled after the search, with one entry for each row.
    QCOMPARE(jump->count(), screen->list()->count());
    // The drop-down starts with nothing picked, so the first press lands on entry 0 and three
    // presses reach entry 2.
    QTest::keyClick(jump, Qt::Key_Down);  // Ana Souza
    QTest::keyClick(jump, Qt::Key_Down);  // Bruno Lima
    QTest::keyClick(jump, Qt::Key_Down);  // Carla Dias
    // Rows count from 0, so 2 is the third member: picking a name moved the list without searching
    // again.
    QCOMPARE(screen->list()->dataset()->recNo(), 2);
    menuEntry(*screen, "Imprimir", "Meia Folha")->trigger();
    // The second document of this test; the full sheets printed above are the first.
    const QString half = pdftest::pdfText(desk_->documents().at(1).pdfPath);
    QVERIFY(half.contains("Carla Dias"));
    QVERIFY(!half.contains("Bruno Lima"));
}

// As in the export test, the class is declared in a .cpp file, so its generated .moc must be
// included here.
QTEST_MAIN(MemberQueriesTest)
#include "member_queries_test.moc"
