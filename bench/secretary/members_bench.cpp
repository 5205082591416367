// The member register on the large membership (20,000 members): opening it
// (data, and the whole screen with its lists shown and painted), moving to
// the last member, a name search "Contenha", and the printed member list.
// Each is timed beside the bare SQL that reads the same rows; the list's
// bare side also draws them.

#include "bench_registry.h"
#include "bench_sql.h"
#include "screen_timing.h"

#include "database/step3_name_search.h"
#include "database/tab.h"
#include "members/member_list_report.h"
#include "members/member_register.h"
#include "members/member_screen.h"
#include "members/member_search.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using bench::expect;
using bench::readAll;

// Both sides of the name search use this text, and each expects more than 100 hits, so the
// generated church must hold it in over 100 names.
const QString kSurname = QStringLiteral("oliveira");

// The data module and the register on the connection the runner hands
// over; made again when the runner opens another connection.
struct Session {
    // Name of the connection the objects below were built on; tabFor compares it to decide whether
    // they still fit.
    QString connection;
    // Declared before the register built on it, so it is destroyed after it.
    std::unique_ptr<TTab> tab;
    std::unique_ptr<MemberRegister> reg;
    std::unique_ptr<MemberSearch> search;
    // Registro of the last row in the list, set by prepareLast and used by both sides of that
    // action.
    QVariant lastKey;
};
Session session;

// Returns the data module for this connection. The prepare functions call it first, because the
// program sides take session.tab as it stands and ignore their Database argument.
TTab& tabFor(Database& db) {
    const QString name = db.handle().connectionName();
    if (session.connection != name || !session.tab) {
        // The register is built on the tab, so it must go before the tab does. The search goes
        // too, since it was made for the old connection.
        session.search.reset();
        session.reg.reset();
        session.tab.reset();
        session.tab = std::make_unique<TTab>(db);
        // Recorded after the tab is made: if the constructor throws, tab stays null and the next
        // call tries again.
        session.connection = name;
    }
    return *session.tab;
}

// --- opening the register ----------------------------------------------------

void prepareOpening(Database& db) {
    tabFor(db);
    // Drops a register left by an earlier action, so that openByProgram builds one from nothing.
    session.reg.reset();
}

// Leaves the opened register in the session, where prepareLast can take it up without opening it
// again.
void openByProgram(Database&) {
    session.reg = std::make_unique<MemberRegister>(*session.tab);
    session.reg->open();
    // Makes an empty or half-filled register fail instead of passing for a fast one. openBare
    // holds its own read to the same limit.
    expect(session.reg->count() > 19000, QStringLiteral("o cadastro abriu com poucos membros"));
    expect(!session.reg->member().isEmpty(), QStringLiteral("nenhum membro atual"));
}

// Reads what opening needs: the newest current Registro, the whole ordered list, then the full
// record of that one member. It also stands as the bare side of the screen action.
void openBare(Database& db) {
    const QVariant newest =
        db.scalar(QStringLiteral("Select Max(Registro) From Membros Where Ativo = ?"), {true});
    // The %1 takes the folded-name expression for the engine in use. Nome and Registro then settle
    // ties, so the order is fixed even among members of the same name.
    const int rows = readAll(db,
                             QStringLiteral("Select Registro, Nome, Fone, Celular From Membros "
                                            "Where Ativo = ? Order by %1, Nome, Registro")
                                 .arg(foldedMemberName(db.engine())),
                             {true});
    expect(rows > 19000, QStringLiteral("a consulta leu poucos membros"));
    readAll(db, QStringLiteral("Select * From Membros Where Registro = ?"), {newest});
}

// The screen is local, so building it and destroying it both fall within the action. It does not
// use session.reg, which prepareOpening has emptied.
void openScreenByProgram(Database&) {
    // The whole window as the secretary opens it, lists and grids included,
    // shown and first painted.
    auto screen = std::make_unique<TFCadMem>(*session.tab, nullptr);
    expect(screen->members().count() > 19000, QStringLiteral("a tela abriu com poucos membros"));
    showAndPaint(*screen);
    screen->hide();
}

// --- the last member ------------------------------------------------------------

void prepareLast(Database& db) {
    tabFor(db);
    if (!session.reg) {
        session.reg = std::make_unique<MemberRegister>(*session.tab);
        session.reg->open();
    }
    // Puts the list back on its first row so that last() has the whole list to cross. A second
    // lastByProgram without this step would start on the last row already.
    session.reg->list().first();
    // Column 0 must be Registro, since lastByProgram compares this value with registro(). With
    // 19,500 rows it is read from row 19,499.
    session.lastKey = session.reg->list().valueAt(session.reg->list().recordCount() - 1, 0);
}

