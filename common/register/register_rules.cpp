#include "register/register_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"

#include <QDateTime>
#include <QRegularExpression>

bool isMissingValue(const QVariant& value, ColType type) {
    if (!value.isValid() || value.isNull())
        return true;
    switch (type) {
        case ColType::Text:
        case ColType::Memo:
            return value.toString().trimmed().isEmpty();
        case ColType::Int16:
        case ColType::Int32:
        case ColType::Byte:
            return value.toLongLong() == 0;
        case ColType::Date:
        case ColType::DateTime:
            return !value.toDateTime().isValid() && !value.toDate().isValid();
        default:
            return false;
    }
}

void checkRequiredField(const Dataset& row, const RequiredField& required) {
    const FieldInfo* info = row.fieldInfo(required.field);
    // A field the row has no FieldInfo for is judged as text, so a 0 in it counts as filled in.
    const ColType type = info ? info->type : ColType::Text;
    if (isMissingValue(row.value(required.field), type))
        throw RuleError(required.message, required.field);
}

void trimTextField(Dataset& row, const QString& field) {
    const QVariant v = row.value(field);
    if (v.isNull())
        return;
    const QString text = v.toString();
    const QString trimmed = text.trimmed();
    // A field that is already trimmed is not written again; a text of blanks becomes null, not an
    // empty string.
    if (trimmed != text)
        row.setValue(field, trimmed.isEmpty() ? QVariant() : QVariant(trimmed));
}

bool nameTaken(Database& db, const QString& table, const QString& nameColumn, const QString& name,
               const QVariant& ownKey, NameMatch match, const QString& keyColumn) {
    QString condition;
    QVariantList params;
    if (match == NameMatch::Exact) {
        condition = nameColumn + QStringLiteral(" = ?");
        params << name;
    } else {
        condition = Dialect::fold(QStringLiteral("TRIM(%1)").arg(nameColumn)) +
                    QStringLiteral(" = ") + Dialect::fold(QStringLiteral("?"));
        params << name.trimmed();
    }
    // Without this a row being changed would find its own stored name and count as a duplicate of
    // itself.
    if (!ownKey.isNull()) {
        condition += QStringLiteral(" AND %1 <> ?").arg(keyColumn);
        params << ownKey;
    }
    const QVariant found =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition), params);
    return found.toLongLong() > 0;
}

bool isUniqueKeyRefusal(const DbError& error) {
    return error.failure() == DbFailure::UniqueKey;
}

QString refusedEmptyColumn(const DbError& error) {
    if (error.failure() != DbFailure::RequiredField)
        return QString();
    // The column is named only in the engine's own words.
    static const QRegularExpression sqlite(
        QStringLiteral("NOT NULL constraint failed: \\w+\\.(\\w+)"));
    static const QRegularExpression postgres(QStringLiteral("null value in column \"(\\w+)\""));
    const QString said = error.detail() + QLatin1Char('\n') + error.text();
    for (const QRegularExpression* pattern : {&sqlite, &postgres})
        if (const QRegularExpressionMatch m = pattern->match(said); m.hasMatch())
            return m.captured(1);
    return QString();
}
