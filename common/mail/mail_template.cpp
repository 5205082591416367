#include "mail/mail_template.h"

#include "data/database.h"

#include <QSqlQuery>

namespace MailKinds {

QString subjectColumn(const QString& kind) {
    return QStringLiteral("EmailAssunto") + kind;
}

QString bodyColumn(const QString& kind) {
    return QStringLiteral("EmailTexto") + kind;
}

}  // namespace MailKinds

namespace {

QString filled(QString text, const QString& name, const QString& church) {
    // One pass over the text, so that a name holding "{igreja}" stays as typed.
    QString out;
    out.reserve(text.size() + name.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text.mid(i, 6).compare(QLatin1String("{nome}"), Qt::CaseInsensitive) == 0) {
            out += name;
            i += 6;
        } else if (text.mid(i, 8).compare(QLatin1String("{igreja}"), Qt::CaseInsensitive) == 0) {
            out += church;
            i += 8;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

MailTemplate MailTemplate::read(Database& db, const QString& settingsTable, const QString& kind) {
    // The table and column names are the program's own constants, never typed.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT %1, %2, Igreja FROM %3")
            .arg(MailKinds::subjectColumn(kind), MailKinds::bodyColumn(kind), settingsTable));
    MailTemplate t;
    if (q.next()) {
        t.subject = q.value(0).toString();
        t.body = q.value(1).toString();
        t.church = q.value(2).toString().trimmed();
    }
    return t;
}

void MailTemplate::save(Database& db, const QString& settingsTable, const QString& kind,
                        const MailTemplate& changed) {
    db.exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?")
                .arg(settingsTable, MailKinds::subjectColumn(kind), MailKinds::bodyColumn(kind)),
            {changed.subject, changed.body});
}

QString MailTemplate::subjectFor(const QString& name) const {
    return filled(subject, name.trimmed(), church);
}

QString MailTemplate::bodyFor(const QString& name) const {
    return filled(body, name.trimmed(), church);
}
