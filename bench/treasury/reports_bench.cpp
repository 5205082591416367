// The summaries and listings of a whole year of the large church (2024, a
// closed year of about 10,000 credits and 4,000 debits), each beside the bare
// SQL that does the same work: the summaries through the grouped queries the
// screens' lists open, the general credit listing and the "Todos" donor
// statements through the report engine to PDF, beside the same rows drawn
// straight on a PDF writer.

#include "bench_registry.h"
#include "bench_sql.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/money.h"
#include "database/treasury_church.h"
#include "report/dataset_report_source.h"
#include "report/report.h"
#include "reports/congregation_balance.h"
#include "reports/department_summary.h"
#include "reports/donor_statement.h"
#include "reports/entry_rows.h"
#include "reports/expense_summary.h"
#include "reports/grouped_query.h"
#include "reports/listing_reports.h"
#include "reports/report_filters.h"
#include "reports/report_pages.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

using bench::expect;

// The program's side takes its days from here. The bare side has its own dates in kClosedYear and
// in several queries, and the department summary and the statement headings spell out 2024 too, so
// another year means changing all of them.
const DateRange kYear = DateRange::year(2024);

// Shared state: prepare fills it, and both sides of the PDF listings read it for their headings.
// They must therefore run after prepare.
ChurchIdentity church;

QString pdfPath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("relatorio.pdf"));
}

// Opening the church's settings here keeps that read out of the benchmark functions themselves.
// Deleting the old PDF means checkWritten cannot accept a file left from before the preparation.
void prepare(Database& db) {
    Dataset settings(db);
    settings.setTable(QStringLiteral("Zelvara"));
    settings.open();
    church = treasuryChurch(settings);
    QFile::remove(pdfPath());
}

void preparePdf(Database& db) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw DbError(QStringLiteral(
            "imprimir em PDF precisa de uma QGuiApplication (QT_QPA_PLATFORM=offscreen)"));
    prepare(db);
}

// Counts from the current position, so a row already taken with next() is not included. Afterwards
// the query stands past its last row and its values can no longer be read.
int rowsOf(QSqlQuery& q) {
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// The bare side's condition: the same days and state, bound.
const QVariantList kClosedYear = {QDate(2024, 1, 1), QDate(2025, 1, 1), true};
// Its three placeholders take kClosedYear in that order. The spaces at both ends matter, because
// the text is joined directly between a table name and what follows. The columns carry no table
// prefix, so it suits queries on a single table; the joined listing below writes the condition out
// with its own prefix.
const QString kClosedWhere = QStringLiteral(" WHERE Data >= ? AND Data < ? AND Baixa = ? ");

// --- summaries ---------------------------------------------------------------

void expensesByProgram(Database& db) {
    const ClosedEntries filter{kYear, {}, {}};
    // The screen's work is two steps, the list by group and then the totals under the same filter.
    // Both results are checked, so a filter that matches nothing cannot pass as a quick run.
    auto groups = openGrouped(db, expensesummary::byGroup(), filter.condition());
    const expensesummary::Totals t = expensesummary::totals(db, filter);
    expect(groups->recordCount() > 0 && t.expenses > Money(), QStringLiteral("resumo vazio"));
}

void expensesBare(Database& db) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT CdDesp1, SUM(Debito) FROM Debitos") +
                              kClosedWhere + QStringLiteral("GROUP BY CdDesp1"),
                          kClosedYear);
    expect(rowsOf(q) > 0, QStringLiteral("resumo vazio"));
    // The two sums are asked for beside the totals of the program's side. Their values are not
    // used; what counts is the work of the queries.
    db.scalar(QStringLiteral("SELECT SUM(Credito) FROM Creditos") + kClosedWhere, kClosedYear);
    db.scalar(QStringLiteral("SELECT SUM(Debito) FROM Debitos") + kClosedWhere, kClosedYear);
}

void offeringsByProgram(Database& db) {
    auto rows = openGrouped(db,
                            GroupedQuery::of(QStringLiteral("Creditos"), QStringLiteral("Credito"),
                                             QStringLiteral("CdOferta"), QStringLiteral("Oferta")),
                            reportfilter::closedIn(kYear));
    expect(rows->recordCount() > 0, QStringLiteral("resumo vazio"));
}

