#include "history/history_values.h"

#include "data/table_def.h"
#include "ui/formats.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace {

QDateTime parseDateTime(const QString& raw) {
    QString text = raw.left(19);
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString shownYesNo(const QString& raw) {
    const QString v = raw.trimmed().toLower();
    if (v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("t"))
        return QStringLiteral("Sim");
    if (v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("f"))
        return QStringLiteral("Não");
    return raw;
}

}  // namespace

namespace HistoryValues {

QString shown(const Schema* schema, const QString& table, const QString& column,
              const QString& raw) {
    if (raw.isEmpty())
        return raw;
    const TableDef* def = schema ? schema->table(table) : nullptr;
    const ColumnDef* col = def ? def->column(column) : nullptr;
    if (!col)
        return raw;
    bool ok = false;
    switch (col->type) {
        case ColType::Double:
        case ColType::Currency: {
            const double value = raw.toDouble(&ok);
            return ok ? formats::amount(value) : raw;
        }
        case ColType::Date: {
            const QDate day = QDate::fromString(raw.left(10), Qt::ISODate);
            return day.isValid() ? formats::date(day) : raw;
        }
        case ColType::DateTime: {
            const QDateTime when = parseDateTime(raw);
            return when.isValid() ? formats::date(when.date()) + QLatin1Char(' ') +
                                        when.time().toString(QStringLiteral("HH:mm:ss"))
                                  : raw;
        }
        case ColType::Bool:
            return shownYesNo(raw);
        default:
            return raw;
    }
}

QString shownLines(const Schema* schema, const QString& table, const QString& raw) {
    QStringList shownParts;
    for (const QString& line : raw.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            shownParts << line;
            continue;
        }
        const QString column = line.left(equals);
        shownParts << column + QStringLiteral(": ") +
                          shown(schema, table, column, line.mid(equals + 1));
    }
    return shownParts.join(QStringLiteral("; "));
}

}  // namespace HistoryValues
