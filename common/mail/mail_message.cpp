#include "mail/mail_message.h"

#include "mail/mail_address.h"

#include <QLocale>
#include <QUuid>

namespace MailMime {

QByteArray encodedWords(const QString& text) {
    bool plain = true;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || c == QLatin1Char('=') ||
            c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char('@') || c == QLatin1Char(',') ||
            c == QLatin1Char(';') || c == QLatin1Char(':') || c == QLatin1Char('\\'))
            plain = false;
    if (plain && text.size() <= 70)
        return text.toLatin1();
    // Chunks of whole characters whose UTF-8 fits 45 bytes: 60 base64
    // characters plus the 12 of the markers.
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        const QByteArray bytes = one.toUtf8();
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QString safeFileName(const QString& name) {
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    QString out;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const bool ok = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                        (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                        c == QLatin1Char('-') || c == QLatin1Char('_');
        out += ok ? c : QLatin1Char('_');
    }
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("anexo.pdf") : out;
}

QByteArray base64Lines(const QByteArray& data) {
    const QByteArray all = data.toBase64();
    QByteArray out;
    out.reserve(all.size() + all.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < all.size(); i += 76)
        out += all.mid(i, 76) + "\r\n";
    return out;
}

}  // namespace MailMime

namespace {

QByteArray mailbox(const QString& name, const QString& address) {
    const QString safe = MailAddress::headerSafeName(name);
    if (safe.isEmpty())
        return address.toLatin1();
    return MailMime::encodedWords(safe) + " <" + address.toLatin1() + ">";
}

QByteArray dateHeader(const QDateTime& when) {
    // RFC 5322 wants English day and month names whatever the locale.
    const QDateTime utc = when.toUTC();
    return QLocale::c().toString(utc, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
           " +0000";
}

QByteArray normalisedLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toUtf8();
}

}  // namespace

QByteArray MailMessage::build() const {
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray boundary = "=_zv_" + id;
    const qsizetype at = fromAddress.lastIndexOf(QLatin1Char('@'));
    const QByteArray domain =
        at >= 0 ? fromAddress.mid(at + 1).toLatin1() : QByteArray("localhost");
    const QString file = MailMime::safeFileName(attachmentName);

    QByteArray m;
    m += "From: " + mailbox(fromName, fromAddress) + "\r\n";
    m += "To: " + mailbox(toName, toAddress) + "\r\n";
    m += "Subject: " + MailMime::encodedWords(MailAddress::headerSafeName(subject)) + "\r\n";
    m += "Date: " + dateHeader(date) + "\r\n";
    m += "Message-ID: <" + id + "@" + domain + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    m += "\r\n";
    m += "--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += MailMime::base64Lines(normalisedLines(body));
    m += "--" + boundary + "\r\n";
    m += "Content-Type: application/pdf; name=\"" + file.toLatin1() + "\"\r\n";
    m += "Content-Disposition: attachment; filename=\"" + file.toLatin1() + "\"\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += MailMime::base64Lines(attachment);
    m += "--" + boundary + "--\r\n";
    return m;
}
