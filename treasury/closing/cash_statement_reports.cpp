/*
 * Turns a built Statement into printable reports. The list forms copy its rows into a memory
 * source, let ListReportBuilder lay out the columns, then replace the summary band with their own
 * figures; the closing form has no rows and draws a box in the summary instead. Each form ends in
 * finishSummary(), which places the optional chart, then the signatures, and sets the band height
 * last. The vertical position travels as y: the chart and signature helpers start from the y they
 * get and return the one below what they drew.
 */
#include "closing/cash_statement_reports.h"

#include "data/database.h"
#include "report/list_report_builder.h"
#include "report/report_source.h"
#include "report/treasury_report_header.h"

#include <QFont>
#include <QSqlQuery>

#include <algorithm>

namespace cashstatement {

namespace {

const QString kMoney = QStringLiteral(",0.00");
const QString kDate = QStringLiteral("dd/MM/yyyy");
// Height of a text row in the summary band. The helpers below step down by it; the closing box has
// its own step of 7.
constexpr double kRow = 5;

// Keeps a missing amount apart from an amount of 0: a credit line has no debit, so its Debito
// value is null.
QVariant amountOrNull(const std::optional<Money>& m) {
    return m ? QVariant(m->toDouble()) : QVariant();
}

// The names listed here are the fields the report columns refer to, and each row must give its
// values in the same order. With anonymousOnly set, only credits with donor code 0 pass, which is
// also what a null CdDoador became when the statement was read.
std::shared_ptr<MemoryReportSource> creditRows(const Statement& s, bool anonymousOnly) {
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Doador"),
                    QStringLiteral("Oferta"), QStringLiteral("Departamento"),
                    QStringLiteral("Credito")},
        QList<QVariantList>{});
    for (const Credit& c : s.credits)
        if (!anonymousOnly || c.donor == 0)
            rows->appendRow(QVariantList{c.date, c.doc, c.donorName, c.offering, c.department,
                                         c.amount.toDouble()});
    return rows;
}

std::shared_ptr<MemoryReportSource> debitRows(const Statement& s) {
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Historico"),
                    QStringLiteral("Departamento"), QStringLiteral("Debito")},
        QList<QVariantList>{});
    for (const Debit& d : s.debits)
        rows->appendRow(
            QVariantList{d.date, d.doc, d.historico, d.department, d.amount.toDouble()});
    return rows;
}

// Takes the combined list as it stands, opening line included, so Saldo prints the running balance
// from build() and is not summed again here.
std::shared_ptr<MemoryReportSource> generalRows(const Statement& s) {
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Historico"),
                    QStringLiteral("Mov1"), QStringLiteral("Mov2"), QStringLiteral("Credito"),
                    QStringLiteral("Debito"), QStringLiteral("Saldo")},
        QList<QVariantList>{});
    for (const Line& l : s.lines)
        rows->appendRow(QVariantList{l.date, l.doc, l.historico, l.mov1, l.mov2,
                                     amountOrNull(l.credit), amountOrNull(l.debit),
                                     l.balance.toDouble()});
    return rows;
}

