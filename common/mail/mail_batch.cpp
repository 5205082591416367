#include "mail/mail_batch.h"

#include "mail/mail_address.h"
#include "mail/mail_message.h"
#include "mail/smtp_sender.h"

namespace MailBatch {

Summary send(const SmtpSettings& settings, const MailTemplate& tmpl, const QList<Person>& people,
             const Progress& progress, const KeepGoing& keepGoing) {
    Summary summary;
    SmtpSender sender(settings);
    bool stopped = false;
    for (int i = 0; i < people.size(); ++i) {
        const Person& p = people[i];
        // One line of name everywhere: in the headers, the texts and the list.
        Result r{MailAddress::headerSafeName(p.name), MailAddress::clean(p.address),
                 Outcome::NotSent, QString()};
        if (r.address.isEmpty()) {
            r.outcome = Outcome::NoAddress;
        } else if (!MailAddress::isValid(r.address)) {
            r.outcome = Outcome::InvalidAddress;
        } else if (!stopped) {
            if (progress && !progress(i, int(people.size()), r.name)) {
                summary.cancelled = stopped = true;
            } else {
                MailMessage m;
                m.fromName = tmpl.church;
                m.fromAddress = settings.sender;
                m.toName = r.name;
                m.toAddress = r.address;
                m.subject = tmpl.subjectFor(r.name);
                m.body = tmpl.bodyFor(r.name);
                m.attachmentName = p.attachmentName;
                m.attachment = p.attachment ? p.attachment() : QByteArray();
                const SmtpSender::Result sent = sender.send(r.address, m.build(), keepGoing);
                switch (sent.status) {
                    case SmtpSender::Status::Sent:
                        r.outcome = Outcome::Sent;
                        break;
                    case SmtpSender::Status::Refused:
                        r.outcome = Outcome::Refused;
                        r.detail = sent.detail;
                        break;
                    case SmtpSender::Status::Cancelled:
                        summary.cancelled = stopped = true;
                        break;
                    case SmtpSender::Status::LoginDenied:
                        summary.loginDenied = stopped = true;
                        summary.failure = QStringLiteral(
                            "O servidor de e-mail recusou o usuário ou a senha. Verifique a "
                            "configuração de e-mail.");
                        break;
                    case SmtpSender::Status::Failed:
                        stopped = true;
                        summary.failure =
                            QStringLiteral(
                                "Não foi possível enviar pelo servidor de e-mail \"%1\": %2")
                                .arg(settings.host, sent.detail);
                        break;
                }
            }
        }
        summary.results << r;
    }
    return summary;
}

QString outcomeText(const Result& result) {
    switch (result.outcome) {
        case Outcome::Sent:
            return QStringLiteral("Enviado");
        case Outcome::NoAddress:
            return QStringLiteral("Sem e-mail");
        case Outcome::InvalidAddress:
            return QStringLiteral("E-mail inválido");
        case Outcome::Refused:
            return result.detail.isEmpty() ? QStringLiteral("Recusado")
                                           : QStringLiteral("Recusado: ") + result.detail;
        case Outcome::NotSent:
            break;
    }
    return QStringLiteral("Não enviado");
}

}  // namespace MailBatch
