// Sending by e-mail against a local SMTP server: what arrives, the people
// without an address or refused, a wrong password, cancelling, and names
// and addresses that try to add headers of their own.
#include "mail/mail_address.h"
#include "mail/mail_batch.h"
#include "mail/mail_message.h"
#include "mail/smtp_settings.h"
#include "smtp_test_server.h"

#include "data/app_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QTest>

namespace {

SmtpSettings serverSettings(const SmtpTestServer& server,
                            const QString& password = SmtpTestServer::kPassword) {
    SmtpSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = server.port();
    s.security = SmtpSettings::Security::None;
    s.user = SmtpTestServer::kUser;
    s.password = password;
    s.sender = QStringLiteral("secretaria@igreja.test");
    return s;
}

MailTemplate letterTemplate() {
    return {QStringLiteral("Feliz aniversário, {nome}! Um abraço da Igreja Batista da Esperança"),
            QStringLiteral("Olá, {nome}!\nSegue a carta da {igreja}.\n.\nFim"),
            QStringLiteral("Igreja Batista da Esperança")};
}

MailBatch::Person person(const QString& name, const QString& address, const QByteArray& pdf) {
    return {name, address, QStringLiteral("Carta de Aniversário.pdf"), [pdf] { return pdf; }};
}

QByteArray fakePdf(const QString& name) {
    return "%PDF-1.4\n% " + name.toUtf8() + "\n%%EOF\n" + QByteArray(3000, '\x01');
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class MailTest : public QObject {
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void settingsRefuseWhatIsUnsafe_data();
    void settingsRefuseWhatIsUnsafe();
    void oneMessagePerPersonAndWhatBecameOfEach();
    void wrongPasswordSendsNothingAndSaysSo();
    void cancelStopsBeforeTheNextPerson();
    void encryptedSessions_data();
    void encryptedSessions();
    void untrustedCertificateSendsNothing();
};

void MailTest::addresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "ana.souza@igreja.org.br" << true;
    QTest::newRow("plus") << "ana+cartas@exemplo.com" << true;
    QTest::newRow("no domain dot") << "ana@localhost" << false;
    QTest::newRow("two at") << "ana@@exemplo.com" << false;
    QTest::newRow("space") << "ana souza@exemplo.com" << false;
    QTest::newRow("line break and header") << "ana@exemplo.com\r\nBcc: x@y.com" << false;
    QTest::newRow("bare line feed") << "ana@exemplo.com\nx" << false;
    QTest::newRow("display name") << "Ana <ana@exemplo.com>" << false;
    QTest::newRow("several") << "ana@exemplo.com; bia@exemplo.com" << false;
    QTest::newRow("accented") << "joão@exemplo.com" << false;
    QTest::newRow("leading dot") << ".ana@exemplo.com" << false;
}

void MailTest::addresses() {
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(MailAddress::isValid(address), valid);
}

void MailTest::settingsRefuseWhatIsUnsafe_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("security");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("problem");
    const int none = int(SmtpSettings::Security::None);
    const int starttls = int(SmtpSettings::Security::StartTls);
    QTest::newRow("starttls") << "smtp.exemplo.com" << starttls << "a@exemplo.com"
                              << "";
    QTest::newRow("no encryption on loopback") << "127.0.0.1" << none << "a@exemplo.com"
                                               << "";
    QTest::newRow("no encryption over the network")
        << "smtp.exemplo.com" << none << "a@exemplo.com"
        << "O envio sem criptografia só é aceito para um servidor nesta máquina (127.0.0.1). Use "
           "STARTTLS ou TLS.";
    QTest::newRow("no server") << "" << starttls << "a@exemplo.com"
                               << "O servidor de e-mail não está configurado.";
    QTest::newRow("host that changes the address")
        << "evil.com/x?y" << starttls << "a@exemplo.com"
        << "O servidor de e-mail \"evil.com/x?y\" não é um nome válido.";
    QTest::newRow("no sender") << "smtp.exemplo.com" << starttls << ""
                               << "O endereço do remetente não está configurado ou não é válido.";
}

void MailTest::settingsRefuseWhatIsUnsafe() {
    QFETCH(QString, host);
    QFETCH(int, security);
    QFETCH(QString, sender);
    QFETCH(QString, problem);
    SmtpSettings s;
    s.host = host;
    s.security = SmtpSettings::Security(security);
    s.sender = sender;
    s.password = QStringLiteral("segredo-123");
    QCOMPARE(s.problem(), problem);
    QVERIFY(!s.problem(QStringLiteral("/tmp/Orvel.ini")).contains(s.password));
}

