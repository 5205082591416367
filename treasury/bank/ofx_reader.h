#pragma once

#include "bank/statement_line.h"

#include <QByteArray>

// Reads the transactions of an OFX statement, in either of its forms: the
// SGML of OFX 1 (header lines, tags often left open) that most Brazilian
// banks export, and the XML of OFX 2. The text is decoded as its header
// says (UTF-8, or Windows-1252 / ISO-8859-1, the usual "CHARSET:1252").
// Throws RuleError with a message for the user when the file is no OFX
// statement or a transaction lacks its date or amount.
namespace Ofx {

StatementLines read(const QByteArray& file);

QString notOfxText();
QString badLineText(int transaction, const QString& what);

}  // namespace Ofx
