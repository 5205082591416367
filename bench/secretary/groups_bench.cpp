// Cells on the large membership (200 cells, 500,000 roll-call rows): the
// cell screen opened on a cell and shown, the roll-call of a meeting of 40
// people generated, and the attendance chart of all cells over a year. Each
// is timed beside the bare SQL that reads or writes the same rows (the
// screen shown beside a plain Qt window painted with the same rows).

#include "bare_window.h"
#include "bench_registry.h"
#include "bench_sql.h"
#include "screen_timing.h"

#include "cells/attendance.h"
#include "cells/cell_screens.h"
#include "cells/group_data.h"
#include "cells/group_rules.h"
#include "cells/member_picker.h"
#include "database/tab.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/text_fold.h"
#include "ui/db_date_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringListModel>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using bench::expect;
using bench::readAll;

const GroupModel& cells() {
    return GroupModel::cells();
}

// The cell the screen opens on, half-way down the list.
constexpr int kCell = 100;

// Carries state between the prepare, timed and finish functions, which receive nothing but the
// Database.
struct Session {
    QString connection;
    std::unique_ptr<TTab> tab;
    // Zero means that the extra people and the meeting are not in the database yet.
    int meeting = 0;  // the roll-call's meeting
    // The people prepareRollCall added, so that finishRollCall removes just those from the cell.
    QList<int> enrolled;
};
Session session;

// The runner opens a new Database for each action, and a tab built on an earlier one must not be
// used again. A changed connection name is the sign to build another; the old tab is released
// first.
TTab& tabFor(Database& db) {
    const QString name = db.handle().connectionName();
    if (session.connection != name || !session.tab) {
        session.tab.reset();
        session.tab = std::make_unique<TTab>(db);
        session.connection = name;
    }
    return *session.tab;
}

// --- the cell screen ------------------------------------------------------------

void prepareScreen(Database& db) {
    tabFor(db);
}

// The screen is local, so building it, moving to the cell, painting and destroying it all fall
// inside the timing. The checks make a cell that opens with missing rows count as a failure
// instead of a fast result.
void screenByProgram(Database&) {
    TFCelulaLider screen(*session.tab);
    expect(screen.data().moveToGroup(kCell), QStringLiteral("a célula não foi encontrada"));
    expect(screen.data().members().recordCount() == 25,
           QStringLiteral("a célula abriu com %1 participantes")
               .arg(screen.data().members().recordCount()));
    expect(screen.data().memberMarks().recordCount() == 25,
           QStringLiteral("a chamada da última reunião não veio"));
    showAndPaint(screen);
    screen.hide();
}

// The same without the window: the member list of the pickers and the
// cell's lists, as the screen reads them.
void dataByProgram(Database& db) {
    MemberChoices members;
    members.read(db);
    GroupData data(db, cells());
    data.open();
    expect(data.moveToGroup(kCell), QStringLiteral("a célula não foi encontrada"));
    // The pickers must hold 20,000 members and the roll-call 25 marks, so a partial read fails
    // here.
    expect(members.rowCount() == 20000 && data.memberMarks().recordCount() == 25,
           QStringLiteral("a célula abriu sem a sua chamada"));
}

// The member names sorted by their folded form in C++, as the screen's
// picker sorts them (folding 20,000 names in SQL costs more than reading them).
QStringList sortedMemberNames(Database& db) {
    QSqlQuery q = db.exec(QStringLiteral("Select Registro, Nome From Membros"));
    struct Name {
        QString folded;
        QString name;
        int registro;
    };
    std::vector<Name> names;
    while (q.next()) {
        const QString name = q.value(1).toString();
        names.push_back({foldText(name), name, q.value(0).toInt()});
    }
    std::sort(names.begin(), names.end(), [](const Name& a, const Name& b) {
        if (const int c = a.folded.compare(b.folded))
            return c < 0;
        if (const int n = a.name.compare(b.name))
            return n < 0;
        return a.registro < b.registro;
    });
    QStringList out;
    out.reserve(qsizetype(names.size()));
    for (const Name& n : names)
        out << n.name;
    return out;
}

