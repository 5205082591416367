#pragma once

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Anything that can be previewed, printed or saved as PDF: the report
// engine's reports implement it. The preview window and the Desktop seam
// know documents only through this interface.
class PrintableDocument {
public:
    virtual ~PrintableDocument() = default;
    virtual QString documentTitle() const = 0;
    virtual QPageLayout pageLayout() const = 0;
    // Lays out and draws every page on the device (calling device.newPage()
    // between pages); returns the number of pages drawn.
    virtual int render(QPagedPaintDevice& device) = 0;
    // Writes the document as a PDF file; returns false with a reason on failure.
    virtual bool writePdf(const QString& path, QString* error = nullptr);
};
