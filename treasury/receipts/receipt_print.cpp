/*
 * Lays out a printed receipt in one of five styles, with one or two copies to a page. The menu's
 * captions and fromMenu share one numbering, which turns a chosen entry into options.
 * receiptReport then calls addCopy once per copy, and addCopy draws the background before the
 * texts. The church's data is fixed when the layout is built, while number, amount, words and
 * payee are read from the current row at printing, so one layout serves all rows. Positions are in
 * millimetres from the top of each copy.
 */
#include "receipts/receipt_print.h"

#include "receipts/amount_in_words.h"
#include "receipts/receipt_rules.h"
#include "report/report_context.h"
#include "report/report_source.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QStringList>

namespace {

using Model = ReceiptPrintOptions::Model;

// Two copies need 130 + 10 + 130 = 270 mm, which has to fit the page's content height.
constexpr double kCopyHeight = 130;  // mm, one receipt
constexpr double kCopyGap = 10;      // between the two copies of "2 Via"

// The locale is fixed so that month names are Portuguese on every system. The quotes around "de"
// matter, since a bare d would be read as the day: 5 March 2024 gives "5 de março de 2024".
QString dayInWords(const QDate& day) {
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(day, QStringLiteral("d 'de' MMMM 'de' yyyy"));
}

// Trims the parts and skips blank ones, so no separator is left hanging: "Rua A" with an empty
// district gives "Rua A", not "Rua A - ".
QString joined(const QStringList& parts, const QString& separator) {
    QStringList filled;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            filled << p.trimmed();
    return filled.join(separator);
}

// The background of one copy, `w` wide, drawn below its texts.
void addBackground(Band& band, Model model, double top, double w) {
    const double h = kCopyHeight;
    const QColor ink(40, 55, 90);
    switch (model) {
        case Model::A:  // a double rule around the receipt
            band.add(ReportItem::box({0, top, w, h}).withPen(0.7, ink));
            band.add(ReportItem::box({1.8, top + 1.8, w - 3.6, h - 3.6}).withPen(0.2, ink));
            break;
        case Model::B:  // a tinted head and foot
            band.add(
                ReportItem::box({0, top, w, 34}).filled(QColor(222, 232, 243)).withPen(0.1, ink));
            // The foot is the last 5 mm of the copy, from 125 to 130 mm.
            band.add(ReportItem::box({0, top + h - 5, w, 5})
                         .filled(QColor(222, 232, 243))
                         .withPen(0.1, ink));
            band.add(ReportItem::box({0, top, w, h}).withPen(0.4, ink));
            break;
        case Model::C: {  // a green stripe down the left edge
            const QColor green(46, 107, 79);
            band.add(ReportItem::box({0, top, w, h}).withPen(0.3, green));
            band.add(ReportItem::box({0, top, 4, h}).filled(green).withPen(0.1, green));
            band.add(ReportItem::line({6, top + 36}, {w - 2, top + 36}).withPen(0.3, green));
            break;
        }
        case Model::D: {  // a frame with corner ornaments
            const QColor wine(110, 30, 45);
            band.add(ReportItem::box({3, top + 3, w - 6, h - 6}).withPen(0.4, wine));
            // The 8 mm squares sit at the outer corners and are added after the frame, which is
            // inset by 3 mm, so they cover its corners.
            for (const QPointF& c : {QPointF(0, top), QPointF(w - 8, top), QPointF(0, top + h - 8),
                                     QPointF(w - 8, top + h - 8)})
                band.add(ReportItem::box({c.x(), c.y(), 8, 8}).filled(wine).withPen(0.1, wine));
            break;
        }
        case Model::E:  // ruled like a receipt book, under each line of text
            band.add(ReportItem::box({0, top, w, h}).withPen(0.5, ink));
            // Each rule lies 0.2 mm below a text row of addCopy. The first text starts at 39 and
            // is 6 high, so it ends at 45 and its rule is at 45.2; the payee's row ends at 90.5
            // and has 90.7. Moving a row there means moving its rule here.
            for (double y : {45.2, 57.7, 64.7, 84.2, 90.7, 97.2, 103.7, 110.2, 117.2})
                band.add(ReportItem::line({6, top + y}, {w - 6, top + y})
                             .withPen(0.1, QColor(190, 196, 210)));
            break;
    }
}

void addCopy(Band& band, const ReceiptPrintOptions& o, const ChurchIdentity& church, double top,
             double w) {
    addBackground(band, o.model, top, w);
    // Model C has a 4 mm stripe on the left, so its texts start 2 mm further in.
    const double left = o.model == Model::C ? 9 : 7;
    const double right = w - 7;

    // The church.
    band.add(ReportItem::picture(church.logoPath, {left, top + 5, 24, 20}).keepingAspect());
    // The logo is 24 mm wide, which leaves 3 mm before the church's name.
    const double textLeft = left + 27;
    // Stops the heading 4 mm short of the number box, which begins 56 mm from the right edge of
    // the text.
    const double headWidth = right - 60 - textLeft;
    band.add(
        ReportItem::text(church.igreja, {textLeft, top + 5, headWidth, 7}).bold().fontSize(12));
    band.add(ReportItem::text(joined({church.endereco, church.bairro}, QStringLiteral(" - ")),
                              {textLeft, top + 12, headWidth, 5})
                 .fontSize(8));
    band.add(ReportItem::text(joined({church.cidade, church.uf}, QStringLiteral(" - ")),
                              {textLeft, top + 17, headWidth, 5})
                 .fontSize(8));
    // The caption is added only to a filled value. Otherwise "Fone: " alone would count as text
    // and joined would keep it.
    band.add(
        ReportItem::text(
            joined({church.fone.isEmpty() ? QString() : QStringLiteral("Fone: ") + church.fone,
                    church.cnpj.isEmpty() ? QString() : QStringLiteral("CNPJ: ") + church.cnpj},
                   QStringLiteral("   ")),
            {textLeft, top + 22, headWidth, 5})
            .fontSize(8));

    // Number and amount.
    const double boxLeft = right - 56;
    band.add(ReportItem::text(QStringLiteral("RECIBO"), {boxLeft, top + 5, 56, 8})
                 .bold()
                 .fontSize(14)
                 .aligned(Qt::AlignCenter));
    // Copied into a local so that the function below holds its own value: it runs at printing,
    // when the options passed by reference may be gone.
    const bool showNumber = o.showNumber;
    band.add(ReportItem::computed(
                 [showNumber](const ReportContext& c) {
                     return QStringLiteral("Nº ") +
                            (showNumber ? receipts::numberText(c.value(QStringLiteral("Cod")))
                                        : QString());
                 },
                 {boxLeft, top + 14, 56, 6})
                 .fontSize(11)
                 .aligned(Qt::AlignCenter));
    band.add(ReportItem::box({boxLeft, top + 21, 56, 9}).withPen(0.3));
    band.add(ReportItem::field(QStringLiteral("Valor"), {boxLeft + 2, top + 21, 52, 9},
                               QStringLiteral(",0.00"))
                 .withPrefix(QStringLiteral("R$ "))
                 .bold()
                 .fontSize(12)
                 .aligned(Qt::AlignCenter));

    // The receipt's text.
    const double textW = right - left;
    const QString churchName = church.igreja;
    band.add(ReportItem::text(
        QStringLiteral("Recebi(emos) de ") + churchName + QStringLiteral(" a importância de:"),
        {left, top + 39, textW, 6}));
    band.add(ReportItem::computed(
                 [](const ReportContext& c) {
                     return receiptWords(c.value(QStringLiteral("Valor")).toDouble());
                 },
                 {left, top + 45.5, textW, 12})
                 .bold()
                 .wrapped()
                 .aligned(Qt::AlignLeft | Qt::AlignTop));
    band.add(ReportItem::text(QStringLiteral("Referente a:"), {left, top + 58.5, 30, 6}));
    band.add(ReportItem::field(QStringLiteral("Descric"), {left, top + 65, textW, 19})
                 .wrapped()
                 .aligned(Qt::AlignLeft | Qt::AlignTop));

    // Adds one captioned row, with 26 mm for the caption and the rest for the value. It captures
    // the layout variables by reference, so it may be used only inside this function, whereas the
    // text functions handed to it are kept by the report.
    const auto line = [&](double y, const QString& caption, ReportItem::Compute text) {
        band.add(ReportItem::text(caption, {left, top + y, 26, 6}).bold());
        band.add(ReportItem::computed(std::move(text), {left + 26, top + y, textW - 26, 6}));
    };
    // Returns a function that owns the field's name and looks up its value in the current row at
    // printing.
    const auto field = [](const char* name) {
        return [f = QString::fromLatin1(name)](const ReportContext& c) {
            return c.value(f).toString();
        };
    };
    line(84.5, QStringLiteral("Favorecido:"), field("Favorecido"));
    line(91, QStringLiteral("Endereço:"), [](const ReportContext& c) {
        return joined({c.value(QStringLiteral("Endereco")).toString(),
                       c.value(QStringLiteral("Bairro")).toString()},
                      QStringLiteral(" - "));
    });
    line(97.5, QStringLiteral("Cidade:"), field("Cidade"));
    line(104, QStringLiteral("Documento:"), field("Doc"));

    // Place, date and signature.
    const QString place = church.cidade;
    band.add(ReportItem::computed(
        [place](const ReportContext& c) {
            const QString day = dayInWords(c.value(QStringLiteral("Data")).toDate());
            // Without a city the line starts with the day, with no leading comma.
            return place.isEmpty() ? day : place + QStringLiteral(", ") + day;
        },
        {left, top + 111, textW / 2, 6}));
    // The signature takes the right half, 5 mm in from the middle. For a width of 190 mm in model
    // A the text runs from 7 to 183, so the line goes from 100 to 183.
    const double signLeft = left + textW / 2 + 5;
    band.add(ReportItem::line({signLeft, top + 121}, {right, top + 121}).withPen(0.3));
    band.add(ReportItem::field(QStringLiteral("Favorecido"),
                               {signLeft, top + 121.5, right - signLeft, 5})
                 .fontSize(8)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop));
}

}  // namespace

