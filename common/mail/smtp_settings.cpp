#include "mail/smtp_settings.h"

#include "data/app_settings.h"
#include "mail/mail_address.h"

#include <QDir>
#include <QRegularExpression>

namespace {

SmtpSettings::Security parseSecurity(const QString& text) {
    const QString v = text.trimmed().toLower();
    if (v == QLatin1String("tls") || v == QLatin1String("ssl") || v == QLatin1String("smtps"))
        return SmtpSettings::Security::Tls;
    if (v == QLatin1String("nenhuma") || v == QLatin1String("nenhum") || v == QLatin1String("none"))
        return SmtpSettings::Security::None;
    return SmtpSettings::Security::StartTls;
}

}  // namespace

SmtpSettings SmtpSettings::read(const AppSettings& settings) {
    SmtpSettings s;
    s.host = settings.value(QStringLiteral("Email/Servidor")).trimmed();
    s.security = parseSecurity(settings.value(QStringLiteral("Email/Seguranca")));
    bool ok = false;
    const int port = settings.value(QStringLiteral("Email/Porta")).trimmed().toInt(&ok);
    s.port = ok ? port
                : (s.security == Security::Tls    ? 465
                   : s.security == Security::None ? 25
                                                  : 587);
    s.user = settings.value(QStringLiteral("Email/Usuario"));
    s.password = settings.value(QStringLiteral("Email/Senha"));
    s.sender = settings.value(QStringLiteral("Email/Remetente")).trimmed();
    if (s.sender.isEmpty() && MailAddress::isValid(s.user.trimmed()))
        s.sender = s.user.trimmed();
    s.caFile = settings.value(QStringLiteral("Email/CertificadoCA")).trimmed();
    return s;
}

bool SmtpSettings::isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    if (host == QLatin1String("::1") || host == QLatin1String("[::1]"))
        return true;
    static const QRegularExpression v4(QStringLiteral(R"(^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$)"));
    return v4.match(host).hasMatch();
}

QString SmtpSettings::problem(const QString& settingsPath) const {
    const QString where = settingsPath.isEmpty() ? QString()
                                                 : QStringLiteral(" (seção [Email] de \"%1\")")
                                                       .arg(QDir::toNativeSeparators(settingsPath));
    // A host name or an address: nothing that could change the URL we build.
    static const QRegularExpression hostPattern(
        QStringLiteral(R"(^[A-Za-z0-9.\-]+$|^\[?[0-9A-Fa-f:.]+\]?$)"));
    if (host.isEmpty())
        return QStringLiteral("O servidor de e-mail não está configurado%1.").arg(where);
    if (!hostPattern.match(host).hasMatch())
        return QStringLiteral("O servidor de e-mail \"%1\" não é um nome válido%2.")
            .arg(host, where);
    if (port <= 0 || port > 65535)
        return QStringLiteral("A porta do servidor de e-mail não é válida%1.").arg(where);
    if (!MailAddress::isValid(sender))
        return QStringLiteral("O endereço do remetente não está configurado ou não é válido%1.")
            .arg(where);
    if (security == Security::None && !isLoopback(host))
        return QStringLiteral(
                   "O envio sem criptografia só é aceito para um servidor nesta máquina "
                   "(127.0.0.1). Use STARTTLS ou TLS%1.")
            .arg(where);
    return QString();
}
