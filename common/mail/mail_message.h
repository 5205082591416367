#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One message with one PDF attached, as it goes to the SMTP server: MIME,
// every text of ours (names, subject, body) base64-encoded, so that nothing
// the user typed can start a header of its own.
struct MailMessage {
    QString fromName;
    QString fromAddress;
    QString toName;
    QString toAddress;
    QString subject;
    QString body;
    QString attachmentName;  // "Carta.pdf"
    QByteArray attachment;   // the PDF
    QDateTime date = QDateTime::currentDateTime();

    // The whole message with CRLF line ends. Throws nothing; the addresses
    // must have passed MailAddress::isValid.
    QByteArray build() const;
};

namespace MailMime {

// "=?UTF-8?B?...?=" words of at most 75 characters, joined by folding
// white space; plain ASCII text without specials stays as it is.
QByteArray encodedWords(const QString& text);
// A file name of ASCII letters, digits, ".", "-" and "_" (accents dropped,
// anything else "_").
QString safeFileName(const QString& name);
// Base64 in lines of 76 characters, each ended by CRLF.
QByteArray base64Lines(const QByteArray& data);

}  // namespace MailMime