QString byFolded(const QString& column) {
    return QStringLiteral(" Order By %1, %2").arg(Dialect::fold(column), column);
}

// The chosen cell's lists, each in the order the screen shows it.
void readCellLists(Database& db) {
    readAll(db,
            QStringLiteral("Select p.*, m.Nome, m.Foto From CelulaMembros p Left Join Membros m "
                           "On m.Registro = p.CdMembro Where p.CdCelula = ? And p.Ativo = ?") +
                byFolded(QStringLiteral("p.Ordem")),
            {kCell, true});
    readAll(db,
            QStringLiteral("Select * From CelulaAmigos Where CdCelula = ? And Ativo = ?") +
                byFolded(QStringLiteral("Nome")),
            {kCell, true});
    readAll(db, QStringLiteral("Select * From CelulaDataReu Where CdCelula = ? Order By Data"),
            {kCell});
    const QVariant last =
        db.scalar(QStringLiteral("Select Max(Cod) From CelulaDataReu Where CdCelula = ?"), {kCell});
    const int marks = readAll(
        db,
        QStringLiteral("Select r.*, m.Nome, c.Nome From CelulaPresMem r Left Join Membros m On "
                       "m.Registro = r.CdMembro Left Join CelulaChamada c On c.Cod = r.CdChamada "
                       "Where r.CdData = ? Order By r.Cod"),
        {last});
    expect(marks == 25, QStringLiteral("a consulta leu %1 marcas").arg(marks));
}

void screenBare(Database& db) {
    // The member pickers, the cells, and the chosen cell's rows.
    expect(sortedMemberNames(db).size() == 20000, QStringLiteral("a lista de membros veio curta"));
    readAll(db, QStringLiteral("Select * From CelulaLider") + byFolded(QStringLiteral("Nome")));
    readCellLists(db);
}