// The order is A with one copy, A with two, B with one and so on. fromMenu decodes positions in
// this order, so the two must change together.
QStringList ReceiptPrintOptions::menuCaptions() {
    QStringList captions;
    for (const QChar letter : QStringLiteral("ABCDE"))
        for (int copies : {1, 2})
            captions << QStringLiteral("Recibo %1 - %2 Via").arg(letter).arg(copies);
    return captions;
}

// Half the index picks the model and its parity the copies: index 5 gives 5 / 2 = 2, model C, and
// being odd, two copies, matching "Recibo C - 2 Via". The bound keeps larger indexes at the last
// model. The cast needs the models numbered 0 to 4 from A to E.
ReceiptPrintOptions ReceiptPrintOptions::fromMenu(int index, bool showNumber) {
    ReceiptPrintOptions o;
    o.model = static_cast<Model>(qBound(0, index / 2, 4));
    o.copies = index % 2 == 0 ? 1 : 2;
    o.showNumber = showNumber;
    return o;
}

// Rounds to cents before comparing, so 0.004 counts as zero and gives the cancelled text, as
// negative amounts do. An amount that cannot be put into words yields the error's own text, so
// printing goes on.
QString receiptWords(double value) {
    if (Money::fromDouble(value).roundedToCents() <= Money())
        return receipts::cancelledText();
    try {
        return AmountInWords(value);
    } catch (const AmountRangeError& e) {
        return e.text();
    }
}

