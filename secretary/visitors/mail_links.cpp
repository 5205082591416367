#include "visitors/mail_links.h"

#include "data/db_error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace maillinks {

namespace {

// Letters, digits and the characters an address is made of stay as they
// are; '&', '?', '#', '%', '+', '=', blanks and accents are encoded.
QByteArray encoded(const QString& text, const QByteArray& alsoKept = {}) {
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("@.-_~!$'()*,;") + alsoKept);
}

}  // namespace

QUrl mailTo(const QStringList& addresses) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromLatin1(encoded(addresses.join(kSeparator))), QUrl::StrictMode);
    return url;
}

QUrl blindCopies(const QString& subject, const QStringList& addresses) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    const QByteArray query =
        "Subject=" + encoded(subject) + "&bcc=" + encoded(addresses.join(kSeparator));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QString writeNewTextFile(const QString& folder, const QString& baseName, const QStringList& lines) {
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        throw RuleError(QStringLiteral("Não foi possível criar a pasta %1").arg(folder));
    QString path = dir.absoluteFilePath(baseName + QStringLiteral(".txt"));
    // Numbering starts at 2 because the plain name counts as the first; the loop ends at the first
    // free name.
    for (int n = 2; QFile::exists(path); ++n)
        path = dir.absoluteFilePath(QStringLiteral("%1 (%2).txt").arg(baseName).arg(n));
    // Nothing appears under the final name before commit() succeeds, so a failed write leaves no
    // partial list behind.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&file);
        for (const QString& line : lines)
            out << line << '\n';
        out.flush();
        if (file.commit())
            return path;
    }
    throw RuleError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(path));
}

}  // namespace maillinks

void EmailBatch::setAddresses(const QStringList& addresses) {
    addresses_ = addresses;
    position_ = 0;
    sent_ = 0;
}

QStringList EmailBatch::take(int count) {
    QStringList out;
    while (out.size() < count && position_ < addresses_.size())
        out << addresses_.at(position_++);
    sent_ += int(out.size());
    return out;
}

void EmailBatch::startAt(int position) {
    position_ = qBound(0, position, int(addresses_.size()));
}
