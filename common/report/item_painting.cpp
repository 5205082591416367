#include "report/item_paint_env.h"
#include "report/report_item.h"
#include "report/text_width.h"
#include "ui/picture_file.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>

#include <memory>

// How reports are checked for too narrow columns and overlapping items.
Q_LOGGING_CATEGORY(lcReportFit, "zv.report.fit", QtCriticalMsg)

namespace {

// Serves both measuring and drawing, so that the two break lines alike. The paint device makes
// point sizes follow its resolution, and the margin is cleared because Qt gives a document one by
// default, which would shift and narrow the text.
std::unique_ptr<QTextDocument> richDocument(const ItemPaintEnv& env, const QFont& font,
                                            const QString& html, double widthDots) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(env.device);
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    document->setHtml(html);
    document->setTextWidth(widthDots);
    return document;
}

const QImage& loadPicture(const ItemPaintEnv& env, const QString& path) {
    auto it = env.pictures->find(path);
    if (it == env.pictures->end()) {
        // An unreadable or missing file leaves the place blank: read() gives a
        // null image. Only a plain file that is not the open database is read.
        QImage picture;
        if (PictureFile::mayRead(path)) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            picture = reader.read();
        }
        it = env.pictures->insert(path, picture);
    }
    return it.value();
}

// Largest centred rectangle with the picture's proportions: a 400 x 400 picture in a 100 x 50 box
// becomes 50 x 50, with 25 free on either side.
QRectF fitted(const QRectF& box, const QSizeF& picture) {
    QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), size);
    rect.moveCenter(box.center());
    return rect;
}

// Font, metrics and widest letter change together, because drawLine() measures from the state and
// not from the painter. A font set on the painter directly would leave them out of step.
void useFont(const ItemPaintEnv& env, const QFont& font) {
    PainterState& state = *env.state;
    if (state.font && *state.font == font)
        return;
    env.painter->setFont(font);
    state.font = font;
    state.metrics.emplace(font, env.device);
    state.widestLetter = state.metrics->maxWidth();
}

void useTextPen(const ItemPaintEnv& env, const QColor& color) {
    PainterState& state = *env.state;
    if (state.textPen && *state.textPen == color)
        return;
    env.painter->setPen(QPen(color));
    state.textPen = color;
}

// Forgets the remembered text colour, as the pen is no longer the text's; otherwise the next text
// of that colour would skip setPen() and keep this pen.
void useOtherPen(const ItemPaintEnv& env, const QPen& pen) {
    env.painter->setPen(pen);
    env.state->textPen.reset();
}

// A rectangle replaces the current clip; null drops one only if `clipped` is set. A clip set
// elsewhere with the flag left false therefore stays in force, which LabelSheet::render() relies
// on.
void clipTo(const ItemPaintEnv& env, const QRectF* rect) {
    PainterState& state = *env.state;
    if (rect) {
        env.painter->setClipRect(*rect);
        state.clipped = true;
    } else if (state.clipped) {
        env.painter->setClipping(false);
        state.clipped = false;
    }
}

// One line of text at its place in `box`, as QPainter::drawText(rect) puts
// it, without laying it out as a paragraph; drawn narrower when it is a
// little too wide, clipped when it is far too wide. Measuring a text costs
// about as much as drawing it, so left-aligned text that cannot be too wide
// even in the font's widest letters is not measured.
void drawLine(const ItemPaintEnv& env, const QRectF& box, Qt::Alignment alignment,
              const QString& text) {
    const PainterState& state = *env.state;
    const QFontMetricsF& metrics = *state.metrics;
    const bool left = !(alignment & (Qt::AlignRight | Qt::AlignHCenter));
    const bool surelyFits = left && text.size() * state.widestLetter <= box.width();
    const double width = surelyFits ? 0 : metrics.horizontalAdvance(text);
    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    double baseline;
    if (alignment & Qt::AlignTop)
        baseline = box.top() + metrics.ascent();
    else if (alignment & Qt::AlignBottom)
        baseline = box.bottom() - metrics.descent();
    else
        baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    const bool tooWide = !surelyFits && width > box.width();
    if (tooWide && width * kMostTextSqueeze <= box.width()) {
        // A little too wide: the letters are drawn narrower to fill the place
        // exactly, rather than the end being cut off ("(62) 99999-000").
        clipTo(env, nullptr);
        env.painter->save();
        env.painter->translate(box.left(), baseline);
        env.painter->scale(box.width() / width, 1);
        env.painter->drawText(QPointF(0, 0), text);
        env.painter->restore();
        if (state.drawn)
            state.drawn->emplace_back(
                QRectF(box.left(), baseline - metrics.ascent(), box.width(), metrics.height()),
                text);
        return;
    }
    if (tooWide) {
        qCWarning(lcReportFit, "cut off: \"%s\" needs %.1f mm, has %.1f mm", qPrintable(text),
                  width / env.dotsPerMm, box.width() / env.dotsPerMm);
        // Shortened to its place ("1.234.5…") rather than clipped: a clipped
        // text keeps its hidden letters in the file, past the column and maybe
        // into the margin, where a reader of the PDF still finds them.
        const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
        const double shownWidth = metrics.horizontalAdvance(shown);
        if (alignment & Qt::AlignRight)
            x = box.right() - shownWidth;
        else if (alignment & Qt::AlignHCenter)
            x = box.left() + (box.width() - shownWidth) / 2;
        else
            x = box.left();
        clipTo(env, &box);
        env.painter->drawText(QPointF(x, baseline), shown);
        if (state.drawn)
            state.drawn->emplace_back(
                QRectF(x, baseline - metrics.ascent(), shownWidth, metrics.height()), text);
        return;
    }
    clipTo(env, nullptr);
    env.painter->drawText(QPointF(x, baseline), text);
    if (state.drawn) {
        const double drawnWidth = surelyFits ? metrics.horizontalAdvance(text) : width;
        state.drawn->emplace_back(
            QRectF(x, baseline - metrics.ascent(), drawnWidth, metrics.height()), text);
    }
}

}  // namespace

