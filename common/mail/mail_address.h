#pragma once

#include <QString>

// E-mail addresses and names as they go into a message's headers.
namespace MailAddress {

// The address as it is kept on file, trimmed; empty when none is on file.
QString clean(const QString& stored);
// A plain address "local@domain.tld": no display name, no white space, no
// line break, nothing a header could be split on.
bool isValid(const QString& address);
// A name for a header: line breaks and other control characters become
// spaces, runs of spaces one.
QString headerSafeName(const QString& name);

}  // namespace MailAddress