void lastByProgram(Database&) {
    session.reg->list().last();
    // Checks the register's current member, not just the list's position, so the action fails if
    // the member did not follow the move.
    expect(session.reg->registro() == session.lastKey, QStringLiteral("não chegou ao último"));
}

// Reads one record by its key. The list is not read again, because the program side also moves
// within a list that is already open.
void lastBare(Database& db) {
    readAll(db, QStringLiteral("Select * From Membros Where Registro = ?"), {session.lastKey});
}

// --- the name search -------------------------------------------------------------

void prepareSearch(Database& db) {
    // The search is built on db, not on the tab; this call is still needed because it discards a
    // search made for another connection.
    tabFor(db);
    if (!session.search) {
        session.search = std::make_unique<MemberSearch>(db);
        session.search->open();
    }
}

void searchByProgram(Database&) {
    const int found =
        session.search->run(QStringLiteral("Nome"), MemberSearch::Mode::Contains, kSurname);
    expect(found > 100, QStringLiteral("a pesquisa achou %1").arg(found));
}

void searchBare(Database& db) {
    // The condition and its parameters come from MemberSearch itself, so the bare query filters by
    // the class's own rule for "Contains".
    const MemberSearch::Condition c = MemberSearch::condition(
        db.engine(), QStringLiteral("Nome"), MemberSearch::Mode::Contains, kSurname);
    // c.where is joined straight after the table name, so it must bring its own Where keyword.
    const int found = readAll(db,
                              QStringLiteral("Select Registro, Codigo, Nome, Fone, Celular From "
                                             "Membros ") +
                                  c.where + QStringLiteral(" Order by Registro"),
                              c.params);
    expect(found > 100, QStringLiteral("a consulta achou %1").arg(found));
}

// --- the member list -------------------------------------------------------------

void prepareList(Database& db) {
    tabFor(db);
}

// Building the report is part of the action, as prepareList readies just the tab. The PDF goes
// into a temporary folder that is removed on return.
void listByProgram(Database&) {
    QTemporaryDir dir;
    MemberListReport list(*session.tab, MemberListReport::Members::Current);
    QString error;
    expect(list.report().writePdf(dir.filePath(QStringLiteral("lista.pdf")), &error), error);
}

