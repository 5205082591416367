#include "receipts/contribution_look.h"

#include <QColor>

namespace receiptlook {

namespace {

const QColor kBand(232, 238, 246);
const QColor kFrame(70, 90, 130);

}  // namespace

// The shaded strip has a pen of its own colour, so it shows no outline; the darker frame comes
// after it and lies over its edges.
void addCard(Band& band, const QRectF& card) {
    band.add(ReportItem::box(QRectF(card.left(), card.top(), card.width(), 22))
                 .filled(kBand)
                 .withPen(0.1, kBand));
    band.add(ReportItem::box(card).withPen(0.4, kFrame));
    band.add(ReportItem::line(QPointF(card.left(), card.top() + 22),
                              QPointF(card.right(), card.top() + 22))
                 .withPen(0.2, kFrame));
}

QString churchLines(const ChurchIdentity& c, bool withPhone) {
    QStringList lines;
    lines << c.igreja;
    QString address = c.endereco;
    if (!c.bairro.isEmpty())
        address += QStringLiteral(" - ") + c.bairro;
    lines << address;
    QStringList place;
    for (const QString& part : {c.cidade, c.uf, c.cep})
        if (!part.isEmpty())
            place << part;
    lines << place.join(QStringLiteral(" - "));
    if (withPhone && !c.fone.isEmpty())
        lines << QStringLiteral("Fone: ") + c.fone;
    if (!c.cnpj.isEmpty())
        lines << QStringLiteral("CNPJ: ") + c.cnpj;
    return lines.join(QLatin1Char('\n'));
}

double addChurchBlock(Band& band, const QRectF& card, const ChurchIdentity& church,
                      bool withPhone) {
    const double logo = 18;
    if (!church.logoPath.isEmpty())
        band.add(ReportItem::picture(church.logoPath,
                                     QRectF(card.left() + 2, card.top() + 2, logo, logo))
                     .keepingAspect());
    band.add(ReportItem::text(
                 churchLines(church, withPhone),
                 QRectF(card.left() + logo + 5, card.top() + 2, card.width() - logo - 8, 18))
                 .fontSize(7.5)
                 .wrapped());
    return 22;
}

void addSignature(Band& band, const QRectF& place, const QString& name, const QString& caption) {
    band.add(ReportItem::text(name, QRectF(place.left(), place.top(), place.width(), 5))
                 .fontSize(8)
                 .aligned(Qt::AlignHCenter | Qt::AlignBottom));
    band.add(ReportItem::line(QPointF(place.left(), place.top() + 5.5),
                              QPointF(place.right(), place.top() + 5.5)));
    band.add(ReportItem::text(caption, QRectF(place.left(), place.top() + 6, place.width(), 4.5))
                 .fontSize(7.5)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop));
}

}  // namespace receiptlook
