#include "smtp_test_server.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QVariantMap>

SmtpTestServer::SmtpTestServer(Mode mode) {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // Debian's interpreter, which has Debian's aiosmtpd (a python3 earlier
    // on the PATH may not).
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    QStringList arguments{QStringLiteral(ZV_SMTP_TEST_SERVER), dir_.path(), kUser, kPassword};
    if (mode == Mode::StartTls)
        arguments << QStringLiteral("starttls");
    else if (mode == Mode::Tls)
        arguments << QStringLiteral("tls");
    process_.start(python, arguments);
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("python3 did not start");
        return;
    }
    if (!process_.waitForReadyRead(15000)) {
        error_ = QString::fromUtf8(process_.readAllStandardError());
        return;
    }
    port_ = process_.readLine().trimmed().toInt();
    if (port_ <= 0)
        error_ = QString::fromUtf8(process_.readAllStandardError());
}

SmtpTestServer::~SmtpTestServer() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

QString SmtpTestServer::certificate() const {
    return QDir(dir_.path()).filePath(QStringLiteral("cert.pem"));
}

QVariantMap SmtpTestServer::iniValues(const QString& password) const {
    return {{QStringLiteral("Email/Servidor"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("Email/Porta"), port_},
            {QStringLiteral("Email/Seguranca"), QStringLiteral("Nenhuma")},
            {QStringLiteral("Email/Usuario"), kUser},
            {QStringLiteral("Email/Senha"), password},
            {QStringLiteral("Email/Remetente"), QStringLiteral("secretaria@igreja.test")}};
}

QList<QJsonObject> SmtpTestServer::messages() const {
    QList<QJsonObject> out;
    const QStringList files =
        QDir(dir_.path()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(QDir(dir_.path()).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out << QJsonDocument::fromJson(f.readAll()).object();
    }
    return out;
}

QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
