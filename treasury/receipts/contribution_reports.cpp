#include "receipts/contribution_reports.h"

#include "receipts/contribution_look.h"
#include "report/list_report_builder.h"
#include "report/report_source.h"

#include <QLocale>

namespace receiptreports {

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");

// Dates enter the source already as text, so an invalid one simply prints as a blank.
QString shown(const QDate& d) {
    return d.isValid() ? d.toString(kDate) : QString();
}

// The quotes in the pattern keep the "d" of "de" from being read as the day. 5 March 2024 gives "5
// de março de 2024".
QString longDate(const QDate& d) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(d, QStringLiteral("d 'de' MMMM 'de' yyyy"));
}

// A due's receipt drawn in the card.
void addDueCard(Band& band, const QRectF& card, const ChurchIdentity& church) {
    receiptlook::addCard(band, card);
    receiptlook::addChurchBlock(band, card, church, true);
    const double x = card.left() + 4;
    const double w = card.width() - 8;
    double y = card.top() + 25;
    band.add(ReportItem::field(QStringLiteral("Numero"), QRectF(x, y, w / 2, 6))
                 .withPrefix(QStringLiteral("COMPROVANTE  Nº "))
                 .bold()
                 .fontSize(11));
    band.add(ReportItem::field(QStringLiteral("DataPg"), QRectF(x + w / 2, y, w / 2, 6))
                 .withPrefix(QStringLiteral("DATA PAGTO: "))
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
    y += 8;
    band.add(ReportItem::field(QStringLiteral("Nome"), QRectF(x, y, w, 6))
                 .withPrefix(QStringLiteral("Nome: ")));
    y += 8;
    const QStringList captions = {QStringLiteral("Parcela"),        QStringLiteral("Data Vencto"),
                                  QStringLiteral("Forma de Pagto"), QStringLiteral("Valor"),
                                  QStringLiteral("Desconto"),       QStringLiteral("Acréscimo")};
    const QStringList fields = {QStringLiteral("Parcela"),  QStringLiteral("DataVc"),
                                QStringLiteral("Forma"),    QStringLiteral("Valor"),
                                QStringLiteral("Desconto"), QStringLiteral("Acrescimo")};
    // Shares of the line: the form of payment's name needs the most room.
    const double shares[] = {0.8, 1.0, 1.5, 0.9, 0.9, 0.9};
    const double unit = (w - 32) / 6.0;
    double cx = x;
    for (int i = 0; i < captions.size(); ++i) {
        const bool amount = i >= 3;
        const double cw = shares[i] * unit;
        const Qt::Alignment align = (amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        band.add(ReportItem::text(captions[i], QRectF(cx, y, cw - 1, 5))
                     .bold()
                     .fontSize(8)
                     .aligned(align));
        band.add(ReportItem::field(fields[i], QRectF(cx, y + 5, cw - 1, 5),
                                   amount ? QStringLiteral(",0.00") : QString())
                     .fontSize(8.5)
                     .aligned(align));
        cx += cw;
    }
    band.add(ReportItem::text(QStringLiteral("Total"), QRectF(x + w - 30, y, 30, 5))
                 .bold()
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
    band.add(ReportItem::field(QStringLiteral("Total"), QRectF(x + w - 30, y + 5, 30, 6),
                               QStringLiteral(",0.00"))
                 .bold()
                 .fontSize(11)
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
    y += 16;
    band.add(ReportItem::text(QStringLiteral("Assinatura:"), QRectF(x, y + 3, 22, 5)));
    band.add(ReportItem::line(QPointF(x + 22, y + 7.5), QPointF(x + w * 0.7, y + 7.5)));
}

// Rows for both the receipts and the list of dues. The values in appendRow are matched to the
// names by position, so the two sequences must keep the same order. Amounts go in as numbers for
// the format and the list's total, dates as text.
std::shared_ptr<MemoryReportSource> dueRows(const QList<dues::DueRow>& rows) {
    auto source = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Numero"), QStringLiteral("Cod"), QStringLiteral("Nome"),
                    QStringLiteral("Parcela"), QStringLiteral("DataVc"), QStringLiteral("DataPg"),
                    QStringLiteral("Forma"), QStringLiteral("Valor"), QStringLiteral("Desconto"),
                    QStringLiteral("Acrescimo"), QStringLiteral("Total")},
        QList<QVariantList>{});
    for (const dues::DueRow& r : rows)
        source->appendRow(QVariantList{r.number(), r.cod, r.donorName, r.parcela, shown(r.dueDate),
                                       shown(r.paidDate), r.paymentFormName, r.valor.toDouble(),
                                       r.desconto.toDouble(), r.acrescimo.toDouble(),
                                       r.total.toDouble()});
    return source;
}

// The donor's receipt drawn in the card.
void addDonorCard(Band& band, const QRectF& card, const ChurchIdentity& church,
                  const QString& treasurer, const QDate& today, bool cashCopy) {
    receiptlook::addCard(band, card);
    receiptlook::addChurchBlock(band, card, church);
    const double x = card.left() + 4;
    const double w = card.width() - 8;
    // The steps below are fixed and bring y to 124 under the card's top, where the signature
    // begins; donorReceipts makes the card 134 high. A taller block anywhere in between pushes the
    // signature down, so that height has to grow with it.
    double y = card.top() + 25;
    band.add(
        ReportItem::text(cashCopy ? QStringLiteral("RECIBO - Via Caixa") : QStringLiteral("RECIBO"),
                         QRectF(x, y, w, 6))
            .bold()
            .fontSize(11)
            .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    y += 8;
    band.add(ReportItem::field(QStringLiteral("Doador"), QRectF(x, y, w, 5))
                 .withPrefix(QStringLiteral("Doador: "))
                 .fontSize(8.5));
    band.add(ReportItem::field(QStringLiteral("Congregacao"), QRectF(x, y + 5, w, 5))
                 .withPrefix(QStringLiteral("Congregação: "))
                 .fontSize(8.5));
    y += 12;
    band.add(
        ReportItem::text(QStringLiteral("Recebemos as contribuições abaixo:"), QRectF(x, y, w, 5))
            .fontSize(8));
    y += 5;
    // One text with a line for each credit, wrapped in a box of fixed height. y moves on by 41
    // whatever the number of credits, so the total stays at the same place on every receipt.
    band.add(ReportItem::field(QStringLiteral("Descricao"), QRectF(x, y, w, 40))
                 .fontSize(7.5)
                 .wrapped()
                 .aligned(Qt::AlignLeft | Qt::AlignTop));
    y += 41;
    band.add(ReportItem::field(QStringLiteral("Total"), QRectF(x, y, w, 6), QStringLiteral(",0.00"))
                 .withPrefix(QStringLiteral("Total: R$ "))
                 .bold()
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
    y += 7;
    band.add(ReportItem::field(QStringLiteral("Mensagem"), QRectF(x, y, w, 16))
                 .italic()
                 .fontSize(8)
                 .wrapped()
                 .aligned(Qt::AlignLeft | Qt::AlignTop));
    y += 17;
    band.add(ReportItem::text(longDate(today), QRectF(x, y, w, 5)).fontSize(8));
    y += 9;
    // 15% of the width is left free on each side, which centres the signature in the card.
    receiptlook::addSignature(band, QRectF(x + w * 0.15, y, w * 0.7, 11), treasurer,
                              QStringLiteral("Tesoureiro"));
}

}  // namespace

std::unique_ptr<Report> dueReceipts(const QList<dues::DueRow>& paid, Copies copies,
                                    const ChurchIdentity& church) {
    auto report = std::make_unique<Report>(QStringLiteral("Recibo de Mensalidade"));
    report->setSource(dueRows(paid));
    const double width = report->contentWidth();
    const double height = 78;
    Band& detail = report->detail();
    addDueCard(detail, QRectF(0, 0, width, height), church);
    // Both cards hold the same fields and belong to the same band, so the two copies always show
    // the same due. The second starts at 90, the grey line to cut along lies at 84, midway in the
    // gap of 12, and the band is 174 high.
    if (copies == Copies::Two) {
        detail.add(ReportItem::line(QPointF(0, height + 6), QPointF(width, height + 6))
                       .withPen(0.15, Qt::gray));
        addDueCard(detail, QRectF(0, height + 12, width, height), church);
        detail.setHeight(2 * height + 18);
    } else {
        detail.setHeight(height + 8);
    }
    return report;
}

std::unique_ptr<Report> duesList(const QList<dues::DueRow>& rows, const QString& infoLine,
                                 const ChurchIdentity& church) {
    // In each column the heading comes first and the source's field second: the one headed "Cod"
    // shows Numero, the receipt's number, not the field called Cod. The widths add up to 190.
    return ListReportBuilder(QStringLiteral("Listagem de Mensalidades"))
        .subtitle(infoLine)
        .treasuryHeader(church)
        .column(QStringLiteral("Cod"), QStringLiteral("Numero"), 16)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 78)
        .column(QStringLiteral("Parcela"), QStringLiteral("Parcela"), 16)
        .column(QStringLiteral("Vencimento"), QStringLiteral("DataVc"), 24)
        .column(QStringLiteral("Pagamento"), QStringLiteral("DataPg"), 24)
        .column(QStringLiteral("Total"), QStringLiteral("Total"), 32, QStringLiteral(",0.00"))
        .total()
        .totalCaption(QStringLiteral("Valor Total"))
        .build(dueRows(rows));
}

std::unique_ptr<Report> donorReceipts(const QList<donorreceipts::Receipt>& receipts, Copies copies,
                                      const donorreceipts::Messages& messages,
                                      const ChurchIdentity& church, const QString& treasurer,
                                      const QDate& today) {
    auto source = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Doador"), QStringLiteral("Congregacao"),
                    QStringLiteral("Descricao"), QStringLiteral("Total"),
                    QStringLiteral("Mensagem")},
        QList<QVariantList>{});
    // Each receipt becomes one row, its credits folded into a single text, so the band needs no
    // nested list. The message is worked out here per donor, since messageBlock takes the receipt
    // and today's date along with the two texts.
    for (const donorreceipts::Receipt& r : receipts) {
        QStringList lines;
        for (const donorreceipts::Credit& c : r.credits)
            lines << c.descriptionLine();
        // Values follow the order of the column names above. The code is padded to five digits:
        // donor 42 named Ana reads "00042 - Ana". The number is put in before the name, so a
        // percent sign in a name is not taken for a placeholder.
        source->appendRow(QVariantList{
            QStringLiteral("%1 - %2").arg(r.donor, 5, 10, QLatin1Char('0')).arg(r.name),
            r.congregation, lines.join(QLatin1Char('\n')), r.total().toDouble(),
            donorreceipts::messageBlock(r, messages, today)});
    }
    auto report = std::make_unique<Report>(QStringLiteral("Recibo de Dadores / Dizimístas"));
    report->setSource(source);
    const double width = report->contentWidth();
    const double height = 134;
    Band& detail = report->detail();
    if (copies == Copies::Two) {
        // Two cards with a gap of 6 between them: a content width of 190 gives 92 for each, the
        // second starting at 98. The donor's copy is on the left, the cash copy on the right.
        const double half = (width - 6) / 2;
        addDonorCard(detail, QRectF(0, 0, half, height), church, treasurer, today, false);
        addDonorCard(detail, QRectF(half + 6, 0, half, height), church, treasurer, today, true);
    } else {
        addDonorCard(detail, QRectF(0, 0, width, height), church, treasurer, today, false);
    }
    // The 6 beyond the card keeps it apart from the next donor's. Side by side, two copies take no
    // more height than one.
    detail.setHeight(height + 6);
    return report;
}

