/*
 * Decides what may be saved and which items are selected, without keeping any state. Saving runs
 * through prepareItemForSave, which asks itemWithNumber for a clash and then derives `Ativo`. The
 * conditions for the register and the report list both come from patrimonyFilterCondition, so the
 * two read "Filtro" alike.
 */
#include "patrimony/patrimony_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QLocale>

SqlCondition patrimonyFilterCondition(PatrimonyFilter filter) {
    switch (filter) {
        case PatrimonyFilter::Active:
            return SqlCondition(QStringLiteral("Ativo = ?"), {true});
        case PatrimonyFilter::Removed:
            return SqlCondition(QStringLiteral("Ativo = ?"), {false});
        case PatrimonyFilter::All:
            return {};
    }
    return {};
}

QString numberTakenMessage(const QVariant& otherCod) {
    return QStringLiteral("Este número já está cadastrado no registo:") + otherCod.toString();
}

QVariant itemWithNumber(Database& db, const PatrimonyBook& book, const QVariant& numero,
                        const QVariant& cod) {
    if (numero.isNull())
        return {};
    // The table name comes from the program, never from input.
    if (cod.isNull())
        return db.scalar(
            QStringLiteral("SELECT MIN(Cod) FROM %1 WHERE Numero = ? AND Cod > 0").arg(book.table),
            {numero.toDouble()});
    return db.scalar(
        QStringLiteral("SELECT MIN(Cod) FROM %1 WHERE Numero = ? AND Cod <> ?").arg(book.table),
        {numero.toDouble(), cod});
}

void prepareItemForSave(Database& db, const PatrimonyBook& book, Dataset& item) {
    if (book.checksNumber) {
        // A row being inserted passes a null code because it has no saved row of its own to leave
        // out of the search.
        const QVariant cod =
            item.state() == Dataset::State::Insert ? QVariant() : item.value(QStringLiteral("Cod"));
        const QVariant other = itemWithNumber(db, book, item.value(QStringLiteral("Numero")), cod);
        if (!other.isNull())
            throw RuleError(numberTakenMessage(other), QStringLiteral("Numero"));
    }
    // Set after the number check, so a refused item keeps the `Ativo` it had.
    item.setValue(QStringLiteral("Ativo"), item.isNull(QStringLiteral("DataSaida")));
}

SqlCondition patrimonyReportCondition(const PatrimonyBook& book, const QVariant& group,
                                      PatrimonyFilter filter) {
    // A null group adds no condition; group 3 with Active asks for the group column equal to 3 and
    // `Ativo` true.
    SqlCondition which =
        group.isNull() ? SqlCondition() : SqlCondition::equals(book.groupColumn, group.toInt());
    return which.andAlso(patrimonyFilterCondition(filter));
}

Money itemTotal(double quantidade, double valor) {
    // Both factors pass through round4 before they are multiplied: 3 × 2.50 gives 7.50.
    return Money::fromDouble(Money::round4(quantidade) * Money::round4(valor));
}

QString numberText(const QVariant& numero) {
    if (numero.isNull())
        return {};
    // The shortest form drops trailing zeros, and the locale groups thousands: 1234 becomes
    // "1.234".
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(numero.toDouble(), 'f', QLocale::FloatingPointShortest);
}
