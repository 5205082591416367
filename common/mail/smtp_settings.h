#pragma once

#include <QString>

class AppSettings;

// The SMTP server of the [Email] section of the settings file, kept there
// beside the database password (the file is the owner's alone):
//   Servidor=smtp.exemplo.com.br   Porta=587   Seguranca=STARTTLS | TLS
//   Usuario=...   Senha=...   Remetente=secretaria@igreja.org.br
//   CertificadoCA=/caminho/ca.pem   (optional: a private authority)
// "Seguranca=Nenhuma" (no encryption) is taken only for a server on this
// machine (127.0.0.1, ::1, localhost): the password never crosses a network
// in the clear.
struct SmtpSettings {
    enum class Security { StartTls, Tls, None };

    QString host;
    int port = 587;
    Security security = Security::StartTls;
    QString user;
    QString password;
    QString sender;
    QString caFile;

    static SmtpSettings read(const AppSettings& settings);
    // Empty when the settings can be used; otherwise the message for the
    // user (never with the password in it).
    QString problem(const QString& settingsPath = QString()) const;
    static bool isLoopback(const QString& host);
};
