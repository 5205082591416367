#include "mail/mail_addresses_on_file.h"

#include "data/database.h"

#include <QSqlQuery>

namespace MailAddressesOnFile {

QHash<int, QString> byKey(Database& db, const QString& table, const QString& keyColumn,
                          const QList<int>& keys) {
    QHash<int, QString> out;
    // In slices, each key a bound parameter.
    constexpr qsizetype kSlice = 200;
    for (qsizetype from = 0; from < keys.size(); from += kSlice) {
        const QList<int> slice = keys.mid(from, kSlice);
        QStringList marks;
        QVariantList params;
        for (int key : slice) {
            marks << QStringLiteral("?");
            params << key;
        }
        QSqlQuery q = db.exec(QStringLiteral("SELECT %1, Email FROM %2 WHERE %1 IN (%3)")
                                  .arg(keyColumn, table, marks.join(QLatin1Char(','))),
                              params);
        while (q.next())
            out.insert(q.value(0).toInt(), q.value(1).toString());
    }
    return out;
}

QHash<QString, QString> byName(Database& db, const QStringList& tables, const QStringList& names) {
    QHash<QString, QString> out;
    for (const QString& typed : names) {
        const QString name = typed.trimmed();
        if (name.isEmpty() || out.contains(name))
            continue;
        for (const QString& table : tables) {
            QSqlQuery q = db.exec(
                QStringLiteral("SELECT DISTINCT Email FROM %1 WHERE Nome = ? AND Email IS NOT NULL")
                    .arg(table),
                {name});
            QStringList found;
            while (q.next())
                if (!q.value(0).toString().trimmed().isEmpty())
                    found << q.value(0).toString().trimmed();
            found.removeDuplicates();
            if (found.isEmpty())
                continue;
            out.insert(name, found.size() == 1 ? found.first() : QString());
            break;
        }
    }
    return out;
}

}  // namespace MailAddressesOnFile