// Caption at the left and an amount at the right of a summary line.
void addFigure(Band& band, double y, double width, const QString& caption, const Money& value) {
    // Placed from the right edge, so it moves along on a wider page: at a width of 190 the caption
    // runs from 95 to 155 and the amount from 155 to 189.4.
    band.add(ReportItem::text(caption, QRectF(width - 95, y, 60, kRow)).bold());
    // Right-aligned as the amounts of the last column above it.
    band.add(ReportItem::text(value.format(), QRectF(width - 35, y, 34.4, kRow))
                 .bold()
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
}

// Two signature lines side by side: the name over the office.
double addSignatures(Band& band, double y, double width, const Signatures& signatures) {
    y += 14;
    const double lineWidth = 70;
    // Three equal gaps, at the left, between the lines and at the right: for a width of 190, (190
    // - 140) / 3 is about 16.7, so the lines start at about 16.7 and 103.3. Under a width of 140
    // the gap turns negative and the lines overlap.
    const double gap = (width - 2 * lineWidth) / 3;
    const QList<QPair<QString, QString>> people = {
        {signatures.treasurer, QStringLiteral("Tesoureiro")},
        {signatures.pastor, QStringLiteral("Pastor")}};
    double x = gap;
    for (const auto& [name, office] : people) {
        band.add(ReportItem::text(name, QRectF(x, y, lineWidth, kRow))
                     .aligned(Qt::AlignHCenter | Qt::AlignBottom));
        band.add(
            ReportItem::line(QPointF(x, y + kRow + 0.5), QPointF(x + lineWidth, y + kRow + 0.5)));
        band.add(ReportItem::text(office, QRectF(x, y + kRow + 1, lineWidth, kRow))
                     .aligned(Qt::AlignHCenter | Qt::AlignTop));
        x += lineWidth + gap;
    }
    // The office text ends at y + 11 and one more is left as margin. With the 14 added at the top,
    // the signatures take 26 from the y passed in.
    return y + 2 * kRow + 2;
}

// Without a picture y comes back unchanged, so the signatures move up and leave no hole. Otherwise
// the chart takes the full width: at 190 it is 85.5 high and, with 3 above it, pushes y down by
// 88.5.
double addChart(Band& band, double y, double width, const QString& picture) {
    if (picture.isEmpty())
        return y;
    const double height = width * 0.45;
    band.add(ReportItem::picture(picture, QRectF(0, y + 3, width, height)));
    return y + 3 + height;
}

void finishSummary(Report& report, double y, const Signatures& signatures,
                   const QString& chartPicture) {
    Band& summary = report.summary();
    const double width = report.contentWidth();
    y = addChart(summary, y, width, chartPicture);
    y = addSignatures(summary, y, width, signatures);
    // Set last, because only now is the lowest y known. A summary that reaches 6.5 and has no
    // chart gets 6.5 + 26 + 1 = 33.5.
    summary.setHeight(y + 1);
}

std::unique_ptr<Report> totalOnly(std::unique_ptr<Report> report, const QString& caption,
                                  const Money& total, const Signatures& signatures,
                                  const QString& chartPicture) {
    Band& summary = report->summary();
    // Drops what the builder put in the summary; otherwise its items would share the band with the
    // total drawn here.
    summary.clear();
    const double width = report->contentWidth();
    summary.add(ReportItem::line(QPointF(0, 0.5), QPointF(width, 0.5)));
    addFigure(summary, 1.5, width, caption, total);
    finishSummary(*report, 1.5 + kRow, signatures, chartPicture);
    return report;
}

// The credits or the debits one a line (date, document, history, remark and
// amount) with their total under them.
struct EntryList {
    QString historyField;
    QString remarkField;
    QString amountCaption;
    QString amountField;
    QString totalCaption;
};

// Shared by the credit and the debit form, which differ in title, field names, rows and total. The
// fields named in list must exist in rows: credits use Doador and Oferta, debits Historico and
// Departamento. The column widths 22 + 18 + 66 + 50 + 34 add up to 190.
std::unique_ptr<Report> entryListReport(const QString& title, const QString& period,
                                        const ChurchIdentity& church, const EntryList& list,
                                        std::shared_ptr<MemoryReportSource> rows,
                                        const Money& total, const Signatures& signatures,
                                        const QString& chartPicture) {
    auto report = ListReportBuilder(title)
                      .subtitle(period)
                      .treasuryHeader(church)
                      .column(QStringLiteral("Data"), QStringLiteral("Data"), 22, kDate)
                      .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 18)
                      .column(QStringLiteral("Histórico"), list.historyField, 66)
                      .column(QStringLiteral("Observação"), list.remarkField, 50)
                      // reaching the right edge, where the total stands
                      .column(list.amountCaption, list.amountField, 34, kMoney)
                      .build(std::move(rows));
    return totalOnly(std::move(report), list.totalCaption, total, signatures, chartPicture);
}

}  // namespace

