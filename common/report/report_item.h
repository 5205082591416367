#pragma once

#include "report/report_context.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class QPaintDevice;
struct ItemPaintEnv;

// Values the engine itself knows while printing.
enum class SystemValue {
    PageNumber,
    PageCount,
    RecordCount,   // detail lines of the whole report
    DetailNumber,  // detail lines printed up to here
    Date,          // dd/MM/yyyy of printing
    Time,          // hh:mm of printing
    DateTime,      // dd/MM/yyyy hh:mm of printing
};

enum class TotalKind { Sum, Count };

// One thing printed in a band. Places are in millimetres from the band's
// top-left corner; a width of 0 or less reaches the band's right edge.
class ReportItem {
public:
    using Compute = std::function<QString(const ReportContext&)>;
    enum class Kind {
        Text,
        Field,
        Computed,
        RichText,
        RichTextField,
        Picture,
        PictureField,
        Line,
        Box,
        System,
        Total
    };

    static ReportItem text(const QString& text, const QRectF& place);
    static ReportItem field(const QString& field, const QRectF& place,
                            const QString& format = QString());
    static ReportItem computed(Compute compute, const QRectF& place);
    // Qt rich text (HTML), fixed or from a field.
    static ReportItem richText(const QString& html, const QRectF& place);
    static ReportItem richTextField(const QString& field, const QRectF& place);
    // A picture file, fixed or named by a field; blank when the file is
    // missing or unreadable.
    static ReportItem picture(const QString& path, const QRectF& place);
    static ReportItem pictureField(const QString& field, const QRectF& place);
    static ReportItem line(const QPointF& from, const QPointF& to);
    static ReportItem box(const QRectF& place);
    static ReportItem system(SystemValue value, const QRectF& place,
                             const QString& prefix = QString());
    // Sum (amount format by default) or count of a field over the band's rows.
    static ReportItem total(TotalKind kind, const QString& field, const QRectF& place,
                            const QString& format = QString());

    ReportItem& withFont(const QFont& font);
    ReportItem& bold(bool on = true);
    ReportItem& italic(bool on = true);
    ReportItem& fontSize(double points);
    ReportItem& aligned(Qt::Alignment alignment);
    ReportItem& withPrefix(const QString& prefix);
    // Breaks long text into lines inside the place.
    ReportItem& wrapped(bool on = true);
    // Lets the band grow so that all the text (or rich text) shows.
    ReportItem& stretching(bool on = true);
    ReportItem& withPen(double widthMm, const QColor& color = Qt::black);
    ReportItem& filled(const QColor& color);
    ReportItem& keepingAspect(bool on = true);

    Kind kind() const { return kind_; }
    const QRectF& place() const { return place_; }
    bool stretches() const { return stretch_; }
    // The text a text-like item prints for this context.
    QString displayText(const ReportContext& context) const;

    // Lowest edge (millimetres from the band's top) the item needs: its own
    // when it does not stretch, below all its text when it does.
    double neededBottom(const ItemPaintEnv& env, const ReportContext& context,
                        double bandWidth) const;
    void paint(const ItemPaintEnv& env, const QPointF& bandOrigin, double bandWidth,
               double bandHeight, const ReportContext& context) const;

private:
    ReportItem(Kind kind, const QRectF& place);
    QFont resolvedFont(const ItemPaintEnv& env) const;
    QRectF placeIn(double bandWidth, double bandHeight) const;
    int textFlags() const;
    QString htmlFor(const ReportContext& context) const;
    QString picturePath(const ReportContext& context) const;

    Kind kind_;
    QRectF place_;
    QString text_;  // static text, HTML, picture path or prefix
    QString prefix_;
    QString field_;
    QString format_;
    Compute compute_;
    SystemValue system_ = SystemValue::PageNumber;
    TotalKind total_ = TotalKind::Sum;
    std::optional<QFont> font_;
    std::optional<bool> bold_;
    std::optional<bool> italic_;
    double fontSize_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap_ = false;
    bool stretch_ = false;
    double penWidth_ = 0.2;
    QColor penColor_ = Qt::black;
    std::optional<QColor> fill_;
    bool keepAspect_ = false;
    QLineF line_;
};