// Groups by the offering's code alone and never reads the Oferta table.
void offeringsBare(Database& db) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT CdOferta, SUM(Credito) FROM Creditos") +
                              kClosedWhere + QStringLiteral("GROUP BY CdOferta"),
                          kClosedYear);
    expect(rowsOf(q) > 0, QStringLiteral("resumo vazio"));
}

// The congregations, and the donors, offerings, departments and ministries of
// the first one, as the screen's search fills its five lists.
const char* const kDetails[][2] = {{"CdDoador", "Doador"},
                                   {"CdOferta", "Oferta"},
                                   {"CdDepart", "Depart"},
                                   {"CdMinisterio", "Ministerio"}};

void congregationsByProgram(Database& db) {
    const auto credits = [](const char* column, const char* registry) {
        return GroupedQuery::of(QStringLiteral("Creditos"), QStringLiteral("Credito"),
                                QString::fromLatin1(column), QString::fromLatin1(registry));
    };
    const SqlCondition closed = reportfilter::closedIn(kYear);
    auto master = openGrouped(db, credits("CdCongreg", "Congreg"), closed);
    expect(master->recordCount() > 0, QStringLiteral("resumo vazio"));
    // Narrows the year's condition to the congregation in the master list's first row. The four
    // detail lists all share it, so they depend on the master being open and not empty, which is
    // checked just above.
    const SqlCondition first = closed.andAlso(
        SqlCondition::equals(QStringLiteral("CdCongreg"), master->value(QStringLiteral("Cod"))));
    for (const auto& d : kDetails)
        openGrouped(db, credits(d[0], d[1]), first);
}

// The order by code settles which congregation comes first, and that one is used for the details.
void congregationsBare(Database& db) {
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT CdCongreg, SUM(Credito) FROM Creditos") + kClosedWhere +
                    QStringLiteral("GROUP BY CdCongreg ORDER BY CdCongreg"),
                kClosedYear);
    expect(q.next(), QStringLiteral("resumo vazio"));
    // The code is copied before the remaining rows are read, since rowsOf moves the query past its
    // end and the value would be gone.
    const QVariant first = q.value(0);
    rowsOf(q);
    for (const auto& d : kDetails) {
        // A column name cannot be bound as a parameter, so it is put into the text from the fixed
        // table above. The congregation is the fourth placeholder, hence its value is appended
        // after the three of the closed year.
        QSqlQuery detail = db.exec(
            QStringLiteral("SELECT %1, SUM(Credito) FROM Creditos").arg(QString::fromLatin1(d[0])) +
                kClosedWhere + QStringLiteral("AND CdCongreg = ? GROUP BY ") +
                QString::fromLatin1(d[0]),
            kClosedYear + QVariantList{first});
        rowsOf(detail);
    }
}

void departmentByProgram(Database& db) {
    const auto span = departmentsummary::yearSpan(db, 2024);
    expect(span.has_value(), QStringLiteral("ano sem período"));
    Dataset rows(db);
    SqlLines lines = departmentsummary::lines();
    const SqlCondition where = departmentsummary::rowsOf(1, *span);
    // The condition replaces one line of the prepared text, and its parameters are set from the
    // same object. Text and parameters must come from the same condition, or the placeholders and
    // values no longer match.
    lines.setLine(2, where.whereLine());
    rows.sql().setLines(lines.lines());
    rows.setParams(where.params);
    rows.setUpdateTable(QStringLiteral("DepartSaldo"));
    departmentsummary::declareBalance(rows);
    rows.open();
    // Department 1 must have one balance row for each month of the year; a missing or doubled
    // month fails here.
    expect(rows.recordCount() == 12, QStringLiteral("%1 meses").arg(rows.recordCount()));
}