// The same in a plain Qt window with the controls of the screen's first
// page, shown and painted: the switcher of the cells; the cell's fields,
// its six leaders picked from one list of the member names that their
// boxes share; the districts, cities and kinds of cell. The other pages'
// lists are read, not shown, as the screen keeps them on hidden pages.
void screenShownBare(Database& db) {
    BareWindow w(QStringLiteral("Cadastro de Células"), db.engine() == Engine::SQLite);
    w.addTools({QStringLiteral("Imprimir"), QStringLiteral("Comparativo de Presença"),
                QStringLiteral("Sair")});
    QSqlQuery groups =
        db.exec(QStringLiteral("Select * From CelulaLider") + byFolded(QStringLiteral("Nome")));
    QStringList cellNames;
    QSqlRecord cell;
    while (groups.next()) {
        cellNames << groups.value(QStringLiteral("Nome")).toString();
        if (groups.value(QStringLiteral("Cod")).toInt() == kCell)
            cell = groups.record();
    }
    auto* switcher = new QComboBox(&w);
    switcher->setMinimumWidth(260);
    switcher->setModel(new QStringListModel(cellNames, switcher));
    switcher->setCurrentIndex(-1);
    w.addField(QStringLiteral("Célula"), switcher);
    expect(!cell.isEmpty(), QStringLiteral("a célula não foi encontrada"));
    w.addEdit(QStringLiteral("Código"), cell.value(QStringLiteral("Cod")).toString());
    w.addEdit(QStringLiteral("Nome"), cell.value(QStringLiteral("Nome")).toString());
    const QStringList names = sortedMemberNames(db);
    expect(names.size() == 20000, QStringLiteral("a lista de membros veio curta"));
    auto* shared = new QStringListModel(names, &w);
    for (const char* post :
         {"Anfitrião", "Lider 1", "Lider 2", "Lider 3", "Secretario(a)", "Tesoureiro(a)"}) {
        auto* picker = new QComboBox(&w);
        picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        picker->setMinimumContentsLength(28);
        picker->setModel(shared);
        picker->setCurrentIndex(-1);
        w.addField(QString::fromUtf8(post), picker);
    }
    w.addEdit(QStringLiteral("Endereço"), cell.value(QStringLiteral("Endereco")).toString());
    for (const auto& [caption, table] : {std::pair{"Bairro +", "Bairro"},
                                         {"Cidade +", "Cidade"},
                                         {"Tipo Celula +", "CelulaTipo"}}) {
        QSqlQuery q = db.exec(QStringLiteral("Select Cod, Nome From %1").arg(QLatin1String(table)) +
                              byFolded(QStringLiteral("Nome")));
        w.addCombo(QString::fromUtf8(caption), q);
    }
    w.addEdit(
        QStringLiteral("Data Criação"),
        cell.value(QStringLiteral("DataCriacao")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    w.addEdit(QStringLiteral("Data Encerramento"), cell.value(QStringLiteral("DataEncerramento"))
                                                       .toDate()
                                                       .toString(QStringLiteral("dd/MM/yyyy")));
    w.addEdit(QStringLiteral("Qtd Membro"), cell.value(QStringLiteral("QtdMembro")).toString());
    w.addCheck(QStringLiteral("Ativo"));
    w.addEdit(QStringLiteral("Link da Foto do Grupo"),
              cell.value(QStringLiteral("FotoGrupo")).toString());
    w.addButton(QStringLiteral("Foto do Grupo"));
    w.addEdit(QStringLiteral("Obs"), cell.value(QStringLiteral("Obs")).toString());
    readCellLists(db);
    showAndPaint(w);
    w.hide();
}

// --- the roll-call of a meeting of 40 -----------------------------------------------

void prepareRollCall(Database& db) {
    tabFor(db);
    // This function runs before every timing, but the people and the meeting are inserted just the
    // first time on a database.
    if (session.meeting == 0) {
        // Fifteen more people in the cell, and a meeting of their own.
        Transaction t(db);
        for (int i = 0; i < 15; ++i) {
            // At 25 people a cell, the generator gives cell 100 the members 2476 to 2500, so 15000
            // to 15014 are new to it. Together they make the 40 that both sides check for.
            const int member = 15000 + i;
            db.exec(QStringLiteral("Insert Into CelulaMembros (CdCelula, Ordem, CdMembro, Ativo) "
                                   "Values (?, ?, ?, ?)"),
                    {kCell, QStringLiteral("z%1").arg(i), member, true});
            session.enrolled << member;
        }
        // The 2030 date keeps this meeting outside the year that the chart action counts.
        session.meeting =
            db.insertReturning(
                  QStringLiteral("Insert Into CelulaDataReu (CdCelula, Data) Values (?, ?)"),
                  {kCell, QDateTime(QDate(2030, 1, 1), QTime(19, 30))}, QStringLiteral("Cod"))
                .toInt();
        t.commit();
    }
    // Outside the condition above on purpose: both sides insert the same marks, so each timing has
    // to start with none.
    db.exec(QStringLiteral("Delete From CelulaPresMem Where CdData = ?"), {session.meeting});
}

void rollCallByProgram(Database& db) {
    const grouprules::RollCallResult r = grouprules::generateRollCall(db, cells(), session.meeting);
    expect(r.membersAdded == 40, QStringLiteral("a chamada lançou %1").arg(r.membersAdded));
}

void rollCallBare(Database& db) {
    Transaction t(db);
    // The meeting's number picks a single row of CelulaDataReu, so each active participant of its
    // cell yields exactly one mark, 40 in all.
    const int added = db.execAffected(
        QStringLiteral("Insert Into CelulaPresMem (CdCelula, CdMembro, CdData, CdChamada) "
                       "Select p.CdCelula, p.CdMembro, d.Cod, 0 From CelulaMembros p, "
                       "CelulaDataReu d Where d.Cod = ? And p.CdCelula = d.CdCelula "
                       "And p.Ativo = ?"),
        {session.meeting, true});
    // Committed inside the timing, so the bare side also pays for making its rows permanent.
    t.commit();
    expect(added == 40, QStringLiteral("a consulta lançou %1").arg(added));
}

// Without this, a later action on the same database would open cell 100 with 40 people and an
// unmarked last meeting, and the checks for 25 would fail.
void finishRollCall(Database& db) {
    Transaction t(db);
    db.exec(QStringLiteral("Delete From CelulaPresMem Where CdData = ?"), {session.meeting});
    db.exec(QStringLiteral("Delete From CelulaDataReu Where Cod = ?"), {session.meeting});
    for (int member : session.enrolled)
        db.exec(QStringLiteral("Delete From CelulaMembros Where CdCelula = ? And CdMembro = ?"),
                {kCell, member});
    t.commit();
    // Back to zero, so that the next database gets its own people and meeting; this number means
    // nothing there.
    session.meeting = 0;
    session.enrolled.clear();
}

// --- the chart of all cells over a year ----------------------------------------------

const DateRange kYear{QDate(2022, 1, 1), QDate(2022, 12, 31)};

// Kept outside the timed function so that building the form and setting its fields are not timed.
std::unique_ptr<TFCelulaGrafico> chart;

// Builds a new chart before each timing, so Compute never meets the results of an earlier round.
void prepareChart(Database& db) {
    tabFor(db);
    chart = std::make_unique<TFCelulaGrafico>(*session.tab);
    chart->EdtDataIni->setDate(kYear.first);
    chart->EdtDataFim->setDate(kYear.last);
    chart->ChkVerTodos->setChecked(true);
}

void chartByProgram(Database&) {
    chart->Compute(attendance::Who::All);
    // Weekly meetings from 5 January 2022 put the 52nd on 28 December and the 53rd in 2023, so a
    // cell has 52 in the year: 200 * 52 * 25 = 260,000 marks.
    expect(chart->counts().total == 200 * 52 * 25,
           QStringLiteral("o gráfico contou %1").arg(chart->counts().total));
}

void chartBare(Database& db) {
    const SqlCondition c = kYear.condition(QStringLiteral("d.Data"));
    readAll(db,
            QStringLiteral("Select d.* From CelulaDataReu d ") + c.whereLine() +
                QStringLiteral(" Order By d.Data"),
            c.params);
    // The result has one row per CdChamada value, so `codes` is the number of different marks, not
    // of roll-call rows.
    const int codes = readAll(
        db,
        QStringLiteral("Select r.CdChamada, Count(*) From CelulaPresMem r Join CelulaDataReu d "
                       "On d.Cod = r.CdData ") +
            c.whereLine() + QStringLiteral(" Group By r.CdChamada"),
        c.params);
    expect(codes > 0, QStringLiteral("a contagem não achou marcas"));
}

// The runner calls this while the action's Database is still open; a chart left in the global
// would outlive it.
void finishChart(Database&) {
    chart.reset();
}

const BenchRegistrar screenOpen{
    {QStringLiteral("cells screen on a cell"), &prepareScreen, &screenByProgram, &screenShownBare}};
// Shares its preparation and bare side with the action above, so the gap between the two program
// times shows roughly what the window costs.
const BenchRegistrar dataOpen{
    {QStringLiteral("cells data on a cell"), &prepareScreen, &dataByProgram, &screenBare}};
// The 5 repeats the default number of repetitions; it is written out because finish comes after it
// in the struct.
const BenchRegistrar rollCall{{QStringLiteral("cells roll-call of 40"), &prepareRollCall,
                               &rollCallByProgram, &rollCallBare, 5, &finishRollCall}};
const BenchRegistrar yearChart{{QStringLiteral("cells chart all cells one year"), &prepareChart,
                                &chartByProgram, &chartBare, 5, &finishChart}};

}  // namespace