std::unique_ptr<Report> receiptReport(const ReceiptPrintOptions& options,
                                      const ChurchIdentity& church,
                                      std::shared_ptr<const ReportSource> rows) {
    auto report = std::make_unique<Report>(QStringLiteral("Recibo"));
    report->setMargins({10, 10, 10, 10});
    report->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // Read after the margins are set, because they determine the width available.
    const double w = report->contentWidth();
    Band& detail = report->detail();
    addCopy(detail, options, church, 0, w);
    // The second copy starts at 130 + 10 = 140 mm, and the cutting line runs at 135, the middle of
    // the gap.
    if (options.copies == 2) {
        const double second = kCopyHeight + kCopyGap;
        // Where the two copies are cut apart.
        detail.add(
            ReportItem::line({0, kCopyHeight + kCopyGap / 2}, {w, kCopyHeight + kCopyGap / 2})
                .withPen(0.1, QColor(150, 150, 150)));
        addCopy(detail, options, church, second, w);
    }
    // A whole page for each receipt, one copy or two.
    detail.setHeight(report->contentHeight() - 1);
    // Each row must supply the fields the layout reads: Cod, Valor, Descric, Favorecido, Endereco,
    // Bairro, Cidade, Doc and Data.
    report->setSource(std::move(rows));
    return report;
}
