#include "correspondence/letter_report.h"

#include "report/band.h"
#include "report/flowing_text_report.h"
#include "report/secretary_report_header.h"
#include "report/text_width.h"
#include "host/secretary_church.h"

#include "data/dataset.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

// With the table closed or without a row, the church part is still whatever secretaryChurch gives,
// and the logo, names and phones stay empty.
LetterChurch letterChurch(const Dataset& orvel) {
    LetterChurch c;
    c.church = secretaryChurch(orvel);
    if (!orvel.isOpen() || orvel.isEmpty())
        return c;
    c.orgLogo = orvel.text(QStringLiteral("LogoOrg"));
    c.pastor = orvel.text(QStringLiteral("Pastor"));
    c.funPst = orvel.text(QStringLiteral("FunPst"));
    c.fonePst = orvel.text(QStringLiteral("FonePst"));
    c.secretario = orvel.text(QStringLiteral("Secretario"));
    c.foneSecr = orvel.text(QStringLiteral("FoneSecr"));
    c.tesoureiro = orvel.text(QStringLiteral("Tesoureiro"));
    c.foneTes = orvel.text(QStringLiteral("FoneTes"));
    return c;
}

std::unique_ptr<FlowingTextReport> letterDocument(const QString& title, const LetterChurch& church,
                                                  bool withCnpj) {
    auto doc = std::make_unique<FlowingTextReport>(title);
    // A copy, so that clearing the CNPJ for one letter leaves the caller's LetterChurch whole for
    // the next.
    ChurchIdentity shown = church.church;
    if (!withCnpj)
        shown.cnpj.clear();
    SecretaryHeaderOptions options;
    options.variant = SecretaryHeaderVariant::Letter;
    options.secondLogoPath = church.orgLogo;
    setSecretaryReportHeader(doc->report(), shown, QString(), options);
    doc->report().setMargins(QMarginsF(15, 12, 15, 12));
    doc->perText().newPage = true;
    return doc;
}

void addSignature(Band& band, const QRectF& place, const QString& name, const QString& title,
                  const QString& phone) {
    const double x = place.x();
    const double w = place.width();
    const double y = place.y();
    band.add(ReportItem::text(QStringLiteral("______________________________"), QRectF(x, y, w, 5))
                 .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    double line = y + 5;
    // An empty part takes no room: with y = 100 and no title, the name stands at 105 and the phone
    // at 110. The height of `place` is not looked at; all three parts reach 20 below its top.
    for (const QString& text : {name, title, phone}) {
        if (text.isEmpty())
            continue;
        band.add(ReportItem::text(text, QRectF(x, line, w, 5))
                     .fontSize(9)
                     .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
        line += 5;
    }
}

double addChurchBlock(Band& band, double top, double width, const ChurchIdentity& church,
                      const QStringList& lines, bool rightLogo, const QString& rightLogoPath) {
    constexpr double logoW = 24;
    constexpr double logoH = 18;
    band.add(ReportItem::picture(church.logoPath, QRectF(0, top, logoW, logoH)).keepingAspect());
    if (rightLogo)
        band.add(ReportItem::picture(rightLogoPath, QRectF(width - logoW, top, logoW, logoH))
                     .keepingAspect());
    // With a width of 180 and both logos, the text gets 180 - 24 - 4 - 28 = 124, from 28 to 152,
    // which leaves a gap of 4 before the right logo at 156.
    const double textWidth = width - logoW - 4 - (rightLogo ? logoW + 4 : 0);
    band.add(
        ReportItem::text(church.igreja, QRectF(logoW + 4, top, textWidth, 5)).bold().fontSize(10));
    double y = top + 5;
    for (const QString& line : lines) {
        band.add(ReportItem::text(line, QRectF(logoW + 4, y, textWidth, 4.2)).fontSize(8));
        y += 4.2;
    }
    // Three lines end at 17.6 below `top`, so the logo's 18 decides; four lines end at 21.8 and
    // push the bottom down.
    return std::max(top + logoH, y);
}

double addLabelled(Band& band, double x, double y, const QString& caption, double captionWidth,
                   const QString& field, double valueWidth, const QString& format) {
    // A caption far wider than its place (more than narrower letters can
    // make up for) takes what it needs from the value's, so that the pair
    // keeps its place on the line.
    // (The letters print in the reports' own type, Arial.)
    QFont captionFont(QStringLiteral("Arial"));
    // Size and weight must match those of the caption item added below, or the measured width
    // would not be the printed one.
    captionFont.setPointSizeF(8.5);
    captionFont.setBold(true);
    const double needed = printedTextWidth(caption, captionFont) + 1.0;
    if (needed * kMostTextSqueeze > captionWidth) {
        // A caption needing 40 in a place of 25, beside a value of 60, takes 15 and leaves 45. It
        // gets at most half of the value's width, and the sum stays 85, so the returned edge does
        // not move.
        const double taken = std::min(needed - captionWidth, valueWidth / 2);
        captionWidth += taken;
        valueWidth -= taken;
    }
    band.add(ReportItem::text(caption, QRectF(x, y, captionWidth, 4.5)).bold().fontSize(8.5));
    band.add(ReportItem::field(field, QRectF(x + captionWidth, y, valueWidth, 4.5), format)
                 .fontSize(8.5));
    return x + captionWidth + valueWidth;
}

QString letterCopyFileName(const QString& folder, const QString& who, const QDate& day) {
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = who;
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified();
    // No hidden file, and nothing that reads as a folder above.
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace()))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("Carta");
    const QString base = name + QStringLiteral(" - ") + day.toString(QStringLiteral("dd-MM-yyyy"));
    const QDir dir(folder);
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // Counts up from 2 until no file has the name. The number is put into the suffix alone, so a
    // "%1" within a person's name is left as it is.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}