void departmentBare(Database& db) {
    // Finds the period that starts on 1 January and takes the following eleven codes as the rest
    // of the year: if January were 169, December would be 180. This relies on the periods being
    // numbered month after month without gaps, and the count of 12 below would expose a gap.
    const QVariant first =
        db.scalar(QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni = ?"), {QDate(2024, 1, 1)});
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM DepartSaldo WHERE CdDepart = ? AND "
                                         "CdPeriodo >= ? AND CdPeriodo <= ? ORDER BY CdPeriodo"),
                          {1, first.toInt(), first.toInt() + 11});
    expect(rowsOf(q) == 12, QStringLiteral("meses"));
}

void creditsAndDebitsByProgram(Database& db) {
    const QList<congregationbalance::Line> lines = congregationbalance::read(db, kYear);
    expect(!lines.isEmpty(), QStringLiteral("resumo vazio"));
}

// Goes by date alone, without the Baixa condition, so the state of an entry makes no difference
// here. Credits and debits lie in different tables and take one grouped query each.
void creditsAndDebitsBare(Database& db) {
    const QVariantList days = {QDate(2024, 1, 1), QDate(2025, 1, 1)};
    QSqlQuery c = db.exec(QStringLiteral("SELECT CdCongreg, SUM(Credito) FROM Creditos WHERE "
                                         "Data >= ? AND Data < ? GROUP BY CdCongreg"),
                          days);
    const int credits = rowsOf(c);
    QSqlQuery d = db.exec(QStringLiteral("SELECT CdCongreg, SUM(Debito) FROM Debitos WHERE "
                                         "Data >= ? AND Data < ? GROUP BY CdCongreg"),
                          days);
    expect(credits > 0 && rowsOf(d) > 0, QStringLiteral("resumo vazio"));
}

// Both sides of the donor statement use this code. The donor must have credits in 2024, or both
// stop with an error.
const int kOneDonorCod = 7;

void donorStatementByProgram(Database& db) {
    auto rows = openEntries(db, donorstatement::credits(),
                            SqlCondition::equals(QStringLiteral("CdDoador"), kOneDonorCod)
                                .andAlso(reportfilter::datedIn(kYear)));
    expect(rows->recordCount() > 0, QStringLiteral("extrato vazio"));
}

void donorStatementBare(Database& db) {
    // The left joins keep a credit in the statement even when its donor, offering or department
    // has no matching row; the name is then null.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT c.*, d.Nome, o.Nome, p.Nome FROM Creditos c "
                       "LEFT JOIN Doador d ON d.Cod = c.CdDoador LEFT JOIN Oferta o ON o.Cod = "
                       "c.CdOferta LEFT JOIN Depart p ON p.Cod = c.CdDepart "
                       "WHERE c.CdDoador = ? AND c.Data >= ? AND c.Data < ? ORDER BY c.Data"),
        {kOneDonorCod, QDate(2024, 1, 1), QDate(2025, 1, 1)});
    expect(rowsOf(q) > 0, QStringLiteral("extrato vazio"));
}

// --- to PDF ------------------------------------------------------------------

void checkWritten() {
    // A missing file has size 0 and fails here too.
    expect(QFileInfo(pdfPath()).size() > 10000, QStringLiteral("o PDF não foi escrito"));
}

void write(Report& report) {
    QString error;
    if (!report.writePdf(pdfPath(), &error))
        throw DbError(error);
    checkWritten();
}

