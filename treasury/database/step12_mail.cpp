#include "step12_mail.h"

#include "mail/mail_template.h"

namespace step12 {

QList<MailTemplateColumns::Default> templates() {
    return {
        {MailKinds::kPaymentReceipt, QStringLiteral("Recibo - {igreja}"),
         QStringLiteral("Prezado(a) {nome},\n\nSegue em anexo o seu recibo.\n\n"
                        "Atenciosamente,\nTesouraria - {igreja}")},
        {MailKinds::kDonorReceipt, QStringLiteral("Recibo de contribuição - {igreja}"),
         QStringLiteral(
             "Prezado(a) {nome},\n\nSegue em anexo o recibo das suas contribuições. "
             "Deus abençoe a sua fidelidade.\n\nAtenciosamente,\nTesouraria - {igreja}")},
        {MailKinds::kAnnualStatement, QStringLiteral("Extrato anual de contribuições - {igreja}"),
         QStringLiteral("Prezado(a) {nome},\n\nSegue em anexo o extrato anual das suas "
                        "contribuições.\n\nAtenciosamente,\nTesouraria - {igreja}")},
    };
}

void apply(Database& db) {
    MailTemplateColumns::add(db, QStringLiteral("Zelvara"), templates());
}

void extendSchema(Schema& schema) {
    MailTemplateColumns::extendSchema(schema, QStringLiteral("Zelvara"), templates());
}

}  // namespace step12
