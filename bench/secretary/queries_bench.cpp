// The member query screens on the large membership (20,000 members): one
// search of each kind of query (a date period, phones, sex, neighbourhood,
// age, a month's birthdays) beside the bare SQL that reads the same rows,
// and a full run of address labels of every current member (about 1,000
// sheets) to PDF beside the bare drawing of the same labels.

#include "bench_registry.h"
#include "bench_sql.h"

#include "database/tab.h"
#include "queries/address_labels.h"
#include "queries/member_query_catalog.h"
#include "queries/member_query_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "report/dataset_report_source.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using bench::expect;
using bench::readAll;

// The data module and the screens on the connection the runner hands over;
// made again when it opens another connection.
struct Session {
    QString connection;
    std::unique_ptr<TTab> tab;
    // Screens by id, kept from one action to the next. They are built on the tab, so they are
    // declared after it and destroyed before it.
    std::map<QString, std::unique_ptr<MemberQueryScreen>> screens;
};
Session session;

// Returns the screen for this id, making it on first use. The reference holds until a call with
// another connection clears the map.
MemberQueryScreen& screenFor(Database& db, const QString& id) {
    const QString name = db.handle().connectionName();
    if (session.connection != name || !session.tab) {
        session.screens.clear();
        session.tab = std::make_unique<TTab>(db);
        session.connection = name;
    }
    // Indexing adds an empty entry for a new id; screen refers to that entry, so the reset below
    // fills the map itself.
    auto& screen = session.screens[id];
    if (!screen)
        screen.reset(makeMemberQuery(id, *session.tab));
    return *screen;
}

// --- searches ------------------------------------------------------------------------

struct Search {
    const char* name;
    // Id given to makeMemberQuery and key of the screen in the session.
    const char* screen;
    // Sets the choices on the screen. It runs in the preparation, apart from the search.
    std::function<void(MemberQueryScreen&)> choose;
    // Passed to MemberQueryScreen::search; the birthday query is the one that names a search here.
    const char* search;
    // The same rows read bare.
    std::function<int(Database&)> bare;
};

// Picks an option by position, from 0, whether the choice is a combo box or a group of radio
// buttons: 2 is the third button found. With buttons the index must be in range.
void pickIndex(MemberQueryScreen& s, const QString& name, int index) {
    QWidget* w = s.choices().widget(name);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(index);
    else
        w->findChildren<QRadioButton*>().at(index)->setChecked(true);
}

// Taken once at program start, so the age bounds stay the same in every bare run.
const QDate kToday = QDate::currentDate();

