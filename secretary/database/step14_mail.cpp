#include "step14_mail.h"

#include "mail/mail_template.h"

namespace step14 {

QList<MailTemplateColumns::Default> templates() {
    return {{MailKinds::kLetter, QStringLiteral("Carta da {igreja}"),
             QStringLiteral("Olá, {nome}!\n\nSegue em anexo a carta que a {igreja} preparou para "
                            "você.\n\nUm abraço,\n{igreja}")}};
}

void apply(Database& db) {
    MailTemplateColumns::add(db, QStringLiteral("Orvel"), templates());
}

void extendSchema(Schema& schema) {
    MailTemplateColumns::extendSchema(schema, QStringLiteral("Orvel"), templates());
}

}  // namespace step14
