#pragma once

#include "report/band.h"
#include "report/church_identity.h"

#include <QRectF>
#include <QString>

// The look shared by the receipts of the dues and of the donors: a framed
// card with a soft band along its top, the church's logo and its block of
// name, address and CNPJ.
namespace receiptlook {

// The card's frame and top band, drawn first so the rest prints over them.
void addCard(Band& band, const QRectF& card);
// The logo at the left of the card's top and the church block beside it;
// returns the height they take (mm).
double addChurchBlock(Band& band, const QRectF& card, const ChurchIdentity& church,
                      bool withPhone = false);
// "name", "address - district", "city - state - postal code", ("Fone: ..."
// where asked for), "CNPJ: ..."
QString churchLines(const ChurchIdentity& church, bool withPhone = false);
// A signature line with the name over it and the caption under it.
void addSignature(Band& band, const QRectF& place, const QString& name, const QString& caption);

}  // namespace receiptlook
