/*
 * Turns the choices made on a screen into SQL conditions with bound values, and into the period
 * text shown with them. A typed reference month goes through parseReferenceMonth first, and its
 * result feeds referenceMonthIs.
 */
#include "reports/report_filters.h"

#include <QStringList>

namespace reportfilter {

SqlCondition closedIn(const DateRange& days) {
    return days.condition(QStringLiteral("Data"))
        .andAlso(SqlCondition(QStringLiteral("Baixa = ?"), {true}));
}

SqlCondition datedIn(const DateRange& days) {
    // Both ends are always set by the screens; a range open at both ends
    // still leaves out the free rows, which have no date.
    return days.condition(QStringLiteral("Data"))
        .andAlso(SqlCondition(QStringLiteral("Data is not null")));
}

// An empty condition means no restriction. Text that is not a number also converts to 0 and so
// counts as "all".
SqlCondition codeIs(const QString& column, const QVariant& key) {
    if (key.isNull() || !key.isValid() || key.toLongLong() == 0)
        return {};
    return SqlCondition::equals(column, key.toInt());
}

std::optional<ReferenceMonth> parseReferenceMonth(const QString& text) {
    const QString plain = text.trimmed();
    if (plain.size() != 7 || plain.at(2) != QLatin1Char('/'))
        return std::nullopt;
    // toInt gives 0 on failure, and month 0 means the whole year, so without these flags "__/2024"
    // would be read as "00/2024".
    bool monthOk = false;
    bool yearOk = false;
    const int month = plain.left(2).toInt(&monthOk);
    const int year = plain.mid(3).toInt(&yearOk);
    if (!monthOk || !yearOk || year < 1 || month < 0 || month > 12)
        return std::nullopt;
    return ReferenceMonth{month, year};
}

// Zero padding makes the text match the stored form: month 3 of 2024 becomes "03/2024".
SqlCondition referenceMonthIs(const ReferenceMonth& month) {
    const auto text = [&](int m) {
        return QStringLiteral("%1/%2")
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(month.year, 4, 10, QLatin1Char('0'));
    };
    if (month.month != 0)
        return SqlCondition::equals(QStringLiteral("MesRef"), text(month.month));
    // Marks and values grow together, one pair per month, so the twelve placeholders bind
    // "01/2024" to "12/2024" in order.
    QStringList marks;
    QVariantList values;
    for (int m = 1; m <= 12; ++m) {
        marks << QStringLiteral("?");
        values << text(m);
    }
    return SqlCondition(QStringLiteral("MesRef in (%1)").arg(marks.join(QStringLiteral(", "))),
                        values);
}

QString periodText(const QString& first, const QString& last) {
    return QStringLiteral("Período = ") + first + QStringLiteral("  à  ") + last;
}

QString periodText(const QDate& first, const QDate& last) {
    return periodText(first.toString(QStringLiteral("dd/MM/yyyy")),
                      last.toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace reportfilter