// A local static, built on the first call, so the list is ready when registerSearches asks for it
// during static initialisation.
const std::vector<Search>& searches() {
    static const std::vector<Search> list = {
        {"queries admissions of 5 years", "TFConsAdmissao",
         [](MemberQueryScreen& s) {
             // The range names its last day, 31 December 2014, while the bare query stops before 1
             // January 2015. Both cover the five years from 2010, and the bare form also takes in
             // any time of day on the last date.
             s.choices()
                 .widgetAs<DateRangePicker>(QStringLiteral("datas"))
                 ->setRange({QDate(2010, 1, 1), QDate(2014, 12, 31)});
         },
         "",
         [](Database& db) {
             return readAll(db,
                            QStringLiteral("Select Registro, Nome, Endereco, Fone, Celular, "
                                           "DataAdmissao From Membros Where Ativo = ? and "
                                           "DataAdmissao >= ? and DataAdmissao < ? Order By "
                                           "DataAdmissao"),
                            {true, QDate(2010, 1, 1), QDate(2015, 1, 1)});
         }},
        {"queries phones, complete list", "TFListaTelefones",
         [](MemberQueryScreen& s) { pickIndex(s, QStringLiteral("opcoes"), 7); }, "",
         [](Database& db) {
             // Filters on Ativo alone, so members without a phone count too. Option 7 on the
             // screen must give that same complete list, or the row counts differ.
             return readAll(db,
                            QStringLiteral("Select Registro, Nome, Fone, Celular, FoneComercial "
                                           "From Membros Where Ativo = ? Order By Nome"),
                            {true});
         }},
        {"queries by sex, women", "TFConsSexo",
         [](MemberQueryScreen& s) { pickIndex(s, QStringLiteral("sexo"), 2); }, "",
         [](Database& db) {
             // This 2 is a CdSexo code, while the 2 given to pickIndex is a position among the
             // choices. If the choices are reordered, just the position changes.
             return readAll(
                 db,
                 QStringLiteral("Select Registro, Nome, Fone, Celular, CdSexo, Pai, Mae From "
                                "Membros Where Ativo = ? and CdSexo = ? Order By Nome"),
                 {true, 2});
         }},
        {"queries by neighbourhood", "TFMembrosBairro",
         [](MemberQueryScreen& s) {
             // Takes whichever neighbourhood comes first in the combo, so no name from the
             // generated data is fixed here.
             auto* combo = s.choices().widgetAs<LookupChoiceCombo>(QStringLiteral("bairro"));
             combo->setCurrentIndex(0);
         },
         "",
         [](Database& db) {
             // Finds the combo's first neighbourhood by sorting on the folded name. The two sides
             // agree as long as the combo sorts the same way.
             const QVariant first = db.scalar(
                 QStringLiteral("Select Cod From Bairro Order by zv_fold(Nome), Nome Limit 1"));
             return readAll(db,
                            QStringLiteral("Select Registro, Nome, Endereco, CdBairro, CdCidade, "
                                           "Cep, Fone, Celular From Membros Where Ativo = ? and "
                                           "CdBairro = ? Order By Nome"),
                            {true, first});
         }},
        {"queries by age 30 to 40", "TFConsIdade",
         [](MemberQueryScreen& s) {
             s.choices().widgetAs<QSpinBox>(QStringLiteral("inicio"))->setValue(30);
             s.choices().widgetAs<QSpinBox>(QStringLiteral("fim"))->setValue(40);
         },
         "",
         [](Database& db) {
             // Both ages are included. On 10 March 2024 the births run from 11 March 1983, still
             // 40 that day, to 10 March 1994, just turned 30. The last parameter leaves out main
             // situation 2, and the <> also drops rows where CdSituEcl1 is null.
             return readAll(
                 db,
                 QStringLiteral("Select Registro, Nome, DataNascimento, Fone, Celular, "
                                "CdSexo, CdSituEcl1 From Membros Where Ativo = ? and "
                                "DataNascimento >= ? and DataNascimento < ? and "
                                "CdSituEcl1 <> ? Order by Nome"),
                 {true, kToday.addYears(-41).addDays(1), kToday.addYears(-30).addDays(1), 2});
         }},
        {"queries birthdays of a month", "TFAniversariantes",
         [](MemberQueryScreen& s) { pickIndex(s, QStringLiteral("mes"), 3); }, "mes",
         [](Database& db) {
             // DiaAniv is text with the month first, so comparing it as text follows the calendar:
             // "03/09" falls inside the bounds and "04/01" outside. Index 3 of the choice must
             // mean March for the counts to agree.
             return readAll(db,
                            QStringLiteral("Select Registro, Nome, DataNascimento, DiaAniv, Fone, "
                                           "Celular, Email, Foto, Endereco, CdBairro, CdCidade, "
                                           "Cep From Membros Where Ativo = ? and DiaAniv >= ? and "
                                           "DiaAniv <= ? Order By DiaAniv"),
                            {true, QStringLiteral("03/01"), QStringLiteral("03/31")});
         }},
    };
    return list;
}

// Rows found by the latest program search, whichever query it was, kept for the bare side to
// compare with.
int found = 0;

// Turns each entry into a registered action: choose is the preparation, the screen's search is the
// program side, and the bare read checks its count against it.
void registerSearches() {
    for (const Search& s : searches()) {
        const QString id = QString::fromLatin1(s.screen);
        const QString search = QString::fromLatin1(s.search);
        // The actions run long after this loop has ended, so the lambdas capture these locals by
        // value.
        const auto choose = s.choose;
        const auto bare = s.bare;
        // Static, so the registrars outlive this function. Holding them by pointer keeps their
        // addresses fixed while the vector grows.
        static std::vector<std::unique_ptr<BenchRegistrar>> registrars;
        registrars.push_back(std::make_unique<BenchRegistrar>(BenchAction{
            QString::fromLatin1(s.name), [id, choose](Database& db) { choose(screenFor(db, id)); },
            [id, search](Database& db) {
                MemberQueryScreen& screen = screenFor(db, id);
                expect(screen.search(search), QStringLiteral("a pesquisa foi recusada"));
                found = screen.list()->count();
                // An empty result fails, since timing a search that finds nobody would say little.
                expect(found > 0, QStringLiteral("a pesquisa não achou ninguém"));
            },
            [bare](Database& db) {
                const int rows = bare(db);
                // Both sides must read the same number of rows. A zero in found lets a bare read
                // pass before any program search; after that, an action's program side must run
                // before its bare side, or the count belongs to another query.
                expect(rows == found || found == 0, QStringLiteral("leituras diferentes"));
            }}));
    }
}