// The same rows drawn straight on a PDF writer: on each page the church's
// lines, the title, the three lines of captions and their rule; for each
// member its three lines of fields and a rule, at the report's places.
void listBare(Database& db) {
    // The drawing below picks fields by their position here, from 1 (Nome) to 10 (FoneComercial),
    // so a new column belongs at the end. The left joins keep members who have no neighbourhood or
    // city.
    QSqlQuery q = db.exec(
        QStringLiteral("Select m.Registro, m.Nome, m.Email, m.Endereco, b.Nome, m.Cep, c.Nome, "
                       "c.UF, m.Fone, m.Celular, m.FoneComercial From Membros m "
                       "Left Join Bairro b On b.Cod = m.CdBairro "
                       "Left Join Cidade c On c.Cod = m.CdCidade Where m.Ativo = ? "
                       "Order by zv_fold(m.Nome), m.Nome, m.Registro"),
        {true});
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("lista.pdf")));
    writer.setResolution(300);
    // A4 less these margins leaves 190 by 282 mm to draw on. It is set before the painter starts,
    // so the first page has it too.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 5, 10, 10), QPageLayout::Millimeter));
    QPainter painter(&writer);
    // Device units per millimetre, about 11.8. The 300 must equal the resolution set on the
    // writer.
    const double mm = 300 / 25.4;
    QFont header = painter.font();
    header.setPointSizeF(9.75);
    QFont plain = painter.font();
    plain.setPointSizeF(8);
    QFont bold = plain;
    bold.setBold(true);
    const QPen rule(Qt::black, 0.1 * mm);
    const QPen grey(Qt::gray, 0.1 * mm);
    const double width = writer.width();
    const double bottom = writer.height();
    const double line = 4.2 * mm;
    // Height of one member: 3 x 4.2 + 1.6 = 14.2 mm. The caption block has the same height.
    const double block = 3 * line + 1.6 * mm;
    // Columns of the three lines, in millimetres from the left margin.
    const double x[3][3] = {{0, 110, -1}, {0, 80, 130}, {0, 60, 120}};
    // Same shape as x: the null caption stands where x holds -1, because the first line has two
    // columns.
    const char* const captions[3][3] = {{"Nome", "E-mail", nullptr},
                                        {"Endereço", "Bairro", "Cep - Cidade - UF"},
                                        {"Fone", "Celular", "Fone Comercial"}};
    int page = 0;
    // Starting at the bottom makes the first member call pageTop, so page 1 gets its heading by
    // the same path as the others.
    double y = bottom;
    int rows = 0;
    const auto pageTop = [&] {
        // The writer already has its first page, so newPage is called from the second on. The
        // increment also makes page the number printed below.
        if (page++ > 0)
            writer.newPage();
        painter.setFont(header);
        painter.setPen(QPen(Qt::black));
        for (int i = 0; i < 4; ++i)
            painter.drawText(QPointF(28 * mm, (2 + 5 * i) * mm), QStringLiteral("Igreja"));
        painter.drawText(QPointF(width - 44 * mm, 5 * mm), QStringLiteral("Pag: %1").arg(page));
        painter.drawText(QPointF(width - 44 * mm, 10 * mm), QStringLiteral("Data: "));
        painter.drawText(QPointF(0, 26 * mm), QStringLiteral("Lista do Cadastro:"));
        painter.setFont(bold);
        y = 30 * mm;
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < 3; ++c)
                if (captions[l][c])
                    painter.drawText(QPointF((x[l][c] + 0.6) * mm, y + (l + 0.8) * line),
                                     QString::fromUtf8(captions[l][c]));
        painter.setPen(rule);
        painter.drawLine(QPointF(0, y + 3 * line + 0.8 * mm),
                         QPointF(width, y + 3 * line + 0.8 * mm));
        // Moves past the captions to 44.2 mm. With 282 mm of height, 16 members fit below them on
        // a page.
        y += block;
        painter.setFont(plain);
        painter.setPen(QPen(Qt::black));
    };
    while (q.next()) {
        // Breaks the page before a member that would not fit whole, so no member is split over two
        // pages.
        if (y + block > bottom)
            pageTop();
        QStringList place;
        // Cep, city and UF, leaving out blank ones so that no stray dash is drawn: an empty Cep
        // with "Santos" and "SP" gives "Santos - SP".
        for (int f : {5, 6, 7}) {
            const QString part = q.value(f).toString().trimmed();
            if (!part.isEmpty())
                place << part;
        }
        const QString fields[3][3] = {
            {q.value(1).toString(), q.value(2).toString(), QString()},
            {q.value(3).toString(), q.value(4).toString(), place.join(QStringLiteral(" - "))},
            {q.value(8).toString(), q.value(9).toString(), q.value(10).toString()}};
        // Text is placed by its baseline, 0.8 of a line down: the second line's lies 1.8 x 4.2 =
        // 7.56 mm below y.
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < 3; ++c)
                if (x[l][c] >= 0 && !fields[l][c].isEmpty())
                    painter.drawText(QPointF((x[l][c] + 0.6) * mm, y + (l + 0.8) * line),
                                     fields[l][c]);
        painter.setPen(grey);
        painter.drawLine(QPointF(0, y + 3 * line + 0.8 * mm),
                         QPointF(width, y + 3 * line + 0.8 * mm));
        // Text is drawn with the current pen, so without this the next member would come out grey.
        painter.setPen(QPen(Qt::black));
        y += block;
        ++rows;
    }
    // Finishes the PDF before the count is checked, so completing the document belongs to the bare
    // side's work.
    painter.end();
    expect(rows > 19000, QStringLiteral("a lista desenhou %1 membros").arg(rows));
}

// Built during static initialisation, so the action is registered before main runs. The order is
// name, preparation, program side, bare side.
const BenchRegistrar registerOpen{
    {QStringLiteral("members register open"), &prepareOpening, &openByProgram, &openBare}};
// Shares its preparation and bare side with the register action; the bare side paints nothing, so
// the difference includes all the window's work.
const BenchRegistrar screenOpen{
    {QStringLiteral("members screen shown"), &prepareOpening, &openScreenByProgram, &openBare}};
const BenchRegistrar registerLast{
    {QStringLiteral("members register last"), &prepareLast, &lastByProgram, &lastBare}};
const BenchRegistrar nameSearch{
    {QStringLiteral("members search contains"), &prepareSearch, &searchByProgram, &searchBare}};
const BenchRegistrar memberList{
    {QStringLiteral("members list report"), &prepareList, &listByProgram, &listBare}};

}  // namespace