// Reads the figures stored for the closing instead of the statement's own totals, so the closing
// form shows the same numbers whatever filter the statement has. Without a CaixaFech row for the
// code the figures keep their defaults.
ClosingFigures closingFigures(Database& db, const CashPeriod& period) {
    QSqlQuery q =
        db.exec(QStringLiteral("Select Creditos, Debitos, SaldoFim From CaixaFech Where Cod = ?"),
                {period.caixaFechCod});
    ClosingFigures figures;
    if (q.next()) {
        figures.credits = Money::fromDouble(q.value(0).toDouble());
        figures.debits = Money::fromDouble(q.value(1).toDouble());
        figures.finalBalance = Money::fromDouble(q.value(2).toDouble());
    }
    return figures;
}

QString reportTitle(Form form) {
    switch (form) {
        case Form::Credits:
            return QStringLiteral("Lançamentos Caixa : Dizimos e Ofertas");
        case Form::Debits:
            return QStringLiteral("Lançamentos Caixa : Despesas");
        case Form::General:
        case Form::GeneralWide:
            return QStringLiteral("Lançamentos Caixa");
        case Form::AnonymousCredits:
            return QStringLiteral("LISTA DE ENTRADAS S/ NOME DO DOADOR");
        case Form::Closing:
            return QStringLiteral("Caixa - Fechamento");
    }
    // Reached only by a value outside the enum. The switch has no default case, so a compiler can
    // warn when a new form is left out.
    return {};
}

QString emptyMessage() {
    return QStringLiteral("Não há registros para gerar este relatório.");
}

bool hasLines(const Statement& s, Form form) {
    switch (form) {
        case Form::Credits:
            return !s.credits.isEmpty();
        case Form::Debits:
            return !s.debits.isEmpty();
        // build() puts an opening line in every statement, so these forms can be printed even for
        // a period without entries.
        case Form::General:
        case Form::GeneralWide:
        case Form::Closing:
            return !s.lines.isEmpty();
        case Form::AnonymousCredits:
            // Same test as creditRows() makes for this form, so it is refused exactly when it
            // would have no rows.
            return std::any_of(s.credits.begin(), s.credits.end(),
                               [](const Credit& c) { return c.donor == 0; });
    }
    return false;
}

