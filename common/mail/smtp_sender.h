#pragma once

#include "mail/smtp_settings.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One session with the SMTP server through libcurl: the connection (and the
// login) is kept between the messages of a batch.
class SmtpSender {
public:
    enum class Status {
        Sent,
        Refused,      // the server refused this message or recipient; others may go
        LoginDenied,  // user or password refused: nothing more can go
        Failed,       // no connection, TLS or another failure of the session
        Cancelled,
    };
    struct Result {
        Status status = Status::Failed;
        QString detail;  // the server's or libcurl's words, never the password
    };

    explicit SmtpSender(const SmtpSettings& settings);
    ~SmtpSender();
    SmtpSender(const SmtpSender&) = delete;
    SmtpSender& operator=(const SmtpSender&) = delete;

    // Called often while a message goes; returning false cancels it.
    using KeepGoing = std::function<bool()>;
    Result send(const QString& toAddress, const QByteArray& message,
                const KeepGoing& keepGoing = {});

private:
    struct Impl;
    Impl* d_;
};
