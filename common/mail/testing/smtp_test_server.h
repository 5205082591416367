#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A local SMTP server for one test (Debian's python3-aiosmtpd), on
// 127.0.0.1 and a free port, that takes the login "igreja" / "senha-certa",
// refuses recipients at "recusa.test" and keeps what it receives.
class SmtpTestServer {
public:
    static inline const QString kUser = QStringLiteral("igreja");
    static inline const QString kPassword = QStringLiteral("senha-certa");

    enum class Mode { Plain, StartTls, Tls };
    explicit SmtpTestServer(Mode mode = Mode::Plain);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    bool isRunning() const { return port_ > 0; }
    int port() const { return port_; }
    QString error() const { return error_; }

    // With StartTls or Tls: the server's own certificate, to trust it.
    QString certificate() const;

    // The [Email] settings that point a program at this server.
    QVariantMap iniValues(const QString& password = kPassword) const;

    // What was received so far, in order: mail_from, rcpt_tos, header_names,
    // from, to, subject, body, attachments [{filename, content_type, path}].
    QList<QJsonObject> messages() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};

// The text of a PDF (pdftotext -layout).
QString pdfText(const QString& path);
