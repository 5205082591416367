#include "send_window_picture.h"

#include "mail/mail_send_window.h"
#include "ui/testing/screen_photographer.h"

#include <QApplication>

bool photographSendWindow(const QString& path, QSize area) {
    using MailBatch::Outcome;
    MailBatch::Summary summary;
    summary.results = {
        {QStringLiteral("Ana Paula de Oliveira"), QStringLiteral("ana.paula@exemplo.com.br"),
         Outcome::Sent, QString()},
        {QStringLiteral("Bruno Dias"), QString(), Outcome::NoAddress, QString()},
        {QStringLiteral("Carla Reis"), QStringLiteral("carla@provedor"), Outcome::InvalidAddress,
         QString()},
        {QStringLiteral("Davi Lima"), QStringLiteral("davi.lima@exemplo.com.br"), Outcome::Refused,
         QStringLiteral("550 5.1.1 Caixa postal inexistente")},
        {QStringLiteral("Elisa Martins"), QStringLiteral("elisa@exemplo.com.br"), Outcome::Sent,
         QString()},
    };
    const MailTemplate tmpl{QStringLiteral("Carta da {igreja}"),
                            QStringLiteral("Olá, {nome}!\n\nSegue em anexo a carta que a {igreja} "
                                           "preparou para você.\n\nUm abraço,\n{igreja}"),
                            QStringLiteral("Igreja Batista Esperança")};
    TFEnvioEmail window(SmtpSettings(), tmpl, {});
    window.showSummary(summary);
    window.show();
    QApplication::processEvents();
    const QString name = QStringLiteral("TFEnvioEmail_Enviar_por_E-mail");
    photographs::checkFits(name, window, area);
    photographs::checkCutOffText(name, window);
    photographs::keepCaptions(path, window);
    return window.grab().save(path);
}
