#pragma once

#include "mail/mail_template.h"
#include "mail/smtp_settings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// One message per person: the address on file checked, the attachment made
// only for those who have one, each sent in turn, and at the end what became
// of each. Cancelling stops before the next person (and the message going).
namespace MailBatch {

struct Person {
    QString name;
    QString address;  // as on file; blank when there is none
    QString attachmentName;
    std::function<QByteArray()> attachment;  // the PDF, made when it is needed
};

enum class Outcome { Sent, NoAddress, InvalidAddress, Refused, NotSent };

struct Result {
    QString name;
    QString address;
    Outcome outcome = Outcome::NotSent;
    QString detail;
};

struct Summary {
    QList<Result> results;
    bool cancelled = false;
    bool loginDenied = false;
    QString failure;  // why the session stopped (no connection, login refused)
};

// Told before each person (index from 0); returning false cancels.
using Progress = std::function<bool(int index, int total, const QString& name)>;
// Asked while a message is on its way; false cancels.
using KeepGoing = std::function<bool()>;

Summary send(const SmtpSettings& settings, const MailTemplate& tmpl, const QList<Person>& people,
             const Progress& progress = {}, const KeepGoing& keepGoing = {});

// "Enviado", "Sem e-mail", "E-mail inválido", "Recusado: ..." , "Não enviado".
QString outcomeText(const Result& result);

}  // namespace MailBatch
