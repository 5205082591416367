#pragma once

#include "bank/statement_line.h"

#include <QByteArray>

// Reads the transactions of an OFX statement, in either of its forms: the
// SGML of OFX 1 (header lines, tags often left open) that most Brazilian
// banks export, and the XML of OFX 2. The text is decoded as its header
// says (UTF-8, or Windows-1252 / ISO-8859-1, the usual "CHARSET:1252").
// Throws RuleError with a message for the user when the file is no OFX
// statement, is cut short (its closing tags missing: a download broken
// off), or a transaction lacks its date or a whole amount within the books'
// range. `progress` is told the characters read of the whole.
namespace Ofx {

StatementLines read(const QByteArray& file, const StatementProgress& progress = {});

QString notOfxText();
QString badLineText(int transaction, const QString& what);
QString incompleteText(const QString& what);
QString tooLargeText(int transaction);

}  // namespace Ofx