// An unset bold_ or italic_ keeps what the font has; a set one overrides it, even when it is
// false.
QFont ReportItem::resolvedFont(const ItemPaintEnv& env) const {
    QFont font = font_ ? *font_ : env.defaultFont;
    if (fontSize_ > 0)
        font.setPointSizeF(fontSize_);
    if (bold_)
        font.setBold(*bold_);
    if (italic_)
        font.setItalic(*italic_);
    return font;
}

// A width of 0 reaches the band's right edge: x 10 in a band of 190 gives 180. A stretching item 5
// high at y 2 grows to 18 in a band of 20 but keeps its 5 in a band of 6, because of max().
QRectF ReportItem::placeIn(double bandWidth, double bandHeight) const {
    QRectF rect = place_;
    if (rect.width() <= 0)
        rect.setWidth(bandWidth - rect.x());
    if (rect.height() <= 0 || stretch_)
        rect.setHeight(std::max(rect.height(), bandHeight - rect.y()));
    return rect;
}

int ReportItem::textFlags() const {
    int flags = static_cast<int>(alignment_);
    if (wrap_)
        flags |= Qt::TextWordWrap;
    return flags;
}

double ReportItem::neededBottom(const ItemPaintEnv& env, const ReportContext& context,
                                double bandWidth) const {
    // The band's height is not known yet, so the item's own bottom stands in for it and placeIn()
    // returns the item's own height. An item at y 2 and 5 high then reaches 7, or 14 if it
    // stretches and its text needs 12.
    const QRectF rect = placeIn(bandWidth, place_.bottom());
    if (!stretch_)
        return rect.bottom();
    const double widthDots = env.toDots(rect.width());
    double needed = 0;
    if (kind_ == Kind::RichText || kind_ == Kind::RichTextField) {
        needed = richDocument(env, resolvedFont(env), htmlFor(context), widthDots)->size().height();
    } else {
        const QFontMetricsF metrics(resolvedFont(env), env.device);
        needed = metrics
                     .boundingRect(QRectF(0, 0, widthDots, 1e9), textFlags() | Qt::TextWordWrap,
                                   displayText(context))
                     .height();
    }
    return rect.y() + std::max(rect.height(), needed / env.dotsPerMm);
}

void ReportItem::paint(const ItemPaintEnv& env, const QPointF& bandOrigin, double bandWidth,
                       double bandHeight, const ReportContext& context) const {
    QPainter& painter = *env.painter;
    const QRectF mm = placeIn(bandWidth, bandHeight).translated(bandOrigin);
    const QRectF dots(env.toDots(mm.x()), env.toDots(mm.y()), env.toDots(mm.width()),
                      env.toDots(mm.height()));
    // A width of 0 has to become NoPen, since Qt draws a pen of width 0 as a line one pixel thin.
    const QPen pen = penWidth_ > 0 ? QPen(penColor_, env.toDots(penWidth_)) : QPen(Qt::NoPen);

    switch (kind_) {
        case Kind::Line: {
            const QLineF line = line_.translated(bandOrigin);
            clipTo(env, nullptr);
            useOtherPen(env, pen);
            painter.drawLine(QLineF(env.toDots(line.x1()), env.toDots(line.y1()),
                                    env.toDots(line.x2()), env.toDots(line.y2())));
            return;
        }
        case Kind::Box:
            clipTo(env, nullptr);
            useOtherPen(env, pen);
            painter.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
            painter.drawRect(dots);
            return;
        case Kind::Picture:
        case Kind::PictureField: {
            const QString path = picturePath(context);
            if (path.isEmpty())
                return;
            const QImage& image = loadPicture(env, path);
            if (image.isNull())
                return;
            clipTo(env, nullptr);
            painter.drawImage(keepAspect_ ? fitted(dots, image.size()) : dots, image);
            return;
        }
        case Kind::RichText:
        case Kind::RichTextField: {
            auto document = richDocument(env, resolvedFont(env), htmlFor(context), dots.width());
            // Shift and clip are undone by restore(), so PainterState still matches the painter
            // although this branch does not go through clipTo().
            painter.save();
            painter.translate(dots.topLeft());
            QAbstractTextDocumentLayout::PaintContext paintContext;
            paintContext.palette.setColor(QPalette::Text, penColor_);
            paintContext.clip = QRectF(0, 0, dots.width(), dots.height());
            painter.setClipRect(paintContext.clip);
            document->documentLayout()->draw(&painter, paintContext);
            painter.restore();
            return;
        }
        default: {
            const QString text = displayText(context);
            if (text.isEmpty())
                return;
            // Must come before drawLine(), which reads the metrics from the state without setting
            // them.
            useFont(env, resolvedFont(env));
            useTextPen(env, penColor_);
            if (!wrap_ && !text.contains(QLatin1Char('\n'))) {
                drawLine(env, dots, alignment_, text);
                return;
            }
            clipTo(env, nullptr);
            painter.drawText(dots, textFlags(), text);
            return;
        }
    }
}