void MailTest::oneMessagePerPersonAndWhatBecameOfEach() {
    SmtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    const QString injected = QStringLiteral("Eva Lima\r\nBcc: intruso@fora.test");
    const QList<MailBatch::Person> people{
        person(QStringLiteral("Ana Souza"), QStringLiteral(" ana@exemplo.test "),
               fakePdf(QStringLiteral("Ana"))),
        person(QStringLiteral("Bruno Dias"), QStringLiteral("   "), fakePdf(QStringLiteral("B"))),
        person(QStringLiteral("Carla Reis"), QStringLiteral("carla@recusa.test"),
               fakePdf(QStringLiteral("C"))),
        person(QStringLiteral("Davi"),
               QStringLiteral("davi@exemplo.test\r\nBcc: intruso@fora.test"),
               fakePdf(QStringLiteral("D"))),
        person(injected, QStringLiteral("eva@exemplo.test"), fakePdf(QStringLiteral("Eva"))),
    };
    QStringList told;
    const MailBatch::Summary summary = MailBatch::send(
        serverSettings(server), letterTemplate(), people, [&](int, int total, const QString& name) {
            told << QStringLiteral("%1/%2").arg(name).arg(total);
            return true;
        });

    QVERIFY(!summary.cancelled);
    QVERIFY(summary.failure.isEmpty());
    QStringList outcomes;
    for (const MailBatch::Result& r : summary.results)
        outcomes << r.name + QStringLiteral(": ") + MailBatch::outcomeText(r);
    QCOMPARE(outcomes.mid(0, 2), (QStringList{"Ana Souza: Enviado", "Bruno Dias: Sem e-mail"}));
    QVERIFY2(outcomes[2].startsWith(QStringLiteral("Carla Reis: Recusado")),
             qPrintable(outcomes[2]));
    QCOMPARE(outcomes.mid(3),
             (QStringList{"Davi: E-mail inválido", "Eva Lima Bcc: intruso@fora.test: Enviado"}));
    QCOMPARE(told.size(), 3);  // those with a valid address

    const QList<QJsonObject> got = server.messages();
    QCOMPARE(got.size(), 2);
    const QStringList names{"Ana Souza", "Eva Lima Bcc: intruso@fora.test"};
    const QStringList addresses{"ana@exemplo.test", "eva@exemplo.test"};
    const QStringList pdfNames{"Ana", "Eva"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject m = got[i];
        QCOMPARE(m.value("mail_from").toString(), QStringLiteral("secretaria@igreja.test"));
        QCOMPARE(m.value("rcpt_tos").toArray().toVariantList(), QVariantList{addresses[i]});
        QCOMPARE(m.value("subject").toString(),
                 QStringLiteral("Feliz aniversário, %1! Um abraço da Igreja Batista da Esperança")
                     .arg(names[i]));
        QCOMPARE(
            m.value("body").toString(),
            QStringLiteral("Olá, %1!\r\nSegue a carta da Igreja Batista da Esperança.\r\n.\r\nFim")
                .arg(names[i]));
        // Python quotes the name that holds a colon and an at sign.
        QCOMPARE(m.value("to").toString(), i == 0 ? QStringLiteral("Ana Souza <ana@exemplo.test>")
                                                  : QStringLiteral("\"Eva Lima Bcc: "
                                                                   "intruso@fora.test\" "
                                                                   "<eva@exemplo.test>"));
        QCOMPARE(m.value("from").toString(),
                 QStringLiteral("Igreja Batista da Esperança <secretaria@igreja.test>"));
        // The name with a line break made no header of its own.
        QStringList headers;
        for (const QJsonValue& h : m.value("header_names").toArray())
            headers << h.toString().toLower();
        headers.sort();
        QCOMPARE(headers, (QStringList{"content-type", "date", "from", "message-id", "mime-version",
                                       "subject", "to"}));
        const QJsonArray attachments = m.value("attachments").toArray();
        QCOMPARE(attachments.size(), 1);
        const QJsonObject a = attachments[0].toObject();
        QCOMPARE(a.value("filename").toString(), QStringLiteral("Carta_de_Aniversario.pdf"));
        QCOMPARE(a.value("content_type").toString(), QStringLiteral("application/pdf"));
        QCOMPARE(fileBytes(a.value("path").toString()), fakePdf(pdfNames[i]));
    }
}