std::unique_ptr<Report> buildReport(const Statement& s, Form form, const ChurchIdentity& church,
                                    const Signatures& signatures, const ClosingFigures& closing,
                                    const QString& chartPicture) {
    const QString title = reportTitle(form);
    const QString period = s.reportPeriodLine();
    switch (form) {
        case Form::Credits:
            return entryListReport(
                title, period, church,
                {QStringLiteral("Doador"), QStringLiteral("Oferta"), QStringLiteral("Créditos"),
                 QStringLiteral("Credito"), QStringLiteral("Total das Entradas")},
                creditRows(s, false), s.creditTotal, signatures, chartPicture);
        case Form::Debits:
            return entryListReport(title, period, church,
                                   {QStringLiteral("Historico"), QStringLiteral("Departamento"),
                                    QStringLiteral("Débitos"), QStringLiteral("Debito"),
                                    QStringLiteral("Total das Despesas")},
                                   debitRows(s), s.debitTotal, signatures, chartPicture);
        case Form::AnonymousCredits: {
            auto rows = creditRows(s, true);
            // s.creditTotal covers the named donors too, so this total is summed anew. With 100.00
            // from a donor and 20.00 and 30.00 without one, the form shows 50.00.
            Money total;
            for (const Credit& c : s.credits)
                if (c.donor == 0)
                    total += c.amount;
            auto report =
                ListReportBuilder(title)
                    .subtitle(period)
                    .treasuryHeader(church)
                    .column(QStringLiteral("Data"), QStringLiteral("Data"), 24, kDate)
                    .column(QStringLiteral("Oferta"), QStringLiteral("Oferta"), 62)
                    .column(QStringLiteral("Departamento"), QStringLiteral("Departamento"), 62)
                    .column(QStringLiteral("Créditos"), QStringLiteral("Credito"), 42, kMoney)
                    .build(rows);
            return totalOnly(std::move(report), QStringLiteral("Total das Entradas"), total,
                             signatures, chartPicture);
        }
        case Form::General:
        case Form::GeneralWide: {
            const bool wide = form == Form::GeneralWide;
            // One set of widths serves both forms: they add up to 190 in portrait and, times 1.45,
            // to 275.5 in landscape.
            const double k = wide ? 1.45 : 1.0;
            auto report =
                ListReportBuilder(title)
                    .subtitle(period)
                    .treasuryHeader(church)
                    .landscape(wide)
                    .fontSize(8)
                    .column(QStringLiteral("Data"), QStringLiteral("Data"), 19 * k, kDate)
                    .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 13 * k)
                    .column(QStringLiteral("Histórico"), QStringLiteral("Historico"), 42 * k)
                    .column(QStringLiteral("Mov.1"), QStringLiteral("Mov1"), 27 * k)
                    .column(QStringLiteral("Mov.2"), QStringLiteral("Mov2"), 27 * k)
                    .column(QStringLiteral("Créditos"), QStringLiteral("Credito"), 21 * k, kMoney)
                    .column(QStringLiteral("Débitos"), QStringLiteral("Debito"), 21 * k, kMoney)
                    .column(QStringLiteral("Saldo"), QStringLiteral("Saldo"), 20 * k, kMoney)
                    .build(generalRows(s));
            Band& summary = report->summary();
            summary.clear();
            const double width = report->contentWidth();
            summary.add(ReportItem::line(QPointF(0, 0.5), QPointF(width, 0.5)));
            summary.add(
                ReportItem::text(QStringLiteral("Resumo"), QRectF(0, 1.5, 40, kRow)).bold());
            double y = 1.5;
            // A filtered balance starts at 0, so the opening is left out and the other figures
            // move up one row. What prints still adds up: the opening, if shown, plus Receitas
            // less Despesas is Saldo Atual. Unfiltered, the figures stand at 1.5, 6.5, 11.5 and
            // 16.5.
            if (!s.filter.isSet()) {
                addFigure(summary, y, width, QStringLiteral("Saldo Inicial"), s.period.opening);
                y += kRow;
            }
            addFigure(summary, y, width, QStringLiteral("Receitas"), s.creditTotal);
            addFigure(summary, y + kRow, width, QStringLiteral("Despesas"), s.debitTotal);
            addFigure(summary, y + 2 * kRow, width, QStringLiteral("Saldo Atual"), s.finalBalance);
            finishSummary(*report, y + 3 * kRow, signatures, chartPicture);
            return report;
        }
        case Form::Closing: {
            auto report = std::make_unique<Report>(title);
            setTreasuryReportHeader(*report, church, title, period);
            Band& summary = report->summary();
            const double width = report->contentWidth();
            const QString days = QStringLiteral("%1 a %2").arg(s.period.first.toString(kDate),
                                                               s.period.last.toString(kDate));
            const QList<QPair<QString, QString>> lines = {
                {QStringLiteral("Mês"), s.period.monthName},
                {QStringLiteral("Período"), days},
                {QStringLiteral("Saldo Inicial:"), s.period.opening.format()},
                {QStringLiteral("Créditos"), closing.credits.format()},
                {QStringLiteral("Débitos"), closing.debits.format()},
                {QStringLiteral("Saldo"), closing.finalBalance.format()}};
            double y = 4;
            // The six rows of 7 run from 4 to 46, and the box, 6 * 7 + 16 = 58 high from 2, ends
            // at 60, which leaves room for the Visto line at 53. Another row in the list stretches
            // the box and moves what follows.
            summary.add(ReportItem::box(QRectF(20, 2, width - 40, lines.size() * 7 + 16)));
            for (const auto& [caption, value] : lines) {
                summary.add(ReportItem::text(caption, QRectF(30, y, 50, 6)).bold());
                summary.add(ReportItem::text(value, QRectF(width - 110, y, 80, 6))
                                .aligned(Qt::AlignRight | Qt::AlignVCenter));
                y += 7;
            }
            summary.add(ReportItem::text(QStringLiteral("   Visto:   "), QRectF(30, y + 2, 40, 6)));
            summary.add(ReportItem::line(QPointF(60, y + 7), QPointF(width - 30, y + 7)));
            // y is 46 here, so this starts at 58; the 3 kept above a chart, or the 14 above the
            // names, takes the next item past the end of the box at 60.
            finishSummary(*report, y + 12, signatures, chartPicture);
            return report;
        }
    }
    return nullptr;
}

}  // namespace cashstatement
