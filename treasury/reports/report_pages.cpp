/*
 * Draws the page parts the reports share, working directly on the bands of a built report.
 * useListingPage replaces the page header and footer, addHeadingLine then extends that header, and
 * addSignatures extends the summary band. Positions are computed from the content width and from
 * each band's current height, so the order of calls decides the layout.
 */
#include "reports/report_pages.h"

#include "database/tab.h"
#include "database/treasury_church.h"
#include "report/report.h"

namespace {

struct Part {
    QString separator;  // before the part when something comes before it
    QString label;      // "CEP: "
    QString value;
};

// Blank parts take their label and separator with them. With no city, the state opens the line as
// "SP" and not " - SP".
QString joined(const QList<Part>& parts) {
    QString line;
    for (const Part& p : parts)
        if (!p.value.trimmed().isEmpty())
            line += (line.isEmpty() ? QString() : p.separator) + p.label + p.value.trimmed();
    return line;
}

}  // namespace

// The church table is opened on first use and left open for later reports.
ChurchIdentity reportChurch(TTab& tab) {
    if (!tab.TbZelvara->isOpen())
        tab.TbZelvara->open();
    return treasuryChurch(*tab.TbZelvara);
}

// Always returns three lines; one without filled parts is an empty string, so the others keep
// their place in the heading.
QStringList composedChurchLines(const ChurchIdentity& c) {
    const QString dash = QStringLiteral(" - ");
    const QString gap = QStringLiteral("  ");
    return {joined({{{}, {}, c.endereco}, {dash, {}, c.bairro}}),
            joined({{{}, {}, c.cidade},
                    {dash, {}, c.uf},
                    {gap, QStringLiteral("CEP: "), c.cep},
                    {gap, QStringLiteral("Fone: "), c.fone}}),
            joined({{{}, QStringLiteral("CNPJ: "), c.cnpj},
                    {gap, QStringLiteral("Site: "), c.site},
                    {gap, QStringLiteral("E-mail: "), c.mail}})};
}

// Must run before addHeadingLine, because clearing the header would drop lines already added.
void useListingPage(Report& report, const ChurchIdentity& church, const QString& title,
                    const QString& subtitle) {
    report.title().clear();
    Band& header = report.pageHeader();
    header.clear();
    const double width = report.contentWidth();
    header.add(ReportItem::picture(church.logoPath, QRectF(0, 0, 26, 19.5)).keepingAspect());
    header.add(ReportItem::text(church.igreja, QRectF(28, 0, width - 28, 6)).bold().fontSize(12));
    const QStringList lines = composedChurchLines(church);
    // The three lines start at 6.5, 11.1 and 15.7 and end at 20.3, just above the rule at 21. A
    // fourth would run across it.
    for (int i = 0; i < lines.size(); ++i)
        header.add(ReportItem::text(lines.at(i), QRectF(28, 6.5 + i * 4.6, width - 28, 4.6)));
    double y = 21;
    header.add(ReportItem::line(QPointF(0, y), QPointF(width, y)).withPen(0.3));
    y += 0.8;
    header.add(ReportItem::text(title, QRectF(0, y, width, 7))
                   .bold()
                   .fontSize(12)
                   .aligned(Qt::AlignHCenter));
    y += 7;
    if (!subtitle.isEmpty()) {
        header.add(ReportItem::text(subtitle, QRectF(0, y, width, 5)).aligned(Qt::AlignHCenter));
        y += 5;
    }
    // The height follows the last text drawn: 29.8 without a subtitle, 34.8 with one.
    header.setHeight(y + 1);

    Band& footer = report.pageFooter();
    footer.clear();
    footer.add(ReportItem::line(QPointF(0, 0.5), QPointF(width, 0.5)));
    const double third = width / 3;
    footer.add(ReportItem::system(SystemValue::PageNumber, QRectF(0, 1, third, 4.6),
                                  QStringLiteral("Pag: ")));
    footer.add(ReportItem::system(SystemValue::RecordCount, QRectF(third, 1, third, 4.6),
                                  QStringLiteral("Registros: "))
                   .aligned(Qt::AlignHCenter));
    footer.add(ReportItem::system(SystemValue::DateTime, QRectF(2 * third, 1, third, 4.6),
                                  QStringLiteral("Data: "))
                   .aligned(Qt::AlignRight));
    footer.setHeight(6);
}

// Starts at the header's present bottom and moves it down 5.5, so repeated calls stack. After a
// heading of 34.8 the line sits at 34.8 and the header grows to 40.3.
void addHeadingLine(Report& report, const QString& text) {
    Band& header = report.pageHeader();
    const double y = header.height();
    header.add(
        ReportItem::text(text, QRectF(0, y, report.contentWidth(), 5)).aligned(Qt::AlignHCenter));
    header.setHeight(y + 5.5);
}

// Leaves 18 of blank space above the rules for signing. A width of 190 and two captions give slots
// of 95, with rules from 6 to 89 and from 101 to 184. qMax avoids a division by zero when there
// are no captions, though the band still grows by 24.
void addSignatures(Report& report, const QStringList& captions) {
    Band& summary = report.summary();
    const double top = summary.height() + 18;
    const double width = report.contentWidth() / qMax(1, int(captions.size()));
    for (int i = 0; i < captions.size(); ++i) {
        const double x = i * width;
        summary.add(ReportItem::line(QPointF(x + 6, top), QPointF(x + width - 6, top)));
        summary.add(ReportItem::text(captions.at(i), QRectF(x, top + 0.5, width, 5))
                        .aligned(Qt::AlignHCenter));
    }
    summary.setHeight(top + 6);
}
