#include "report/report_context.h"

#include "report/report_source.h"

QVariant ReportContext::value(const QString& field) const {
    return source ? source->value(row, field) : QVariant();
}

QVariant ReportContext::masterValue(const QString& field) const {
    return masterSource ? masterSource->value(masterRow, field) : QVariant();
}

Money ReportContext::sum(const QString& field) const {
    Money total;
    if (!scopeSource)
        return total;
    const int column = scopeSource->fieldIndex(field);
    if (column < 0)
        return total;
    // Refused like any other sum the program adds, rather than printing a
    // total that wrapped around.
    const QString subject = QStringLiteral("O total de \"%1\" do relatório").arg(field);
    for (int r = scopeFirst; r <= scopeLast; ++r)
        total.addChecked(Money::fromDouble(scopeSource->valueAt(r, column).toDouble()), subject);
    return total;
}

int ReportContext::count(const QString& field) const {
    if (!scopeSource || scopeLast < scopeFirst)
        return 0;
    if (field.isEmpty())
        return scopeLast - scopeFirst + 1;
    const int column = scopeSource->fieldIndex(field);
    if (column < 0)
        return 0;
    int filled = 0;
    for (int r = scopeFirst; r <= scopeLast; ++r) {
        const QVariant v = scopeSource->valueAt(r, column);
        // A number 0 counts as filled, since its text is "0".
        if (!v.isNull() && v.isValid() && !v.toString().isEmpty())
            ++filled;
    }
    return filled;
}