void MailTest::wrongPasswordSendsNothingAndSaysSo() {
    SmtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    const MailBatch::Summary summary = MailBatch::send(
        serverSettings(server, QStringLiteral("senha-errada")), letterTemplate(),
        {person(QStringLiteral("Ana Souza"), QStringLiteral("ana@exemplo.test"), "%PDF-1.4"),
         person(QStringLiteral("Bia Souza"), QStringLiteral("bia@exemplo.test"), "%PDF-1.4"),
         person(QStringLiteral("Caio"), QString(), "%PDF-1.4")});
    QVERIFY(summary.loginDenied);
    QCOMPARE(summary.failure, QStringLiteral("O servidor de e-mail recusou o usuário ou a senha. "
                                             "Verifique a configuração de e-mail."));
    QStringList outcomes;
    for (const MailBatch::Result& r : summary.results)
        outcomes << MailBatch::outcomeText(r);
    QCOMPARE(outcomes, (QStringList{"Não enviado", "Não enviado", "Sem e-mail"}));
    QVERIFY(server.messages().isEmpty());
}

void MailTest::cancelStopsBeforeTheNextPerson() {
    SmtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QList<MailBatch::Person> people;
    for (const char* n : {"Ana", "Bia", "Caio"})
        people << person(QString::fromLatin1(n),
                         QString::fromLatin1(n).toLower() + QStringLiteral("@exemplo.test"),
                         "%PDF-1.4");
    const MailBatch::Summary summary =
        MailBatch::send(serverSettings(server), letterTemplate(), people,
                        [](int index, int, const QString&) { return index < 1; });
    QVERIFY(summary.cancelled);
    QStringList outcomes;
    for (const MailBatch::Result& r : summary.results)
        outcomes << MailBatch::outcomeText(r);
    QCOMPARE(outcomes, (QStringList{"Enviado", "Não enviado", "Não enviado"}));
    QCOMPARE(server.messages().size(), 1);
}

// STARTTLS: the server takes the login only after it; TLS: encrypted from
// the first byte. A message that arrives went encrypted, the server's
// certificate checked against the one trusted.
void MailTest::encryptedSessions_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("security");
    QTest::newRow("STARTTLS") << int(SmtpTestServer::Mode::StartTls)
                              << int(SmtpSettings::Security::StartTls);
    QTest::newRow("TLS") << int(SmtpTestServer::Mode::Tls) << int(SmtpSettings::Security::Tls);
}

void MailTest::encryptedSessions() {
    QFETCH(int, mode);
    QFETCH(int, security);
    SmtpTestServer server{SmtpTestServer::Mode(mode)};
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    SmtpSettings s = serverSettings(server);
    s.security = SmtpSettings::Security(security);
    s.caFile = server.certificate();
    QVERIFY(s.problem().isEmpty());
    const MailBatch::Summary summary =
        MailBatch::send(s, letterTemplate(),
                        {person(QStringLiteral("Ana Souza"), QStringLiteral("ana@exemplo.test"),
                                fakePdf(QStringLiteral("Ana")))});
    QVERIFY2(summary.failure.isEmpty(), qPrintable(summary.failure));
    QCOMPARE(MailBatch::outcomeText(summary.results.first()), QStringLiteral("Enviado"));
    QCOMPARE(server.messages().size(), 1);
}

void MailTest::untrustedCertificateSendsNothing() {
    SmtpTestServer server(SmtpTestServer::Mode::StartTls);
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    SmtpSettings s = serverSettings(server);
    s.security = SmtpSettings::Security::StartTls;  // the machine's authorities only
    const MailBatch::Summary summary =
        MailBatch::send(s, letterTemplate(),
                        {person(QStringLiteral("Ana Souza"), QStringLiteral("ana@exemplo.test"),
                                fakePdf(QStringLiteral("Ana")))});
    QVERIFY2(summary.failure.startsWith(
                 QStringLiteral("Não foi possível enviar pelo servidor de e-mail \"127.0.0.1\": ")),
             qPrintable(summary.failure));
    QVERIFY(!summary.failure.contains(SmtpTestServer::kPassword));
    QCOMPARE(MailBatch::outcomeText(summary.results.first()), QStringLiteral("Não enviado"));
    QVERIFY(server.messages().isEmpty());
}

QTEST_GUILESS_MAIN(MailTest)
#include "mail_test.moc"