// The comma expression makes registration run as this constant is initialised, before main starts
// the benchmarks.
const bool searchesRegistered = (registerSearches(), true);

// --- a full run of labels -------------------------------------------------------------

void prepareLabels(Database& db) {
    // Runs the search here, so both sides print from rows already in the list and neither includes
    // the query.
    MemberQueryScreen& screen = screenFor(db, QStringLiteral("TFEtiqMembros"));
    screen.choices().widgetAs<QCheckBox>(QStringLiteral("todos"))->setChecked(true);
    expect(screen.search(), QStringLiteral("a lista das etiquetas foi recusada"));
    expect(screen.list()->count() > 15000, QStringLiteral("poucos membros para as etiquetas"));
}

void labelsByProgram(Database& db) {
    MemberQueryScreen& screen = screenFor(db, QStringLiteral("TFEtiqMembros"));
    std::unique_ptr<LabelSheet> sheet = addressLabelSheet(QStringLiteral("Etiqueta de Membros"), 2);
    // The sheet is given just the address of this source, so the source must live until writePdf
    // returns.
    DatasetReportSource rows(*screen.list()->dataset());
    sheet->setSource(&rows);
    QTemporaryDir dir;
    QString error;
    expect(sheet->writePdf(dir.filePath(QStringLiteral("etiquetas.pdf")), &error), error);
}

// The same labels drawn by hand: four lines in each of 20 places a sheet.
void labelsBare(Database&) {
    // Relies on prepareLabels having made the screen for this connection: at() throws if the id is
    // absent.
    MemberQueryScreen& screen = *session.screens.at(QStringLiteral("TFEtiqMembros"));
    const Dataset& rows = *screen.list()->dataset();
    // Positions are looked up once, so the loop over more than 15,000 rows does no search by name.
    const int nome = rows.fieldIndex(QStringLiteral("Nome"));
    const int endereco = rows.fieldIndex(QStringLiteral("Endereco"));
    const int bairro = rows.fieldIndex(QStringLiteral("Bair_ro"));
    const int cep = rows.fieldIndex(QStringLiteral("Cep"));
    const int cidade = rows.fieldIndex(QStringLiteral("Cida_de"));
    const int uf = rows.fieldIndex(QStringLiteral("UF_Cid"));
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("etiquetas.pdf")));
    writer.setResolution(300);
    // With no margins, coordinates count from the sheet's edge, so the 4 and 12.5 mm below are the
    // sheet's own margins.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Declared after the writer, so it ends first on return and the PDF is complete before the
    // folder is removed.
    QPainter painter(&writer);
    QFont font(QStringLiteral("Arial"), 9);
    painter.setFont(font);
    const double mm = 300 / 25.4;
    for (int row = 0; row < rows.recordCount(); ++row) {
        // Place on the sheet, 0 to 19. Row 20 returns to place 0 and starts a new page; row 0 does
        // not, since the writer already has its first one.
        const int place = row % 20;
        if (row > 0 && place == 0)
            writer.newPage();
        // Places fill two columns, left to right and then down. Row 23 is place 3, the second
        // column of the second line: x = 4 + 106.34 + 3 = 113.34 mm and y = 12.5 + 25.4 + 2.5 =
        // 40.4 mm.
        const double x = (4 + (place % 2) * (101.34 + 5) + 3) * mm;
        const double y = (12.5 + (place / 2) * 25.4 + 2.5) * mm;
        const double w = 95 * mm;
        // Four lines of 5 mm take 20 mm, which fits the 25.4 mm step between labels.
        const double h = 5 * mm;
        painter.drawText(QRectF(x, y, w, h), rows.valueAt(row, nome).toString());
        painter.drawText(QRectF(x, y + h, w, h), rows.valueAt(row, endereco).toString());
        painter.drawText(QRectF(x, y + 2 * h, w, h), rows.valueAt(row, bairro).toString());
        painter.drawText(QRectF(x, y + 3 * h, w, h),
                         rows.valueAt(row, cep).toString() + QStringLiteral("  ") +
                             rows.valueAt(row, cidade).toString() + QStringLiteral(" - ") +
                             rows.valueAt(row, uf).toString());
    }
}

// Registered on its own, because its preparation runs the search and its bare side draws instead
// of querying.
const BenchRegistrar labels{{QStringLiteral("queries labels of every current member"),
                             &prepareLabels, &labelsByProgram, &labelsBare}};

}  // namespace
