#include "mail/smtp_sender.h"

#include <curl/curl.h>

#include <cstring>

namespace {

struct Upload {
    const QByteArray* data = nullptr;
    qsizetype offset = 0;
};

size_t readChunk(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    const qsizetype left = up->data->size() - up->offset;
    const qsizetype n = std::min<qsizetype>(left, qsizetype(size * count));
    if (n > 0) {
        std::memcpy(buffer, up->data->constData() + up->offset, size_t(n));
        up->offset += n;
    }
    return size_t(n);
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* keepGoing = static_cast<const SmtpSender::KeepGoing*>(user);
    return (*keepGoing && !(*keepGoing)()) ? 1 : 0;
}

struct GlobalInit {
    GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

struct SmtpSender::Impl {
    SmtpSettings settings;
    CURL* curl = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    QByteArray url, user, password, from, caFile;
};

SmtpSender::SmtpSender(const SmtpSettings& settings) : d_(new Impl) {
    static GlobalInit init;
    d_->settings = settings;
    d_->curl = curl_easy_init();
    const bool tls = settings.security == SmtpSettings::Security::Tls;
    QString host = settings.host;
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    d_->url = (tls ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) +
              host.toLatin1() + ':' + QByteArray::number(settings.port);
    d_->user = settings.user.toUtf8();
    d_->password = settings.password.toUtf8();
    d_->from = '<' + settings.sender.toLatin1() + '>';
    d_->caFile = settings.caFile.toUtf8();
}

SmtpSender::~SmtpSender() {
    if (d_->curl)
        curl_easy_cleanup(d_->curl);
    // The password does not stay in memory longer than the session.
    d_->password.fill('\0');
    delete d_;
}

SmtpSender::Result SmtpSender::send(const QString& toAddress, const QByteArray& message,
                                    const KeepGoing& keepGoing) {
    Result result;
    CURL* c = d_->curl;
    if (!c) {
        result.detail = QStringLiteral("libcurl não pôde ser iniciada.");
        return result;
    }
    Upload upload{&message, 0};
    const QByteArray to = '<' + toAddress.toLatin1() + '>';
    curl_slist* recipients = curl_slist_append(nullptr, to.constData());

    curl_easy_reset(c);
    d_->error[0] = '\0';
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d_->error);
    curl_easy_setopt(c, CURLOPT_URL, d_->url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     d_->settings.security == SmtpSettings::Security::None ? long(CURLUSESSL_NONE)
                                                                           : long(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!d_->caFile.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, d_->caFile.constData());
    if (!d_->user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, d_->user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, d_->password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, d_->from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &readChunk);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &keepGoing);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    const CURLcode code = curl_easy_perform(c);
    long reply = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply);
    curl_slist_free_all(recipients);

    const QString words =
        QString::fromUtf8(d_->error[0] ? d_->error : curl_easy_strerror(code)).trimmed();
    switch (code) {
        case CURLE_OK:
            result.status = Status::Sent;
            return result;
        case CURLE_ABORTED_BY_CALLBACK:
            result.status = Status::Cancelled;
            return result;
        case CURLE_LOGIN_DENIED:
            result.status = Status::LoginDenied;
            result.detail = words;
            return result;
        default:
            break;
    }
    result.detail = words;
    // A 4xx or 5xx reply to the recipient or the message itself concerns this
    // message only; the session goes on with the next one.
    result.status =
        (reply >= 400 && reply < 600 && reply != 530 && reply != 535 &&
         (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_WEIRD_SERVER_REPLY))
            ? Status::Refused
            : Status::Failed;
    if (reply == 530 || reply == 535)
        result.status = Status::LoginDenied;
    return result;
}
