#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class PrintableDocument;

// Reading written PDFs back the way a person would see them, through
// poppler's command-line tools.
namespace pdftest {

// The whole text, as `pdftotext -layout` lays it out: pages end with a form
// feed, and the fonts' joined letters ("ﬁ") are read as the letters they join.
// Empty (with a warning) when the file cannot be read. When ZV_KEEP_PDFS names
// a folder, the file is also copied there for a person to look at.
QString pdfText(const QString& pdfPath);
// Text of every page, read as pdfText() reads it.
QStringList pageTexts(const QString& pdfPath);
// Number of pictures drawn in the file (`pdfimages -list`).
int imageCount(const QString& pdfPath);
// Size of the first page in points (`pdfinfo`).
QSizeF pageSize(const QString& pdfPath);

// The words printed inside the page margins (given in millimetres), each as
// "page 2: Valor (x 813.7-842.8 pt, y 100.0-108.0 pt)"; a printer may clip
// them. Read with `pdftotext -bbox`; empty when none is.
QStringList textInMargins(const QString& pdfPath, const QMarginsF& millimetres);

// Writes the document to `path` and returns its pages' text; empty when
// writing failed. The running test fails when a word lies inside the margins
// of the document's page layout.
QStringList writeAndRead(PrintableDocument& document, const QString& path);

// Makes the running test function fail when a report draws a text that does
// not fit its place and is cut off (a value too wide for its column, a caption
// wider than its box) or prints one text over another. Call it at the start
// of the test function.
void failOnCutOffText();

// The line of a page's text that holds `needle` (as it stands, spaces
// included), or an empty string.
QString lineWith(const QString& pageText, const QString& needle);

}  // namespace pdftest
