#pragma once

#include "report/report.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <vector>

// A report of long formatted texts (a minute, a document, letters): each
// text prints in the detail band over as many pages as it needs, within the
// report's margins, and a page always ends between two lines, never inside
// one. The texts are what a memo column stores: HTML, plain text or the RTF
// of old rows (printed as its words).
//
//     FlowingTextReport doc("Ata da Igreja");
//     setSecretaryReportHeader(doc.report(), church, "Ata da Igreja");
//     doc.setText(0, doc.report().contentWidth(), QFont("Arial", 11));
//     doc.setRows({{{"Ata", html}}}, "Ata");
//     desktop().preview(doc, this);
//
// Each text is one row of the report ("Registros: " counts texts, not
// paragraphs): beforeText() prints before it (a letter's salutation),
// afterText() after it (the signatures), and perText().newPage starts each
// text on a page of its own. Their items read the row's other fields. Where
// the page breaks fall is found when the report is printed, on the device
// it is printed on.
class FlowingTextReport : public PrintableDocument {
public:
    explicit FlowingTextReport(const QString& title = QString());

    Report& report() { return report_; }
    Group& perText() { return *group_; }
    Band& beforeText() { return report_.detail(); }
    Band& afterText() { return pieces_->footer; }

    // Where the text prints in the detail band (millimetres from the left
    // margin) and in which font when the text sets none.
    void setText(double left, double width, const QFont& font);
    // One row per text; `field` holds the text, the others are there for
    // the bands around it.
    void setRows(const QList<QVariantMap>& rows, const QString& field);
    int textCount() const { return static_cast<int>(rows_.size()); }

    QString documentTitle() const override { return report_.documentTitle(); }
    QPageLayout pageLayout() const override { return report_.pageLayout(); }
    int render(QPagedPaintDevice& device) override;

    // The field of a piece's HTML in the detail rows.
    static QString pieceField();

private:
    void buildPieces(QPaintDevice& device);
    bool splitOne(QPagedPaintDevice& device);
    bool split(int text, int piece, double roomMm, QPaintDevice& device);

    Report report_;
    Group* group_;
    SubDetail* pieces_;
    QList<QVariantMap> rows_;
    QString field_;
    double left_ = 0;
    double width_ = 0;
    QFont font_;
    // Per text, its paragraphs or parts of paragraphs as HTML.
    std::vector<QStringList> parts_;
};