std::unique_ptr<Report> annualStatements(const QList<donorreceipts::AnnualStatement>& statements,
                                         const ChurchIdentity& church, const QString& treasurer,
                                         const QDate& today) {
    // Row captions for the table, January first; entry m - 1 belongs to the field "M" followed by
    // m.
    static const QStringList months = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
    QStringList fields = {QStringLiteral("Doador"), QStringLiteral("Congregacao"),
                          QStringLiteral("Ano"), QStringLiteral("Total")};
    // Adds the columns M1 to M12 after the four fixed ones, the names the month rows below look
    // up.
    for (int m = 1; m <= 12; ++m)
        fields << QStringLiteral("M%1").arg(m);
    auto source = std::make_shared<MemoryReportSource>(fields, QList<QVariantList>{});
    for (const donorreceipts::AnnualStatement& s : statements) {
        QVariantList values = {
            QStringLiteral("%1 - %2").arg(s.donor, 5, 10, QLatin1Char('0')).arg(s.name),
            s.congregation, s.year, s.total().toDouble()};
        // Appended in the order of s.months, so January must come first and there must be twelve
        // amounts for the row to match the columns.
        for (const Money& m : s.months)
            values << m.toDouble();
        source->appendRow(values);
    }
    auto report = std::make_unique<Report>(QStringLiteral("Informe Anual de Contribuições"));
    report->setSource(source);
    const double width = report->contentWidth();
    // Almost the whole content height, so there is no room for a second band and each donor starts
    // a new page.
    const double height = report->contentHeight() - 2;
    Band& detail = report->detail();
    const QRectF card(0, 0, width, height);
    receiptlook::addCard(detail, card);
    receiptlook::addChurchBlock(detail, card, church);
    double y = 28;
    detail.add(ReportItem::field(QStringLiteral("Ano"), QRectF(0, y, width, 8))
                   .withPrefix(QStringLiteral("INFORME ANUAL DE CONTRIBUIÇÕES - "))
                   .bold()
                   .fontSize(13)
                   .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    y += 14;
    detail.add(ReportItem::field(QStringLiteral("Doador"), QRectF(10, y, width - 20, 6))
                   .withPrefix(QStringLiteral("Doador: ")));
    detail.add(ReportItem::field(QStringLiteral("Congregacao"), QRectF(10, y + 6, width - 20, 6))
                   .withPrefix(QStringLiteral("Congregação: ")));
    y += 18;
    // The table takes the middle 60% of the page. Month names start at left; the amounts, in a
    // column 40 wide, end at right.
    const double left = width * 0.2;
    const double right = width * 0.8;
    detail.add(ReportItem::text(QStringLiteral("Mês"), QRectF(left, y, 60, 6)).bold());
    detail.add(ReportItem::text(QStringLiteral("Valor"), QRectF(right - 40, y, 40, 6))
                   .bold()
                   .aligned(Qt::AlignRight | Qt::AlignVCenter));
    detail.add(ReportItem::line(QPointF(left, y + 6.5), QPointF(right, y + 6.5)));
    y += 8;
    // All twelve months are laid out in the one band, not as rows of the source, so a month is
    // printed whatever its amount. The first stands at y = 68 and the last at 139.5.
    for (int m = 1; m <= 12; ++m) {
        detail.add(ReportItem::text(months[m - 1], QRectF(left, y, 60, 6.5)));
        detail.add(ReportItem::field(QStringLiteral("M%1").arg(m), QRectF(right - 40, y, 40, 6.5),
                                     QStringLiteral(",0.00"))
                       .aligned(Qt::AlignRight | Qt::AlignVCenter));
        y += 6.5;
    }
    // y is now just under December, at 146; the rule and the total are placed from there.
    detail.add(ReportItem::line(QPointF(left, y + 0.5), QPointF(right, y + 0.5)));
    detail.add(
        ReportItem::text(QStringLiteral("Total do ano"), QRectF(left, y + 1.5, 60, 7)).bold());
    detail.add(ReportItem::field(QStringLiteral("Total"), QRectF(right - 40, y + 1.5, 40, 7),
                                 QStringLiteral(",0.00"))
                   .bold()
                   .aligned(Qt::AlignRight | Qt::AlignVCenter));
    y += 20;
    // y is 166 here, and the signature goes 20 lower to leave room for signing by hand.
    detail.add(ReportItem::text(longDate(today), QRectF(left, y, right - left, 6)));
    receiptlook::addSignature(detail, QRectF(width * 0.3, y + 20, width * 0.4, 11), treasurer,
                              QStringLiteral("Tesoureiro"));
    detail.setHeight(height);
    return report;
}

}  // namespace receiptreports
