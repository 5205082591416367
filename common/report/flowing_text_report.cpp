/*
 * Prints long formatted texts by cutting them into HTML pieces and refining the cuts where page
 * ends cross them. setRows() supplies the texts before render(), which fills parts_ with
 * paragraphs, then lays the report out repeatedly while splitOne() replaces one piece by two. The
 * sub-detail's source reads parts_ whenever it is asked for rows, so a cut made in one pass shows
 * in the next and in the final printing.
 */
#include "report/flowing_text_report.h"

#include "report/item_paint_env.h"
#include "report/report_layout.h"
#include "report/report_source.h"
#include "ui/rich_text_value.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <memory>

namespace {

// Grouping on the row's number rather than on its text keeps two identical texts in separate
// groups.
const QString kTextNumber = QStringLiteral("zv_texto_n");

// Laid out as the report engine lays out a rich-text item, so that heights
// measured here are the heights printed.
std::unique_ptr<QTextDocument> layoutDocument(const QString& html, const QFont& font,
                                              double widthDots, QPaintDevice& device) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    // Qt's default margin would narrow the lines and add to the measured height.
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    document->setHtml(html);
    document->setTextWidth(widthDots);
    return document;
}

// The document with only the characters in [from, to) left; the blocks
// that stay keep their paragraph formats (alignment, lists).
QString keepRange(const QTextDocument& source, int from, int to) {
    std::unique_ptr<QTextDocument> copy(source.clone());
    QTextCursor cursor(copy.get());
    cursor.movePosition(QTextCursor::End);
    const int end = cursor.position();
    // The end is cut before the start: removing the start first would shift the characters and
    // make `to` point too far.
    if (to < end) {
        cursor.setPosition(to);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (from > 0) {
        cursor.setPosition(0);
        cursor.setPosition(from, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    return copy->toHtml();
}

// A table is a child frame of the root; any other child frame counts as well.
bool hasTables(const QTextDocument& document) {
    return !document.rootFrame()->childFrames().isEmpty();
}

constexpr double kFitTolerance = 0.05;  // mm

}  // namespace

FlowingTextReport::FlowingTextReport(const QString& title) : report_(title) {
    group_ = &report_.addGroup(kTextNumber);
    // Pieces are appended in the order of parts_, so a detail row's number is also its index
    // there, which split() relies on. Until buildPieces() has run, parts_ is empty and the source
    // has no rows.
    pieces_ = &report_.addSubDetail([this](const ReportContext& master) {
        auto rows = std::make_shared<MemoryReportSource>();
        const int text = master.masterRow;
        if (text < 0 || text >= static_cast<int>(parts_.size()))
            return std::shared_ptr<const ReportSource>(rows);
        for (const QString& part : parts_[static_cast<std::size_t>(text)]) {
            // Every piece carries the whole row, so bands printed around the pieces can read its
            // other fields.
            QVariantMap row = rows_[text];
            row.insert(kTextNumber, text);
            row.insert(pieceField(), part);
            rows->appendRow(row);
        }
        return std::shared_ptr<const ReportSource>(rows);
    });
    // An empty text still prints what comes after it.
    pieces_->printWhenEmpty = true;
    // Copied once: a page layout changed later does not alter it, and setText() must then give the
    // new width.
    width_ = report_.contentWidth();
}

QString FlowingTextReport::pieceField() {
    return QStringLiteral("zv_texto_parte");
}

void FlowingTextReport::setText(double left, double width, const QFont& font) {
    left_ = left;
    width_ = width;
    font_ = font;
}

void FlowingTextReport::setRows(const QList<QVariantMap>& rows, const QString& field) {
    rows_ = rows;
    field_ = field;
    auto source = std::make_shared<MemoryReportSource>();
    for (int text = 0; text < rows_.size(); ++text) {
        // The number equals the index in rows_ and parts_, and replaces any field of that name in
        // the caller's row.
        rows_[text].insert(kTextNumber, text);
        source->appendRow(rows_[text]);
    }
    report_.setSource(std::shared_ptr<const ReportSource>(source));
}

void FlowingTextReport::buildPieces(QPaintDevice& device) {
    // A part is one paragraph at first; the paragraphs that meet the end of
    // a page are split between lines afterwards.
    parts_.assign(static_cast<std::size_t>(rows_.size()), QStringList());
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (int text = 0; text < rows_.size(); ++text) {
        QStringList& parts = parts_[static_cast<std::size_t>(text)];
        const QString stored = rows_[text].value(field_).toString();
        // A blank text keeps an empty list of pieces.
        if (stored.trimmed().isEmpty())
            continue;
        auto document = layoutDocument(richtext::toHtml(stored), font_, width_ * dotsPerMm, device);
        // A text with tables stays one piece, which split() also refuses to cut.
        if (hasTables(*document) || document->blockCount() <= 1) {
            parts << document->toHtml();
            continue;
        }
        // A block's length counts its paragraph separator, hence the -1: a block at 10 with length
        // 6 keeps [10, 15). An empty paragraph still gets a piece, so blank lines remain.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            parts << keepRange(*document, block.position(), block.position() + block.length() - 1);
    }
}

int FlowingTextReport::render(QPagedPaintDevice& device) {
    device.setPageLayout(report_.pageLayout());
    // Rebuilt on each call, so a second printing does not add a second text item and the latest
    // setText() values apply.
    pieces_->detail.clear();
    pieces_->detail.add(ReportItem::richTextField(pieceField(), QRectF(left_, 0, width_, 0))
                            .withFont(font_)
                            .stretching());
    // Starts again from whole paragraphs, because cuts found for another device need not suit this
    // one.
    buildPieces(device);
    // Each pass lays the pages out again and splits the first paragraph
    // that a page end cuts, or pushes whole to the next page.
    for (int pass = 0; pass < 5000; ++pass)
        if (!splitOne(device))
            break;
    return report_.render(device);
}

// Makes at most one cut and returns true at once, since the positions in this layout are then out
// of date; false means no piece could be cut.
bool FlowingTextReport::splitOne(QPagedPaintDevice& device) {
    QHash<QString, QImage> pictures;
    ItemPaintEnv env;
    env.device = &device;
    env.dotsPerMm = device.logicalDpiX() / 25.4;
    env.defaultFont = report_.defaultFont();
    env.pictures = &pictures;
    const BandMeasure measure = [&env](const Band& band, const ReportContext& context,
                                       double width) {
        double height = band.height();
        for (const ReportItem& item : band.items())
            height = std::max(height, item.neededBottom(env, context, width));
        return height;
    };
    const ReportPages laidOut = layoutReport(report_, QDateTime::currentDateTime(), measure);

    // These bands belong to the page, not to the run of texts, so they must not count as its first
    // or last band.
    auto isPageBand = [this](const Band* band) {
        return band == &report_.pageHeader() || band == &report_.title() ||
               band == &report_.columnHeader() || band == &report_.pageFooter();
    };
    auto footerTop = [this](const LaidOutPage& page) {
        for (const PlacedBand& placed : page.bands)
            if (placed.band == &report_.pageFooter())
                return placed.origin.y();
        return report_.contentHeight();
    };

    // Placed bands point to the report's own bands, so comparing addresses tells a piece from
    // other bands. A piece at 240 mm, 30 mm high, above a footer at 260 mm ends at 270 and is
    // offered 20 mm of room.
    const Band* part = &pieces_->detail;
    for (std::size_t p = 0; p < laidOut.pages.size(); ++p) {
        const LaidOutPage& page = laidOut.pages[p];
        const PlacedBand* first = nullptr;
        for (const PlacedBand& placed : page.bands) {
            if (isPageBand(placed.band))
                continue;
            if (!first)
                first = &placed;
            // A paragraph taller than what is left of its page.
            if (placed.band == part &&
                placed.origin.y() + placed.height > footerTop(page) + kFitTolerance &&
                split(placed.context.masterRow, placed.context.row,
                      footerTop(page) - placed.origin.y(), device))
                return true;
        }
        // A paragraph pushed whole to this page while the page before had
        // room for some of its lines.
        if (p == 0 || !first || first->band != part)
            continue;
        const LaidOutPage& before = laidOut.pages[p - 1];
        const PlacedBand* last = nullptr;
        for (const PlacedBand& placed : before.bands)
            if (!isPageBand(placed.band))
                last = &placed;
        // With another text last on the page before, the break lies between two texts and there is
        // no paragraph to pull back.
        if (!last || last->context.masterRow != first->context.masterRow)
            continue;
        // If the last band starts at 230 mm, is 12 mm high and the footer starts at 260 mm, 18 mm
        // are left.
        const double room = footerTop(before) - (last->origin.y() + last->height);
        if (split(first->context.masterRow, first->context.row, room, device))
            return true;
    }
    return false;
}

bool FlowingTextReport::split(int text, int index, double roomMm, QPaintDevice& device) {
    if (text < 0 || text >= static_cast<int>(parts_.size()) || roomMm <= 0)
        return false;
    QStringList& parts = parts_[static_cast<std::size_t>(text)];
    if (index < 0 || index >= parts.size())
        return false;
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    const double widthDots = width_ * dotsPerMm;
    // Taking off the tolerance keeps the head clear of the limit that splitOne() checks: 18 mm of
    // room counts as 17.95.
    const double roomDots = (roomMm - kFitTolerance) * dotsPerMm;
    auto document = layoutDocument(parts[index], font_, widthDots, device);
    if (document->blockCount() != 1 || hasTables(*document))
        return false;
    const QTextBlock block = document->begin();
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() < 2)
        return false;
    // The most lines that fit, measured as the part will be printed.
    for (int keep = lines->lineCount() - 1; keep >= 1; --keep) {
        const int at = block.position() + lines->lineAt(keep).textStart();
        const QString head = keepRange(*document, 0, at);
        if (layoutDocument(head, font_, widthDots, device)->size().height() > roomDots)
            continue;
        const QString tail = keepRange(*document, at, block.position() + block.length() - 1);
        // The tail goes right after the head, so [A, B] cut at 0 becomes [A1, A2, B]; a later pass
        // may cut A2 again.
        parts[index] = head;
        parts.insert(index + 1, tail);
        return true;
    }
    // Not even one line fits; parts_ is unchanged and splitOne() looks further.
    return false;
}
