#include "mail/mail_address.h"

#include <QRegularExpression>

namespace MailAddress {

QString clean(const QString& stored) {
    return stored.trimmed();
}

bool isValid(const QString& address) {
    // The common form of RFC 5321 mailboxes, ASCII only: what every SMTP
    // server takes without extensions.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(@[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    if (address.isEmpty() || address.size() > 254)
        return false;
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    if (at > 64)
        return false;
    return pattern.match(address).hasMatch();
}

QString headerSafeName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        out += (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator)
                   ? QLatin1Char(' ')
                   : c;
    return out.simplified();
}

}  // namespace MailAddress