// The listing's list as the screen opens it: the closed credits of the year
// with the donor's name from the same query, then its report.
void creditListingByProgram(Database& db) {
    EntryRows list;
    list.table = QStringLiteral("Creditos");
    list.names = {
        {QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"), QStringLiteral("Doador")}};
    // The code after the date gives credits of the same day a fixed order.
    list.order = QStringLiteral("Order by t.Data, t.Cod");
    auto found = openEntries(db, list, reportfilter::closedIn(kYear));
    const Dataset& rows = *found;
    // Guards against timing a nearly empty listing. The generator's default sizes give (150,000 -
    // 2,000) / 180 * 12, about 9,867 confirmed credits in an average year, well above this floor.
    expect(rows.recordCount() > 5000, QStringLiteral("%1 créditos").arg(rows.recordCount()));
    // rows merely refers to the dataset held by found, so found must stay in scope until the
    // report has been written.
    auto report = generalCreditReport(std::make_shared<DatasetReportSource>(rows), church,
                                      reportfilter::periodText(kYear.first, kYear.last));
    write(*report);
}

// Lines of text straight on a PDF writer: `cells` per row at fixed places,
// under the same heading lines the report prints on each page (the church,
// its address, the title and the period, the page number), a new page when
// the page is full or when the caller starts one.
struct BarePage {
    // The writer is declared before the painter on purpose: members are destroyed in reverse
    // order, so the painter is gone before the device it draws on.
    QPdfWriter writer{pdfPath()};
    QPainter painter;
    QStringList heading;
    // Dots per millimetre at the 300 dpi set in the constructor; the two must change together.
    double mm = 300 / 25.4;
    int line = 0;
    // Baseline of the next line of text, in dots. row and drawHeading move it down.
    int y = 0;
    int bottom = 0;
    int page = 1;
    explicit BarePage(const QString& title, const QString& subtitle) {
        heading = {church.igreja, church.endereco, church.bairro, church.cidade, title, subtitle};
        // Resolution and layout are set before the painter begins and before height() is read,
        // because the height in dots depends on both.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        painter.begin(&writer);
        QFont font = painter.font();
        font.setPointSizeF(9);
        painter.setFont(font);
        // 4.8 mm is 56 whole dots, enough for 9 point text. Two such lines are kept free at the
        // foot of the page.
        line = int(4.8 * mm);
        bottom = writer.height() - 2 * line;
        drawHeading();
    }
    // Puts y back to the top, so it belongs at the start of a page. The page number shares the
    // first heading line, and the last step leaves one line empty before the rows.
    void drawHeading() {
        y = line;
        for (const QString& text : heading) {
            painter.drawText(int(28 * mm), y, text);
            y += line;
        }
        painter.drawText(int(150 * mm), line, QStringLiteral("Pag: %1").arg(page));
        y += line;
    }
    void newPage() {
        writer.newPage();
        // The number goes up before the heading is drawn, since the heading prints it.
        ++page;
        drawHeading();
    }
    void row(const QStringList& cells, const QList<double>& at) {
        // The test comes before drawing, so a row is never split or drawn below the limit. The
        // heading takes eight line steps, which leaves about 48 rows on an A4 page.
        if (y + line > bottom)
            newPage();
        // Cells and places are matched by index, so `at` needs at least as many entries as
        // `cells`; it holds millimetres from the left margin.
        for (int i = 0; i < cells.size(); ++i)
            painter.drawText(int(at.at(i) * mm), y, cells.at(i));
        y += line;
    }
};

QString dayOf(const QVariant& v) {
    return Dialect::fromDb(v, ColType::Date).toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void creditListingBare(Database& db) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT c.Data, c.CdDoador, d.Nome, c.Obs, c.Credito "
                                         "FROM Creditos c LEFT JOIN Doador d ON d.Cod = c.CdDoador "
                                         "WHERE c.Data >= ? AND c.Data < ? AND c.Baixa = ? "
                                         "ORDER BY c.Data"),
                          kClosedYear);
    BarePage page(QStringLiteral("Lista Geral de Créditos"),
                  reportfilter::periodText(kYear.first, kYear.last));
    Money total;
    int rows = 0;
    while (q.next()) {
        const Money amount = Money::fromDouble(q.value(4).toDouble());
        // Summed as Money from each converted amount, the same value that is printed in the row.
        total += amount;
        page.row({dayOf(q.value(0)), q.value(1).toString(), q.value(2).toString(),
                  q.value(3).toString(), amount.format()},
                 {0, 24, 38, 110, 165});
        ++rows;
    }
    // The total goes through row() as well, so it moves to a new page when the last one is full.
    // At 165 mm it stands in the column of the amounts.
    page.row({QStringLiteral("Total do Período:"), total.format()}, {110, 165});
    // The painter would otherwise end when page is destroyed, after the size check, and the check
    // would look at an unfinished file.
    page.painter.end();
    expect(rows > 5000, QStringLiteral("%1 créditos").arg(rows));
    checkWritten();
}

