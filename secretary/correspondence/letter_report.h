#pragma once

#include "report/church_identity.h"

#include <QDate>
#include <QRectF>
#include <QString>

#include <memory>

class Band;
class Dataset;
class FlowingTextReport;

// What the letters print of the church's settings row.
struct LetterChurch {
    ChurchIdentity church;
    QString orgLogo;  // LogoOrg
    QString pastor, funPst, fonePst;
    QString secretario, foneSecr;
    QString tesoureiro, foneTes;
};
LetterChurch letterChurch(const Dataset& orvel);

// The letters' page: A4 portrait, the church's letter header on each page
// (logo at the left, name in bold, address, neighbourhood, phone, city and
// state; the organisation's logo at the right; the CNPJ when asked), one
// letter a page, each letter's text flowing over more pages when long.
std::unique_ptr<FlowingTextReport> letterDocument(const QString& title, const LetterChurch& church,
                                                  bool withCnpj);

// A signature: a line, then the name, the title and the phone, centred in `place`.
void addSignature(Band& band, const QRectF& place, const QString& name, const QString& title,
                  const QString& phone = QString());

// The church's block of a part of a sheet (a transfer request, a copy of an
// invitation) at `top`: the logo, the name in bold, then the lines given.
// Returns the bottom (mm).
double addChurchBlock(Band& band, double top, double width, const ChurchIdentity& church,
                      const QStringList& lines, bool rightLogo = false,
                      const QString& rightLogoPath = QString());

// Where the PDF copy of a letter sent to `who` on `day` is kept: "<who> -
// dd-MM-yyyy.pdf" in `folder`, the name cleared of what a file name cannot
// hold (a name never reaches another folder), and " (2)", " (3)"… added
// rather than writing over an earlier copy.
QString letterCopyFileName(const QString& folder, const QString& who, const QDate& day);

// A caption in bold and its value beside it; returns the value's right edge.
double addLabelled(Band& band, double x, double y, const QString& caption, double captionWidth,
                   const QString& field, double valueWidth, const QString& format = QString());
