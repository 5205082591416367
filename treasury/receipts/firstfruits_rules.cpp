#include "receipts/firstfruits_rules.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QSqlQuery>

namespace firstfruits {

DateRange monthPeriod(int year, int month) {
    return month == 0 ? DateRange::year(year) : DateRange::month(year, month);
}

// Without a donor the period alone filters; with one, both conditions must hold.
SqlCondition listCondition(const DateRange& period, const QVariant& donor) {
    SqlCondition where = period.condition(QStringLiteral("Data"));
    if (!donor.isNull())
        where = SqlCondition::equals(QStringLiteral("CdDoador"), donor).andAlso(where);
    return where;
}

Money total(Database& db, const SqlCondition& condition) {
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT %1 FROM Primicias ")
                        .arg(db.dialect().sumUnits(QStringLiteral("Valor"), ColType::Currency)) +
                    condition.whereLine(),
                condition.params);
    q.next();
    return Dialect::unitsAt(q, 0, QStringLiteral("O total das primícias"));
}

// With a period of 1 to 31 March, a today of 10 April gives 31 March and a today of 20 February
// gives 1 March.
QDate autoDate(const QDate& today, const DateRange& period) {
    if (!period.first.isNull() && today < period.first)
        return period.first;
    if (!period.last.isNull() && today > period.last)
        return period.last;
    return today;
}

void checkSave(const QVariant& date, const QVariant& valor, const DateRange& period) {
    const QDate day = date.toDate();
    if (day.isValid()) {
        if (!period.first.isNull() && day < period.first)
            throw RuleError(beforePeriodText(), QStringLiteral("Data"));
        if (!period.last.isNull() && day > period.last)
            throw RuleError(afterPeriodText(), QStringLiteral("Data"));
    }
    if (valor.isNull() || Money::fromDouble(valor.toDouble()) <= Money())
        throw RuleError(notPositiveText(), QStringLiteral("Valor"));
    Money::fromDouble(valor.toDouble())
        .checkRange(QStringLiteral("O campo Valor"), QStringLiteral("Valor"));
}

QString monthDescription(const QString& monthWord, int year) {
    return QStringLiteral("Valores Referente:   ") + monthWord + QStringLiteral(" - ") +
           QString::number(year);
}

QString datesDescription(const QString& first, const QString& last, const QString& donorName) {
    QString text =
        QStringLiteral("Valores Referente período:   ") + first + QStringLiteral(" - ") + last;
    // The default empty name leaves out the " de: " part.
    if (!donorName.isEmpty())
        text += QStringLiteral(" de: ") + donorName;
    return text;
}

QString beforePeriodText() {
    return QStringLiteral("Data não pode ser menor que a Data inicial do período!");
}
QString afterPeriodText() {
    return QStringLiteral("Data não pode ser maior que a Data final do período!");
}
QString notPositiveText() {
    return QStringLiteral("Valor não pode ser igual ou menor que zero!");
}
QString nothingToDeleteText() {
    return QStringLiteral("Não existe Registro para Deletar!");
}
QString deleteQuestion() {
    return QStringLiteral("Tem certeza que deseja Deletar este Registro?");
}

}  // namespace firstfruits