void statementsByProgram(Database& db) {
    // The dataset goes straight from openEntries into ownedRows, so no local variable has to keep
    // it alive while the report is written. There is no donor condition: all the credits dated in
    // the year are read.
    auto report = donorStatementReport(
        ownedRows(openEntries(db, donorstatement::credits(), reportfilter::datedIn(kYear))), church,
        QStringLiteral("Período: 01/01/2024 a 31/12/2024"));
    write(*report);
}

void statementsBare(Database& db) {
    // The order does the grouping. The code after the name keeps two donors of the same name
    // apart; by name alone their rows could mix, and each change of code would start another page.
    QSqlQuery q =
        db.exec(QStringLiteral(
                    "SELECT c.CdDoador, d.Nome, c.Data, c.Doc, o.Nome, p.Nome, c.Credito "
                    "FROM Creditos c LEFT JOIN Doador d ON d.Cod = c.CdDoador LEFT JOIN Oferta o "
                    "ON o.Cod = c.CdOferta LEFT JOIN Depart p ON p.Cod = c.CdDepart "
                    "WHERE c.Data >= ? AND c.Data < ? ORDER BY d.Nome, c.CdDoador, c.Data"),
                {QDate(2024, 1, 1), QDate(2025, 1, 1)});
    BarePage page(QStringLiteral("Extrato de Ofertas"),
                  QStringLiteral("Período: 01/01/2024 a 31/12/2024"));
    QVariant donor;
    Money total;
    bool first = true;
    // Prints the total of the donor just finished. Before the first donor there is nothing to
    // close, so it does nothing then, nor when the query finds no rows at all.
    const auto closeDonor = [&] {
        if (!first)
            page.row({QStringLiteral("TOTAIS"), total.format()}, {110, 165});
    };
    while (q.next()) {
        if (first || q.value(0) != donor) {
            // The order matters: the total line must be drawn before the page changes and before
            // total is reset, or it would land on the next donor's page or show zero.
            closeDonor();
            if (!first)
                page.newPage();
            first = false;
            donor = q.value(0);
            total = Money();
            page.row({q.value(1).toString()}, {0});
        }
        const Money amount = Money::fromDouble(q.value(6).toDouble());
        total += amount;
        page.row({dayOf(q.value(2)), q.value(3).toString(), q.value(4).toString(),
                  q.value(5).toString(), amount.format()},
                 {0, 25, 50, 105, 165});
    }
    // The loop closes a donor when the next one appears, so the last one has to be closed here.
    closeDonor();
    page.painter.end();
    checkWritten();
}

// The summaries draw no text, so prepare is enough and they run without a GUI application. The two
// PDF listings at the end take preparePdf instead.
const BenchRegistrar expenses{
    {QStringLiteral("summary expenses of a year"), prepare, expensesByProgram, expensesBare}};
const BenchRegistrar offerings{
    {QStringLiteral("summary offerings of a year"), prepare, offeringsByProgram, offeringsBare}};
const BenchRegistrar congregations{{QStringLiteral("summary congregations of a year"), prepare,
                                    congregationsByProgram, congregationsBare}};
const BenchRegistrar department{
    {QStringLiteral("summary department of a year"), prepare, departmentByProgram, departmentBare}};
const BenchRegistrar donorStatement{{QStringLiteral("summary donor statement of a year"), prepare,
                                     donorStatementByProgram, donorStatementBare}};
const BenchRegistrar creditsAndDebits{
    {QStringLiteral("summary credits and debits per congregation"), prepare,
     creditsAndDebitsByProgram, creditsAndDebitsBare}};
const BenchRegistrar creditListing{{QStringLiteral("listing general credits of a year to PDF"),
                                    preparePdf, creditListingByProgram, creditListingBare}};
const BenchRegistrar statements{{QStringLiteral("listing every donor statement of a year to PDF"),
                                 preparePdf, statementsByProgram, statementsBare}};

}  // namespace
