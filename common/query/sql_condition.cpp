/*
 * Joins Where fragments with their bound values, keeping params in the same order as the ? marks
 * in text.
 */
#include "query/sql_condition.h"

SqlCondition SqlCondition::andAlso(const SqlCondition& other) const {
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    // The two-argument arg() fills both places in one pass, so a %2 already inside text stays as
    // it is.
    return SqlCondition(QStringLiteral("(%1) and (%2)").arg(text, other.text),
                        params + other.params);
}

SqlCondition SqlCondition::orElse(const SqlCondition& other) const {
    if (isEmpty() || other.isEmpty())
        return {};
    return SqlCondition(QStringLiteral("(%1) or (%2)").arg(text, other.text),
                        params + other.params);
}

QString SqlCondition::whereLine() const {
    return isEmpty() ? QStringLiteral("Where 1 = 1") : QStringLiteral("Where ") + text;
}

SqlCondition SqlCondition::isBlank(const QString& column) {
    return SqlCondition(QStringLiteral("(%1 is null or %1 = '')").arg(column));
}

SqlCondition SqlCondition::isNotBlank(const QString& column) {
    return SqlCondition(QStringLiteral("(%1 is not null and %1 <> '')").arg(column));
}

// A null value finds no rows, since in SQL = is not true for null; isBlank covers null in text
// columns.
SqlCondition SqlCondition::equals(const QString& column, const QVariant& value) {
    return SqlCondition(column + QStringLiteral(" = ?"), {value});
}
