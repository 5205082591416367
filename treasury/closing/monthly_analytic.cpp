#include "closing/monthly_analytic.h"

#include "data/database.h"
#include "data/text_fold.h"
#include "query/date_range.h"
#include "query/sql_condition.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace monthlyanalytic {

Money Row::total() const {
    Money sum;
    for (const std::optional<Money>& m : months)
        sum += m.value_or(Money());
    return sum;
}

// All three values go through a single arg() call, so a percent sign followed by a digit inside an
// offering or congregation name is left as it stands.
QString Table::caption() const {
    return QStringLiteral("Período: %1 - Ofertas: %2 -  Congregação: %3")
        .arg(QString::number(choice.year), choice.offeringNames.join(QStringLiteral(", ")),
             choice.congregation ? choice.congregationName : QStringLiteral("TODAS"));
}

QString withoutDonorName() {
    return QStringLiteral("Sem doador");
}

QString monthAbbreviation(int month) {
    static const QStringList names = {
        QStringLiteral("Jan"), QStringLiteral("Fev"), QStringLiteral("Mar"), QStringLiteral("Abr"),
        QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ago"),
        QStringLiteral("Set"), QStringLiteral("Out"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    // value() gives an empty string outside 1 to 12, where indexing would run off the list.
    return names.value(month - 1);
}

QString noCongregationMessage() {
    return QStringLiteral("Escolha uma Congregação !");
}

QString noOfferingMessage() {
    return QStringLiteral("Selecione alguma oferta para pesquisa !");
}

QString refreshedMessage() {
    return QStringLiteral("Atualização Concluida !!!");
}

Table build(Database& db, const Choice& choice) {
    Table table;
    table.choice = choice;
    if (choice.offerings.isEmpty())
        return table;

    QStringList marks;
    QVariantList offeringParams;
    for (int cod : choice.offerings) {
        marks << QStringLiteral("?");
        offeringParams << cod;
    }
    SqlCondition where =
        DateRange::year(choice.year)
            .condition(QStringLiteral("c.Data"))
            // Both states named, so that the (Baixa, Data) index serves the year.
            .andAlso(SqlCondition(QStringLiteral("c.Baixa in (?, ?)"), {false, true}))
            .andAlso(SqlCondition(QStringLiteral("c.CdOferta in (%1)").arg(marks.join(u',')),
                                  offeringParams));
    if (choice.congregation)
        where =
            where.andAlso(SqlCondition::equals(QStringLiteral("c.CdCongreg"), choice.congregation));

    // The sums per donor and day come back in ten-thousandths; the month is
    // taken from the date here, the same on both engines.
    QSqlQuery q =
        db.exec(QStringLiteral("Select coalesce(d.Cod, 0), d.Nome, c.Data, "
                               "%2 From Creditos c "
                               "Left Join Doador d On d.Cod = c.CdDoador %1 "
                               "Group By coalesce(d.Cod, 0), d.Nome, c.Data")
                    .arg(where.whereLine(),
                         db.dialect().sumUnits(QStringLiteral("c.Credito"), ColType::Double)),
                where.params);
    QHash<int, int> rowOfDonor;
    while (q.next()) {
        const int donor = q.value(0).toInt();
        const QDate day = Dialect::dateAt(q, 2);
        if (!day.isValid())
            continue;
        auto found = rowOfDonor.constFind(donor);
        int index;
        if (found == rowOfDonor.constEnd()) {
            Row row;
            row.donor = donor;
            row.name = donor ? q.value(1).toString() : withoutDonorName();
            index = int(table.donors.size());
            table.donors.append(row);
            rowOfDonor.insert(donor, index);
        } else {
            index = *found;
        }
        const Money value = Dialect::unitsAt(q, 3, QStringLiteral("O total do dia"));
        std::optional<Money>& month = table.donors[index].months[day.month() - 1];
        month = month.value_or(Money()) + value;
        table.monthTotals[day.month() - 1] += value;
    }
    std::sort(table.donors.begin(), table.donors.end(), [](const Row& a, const Row& b) {
        if ((a.donor == 0) != (b.donor == 0))
            return b.donor == 0;  // the credits without a donor last
        const QString fa = foldText(a.name), fb = foldText(b.name);
        return fa != fb ? fa < fb : a.name < b.name;
    });
    for (const Money& m : table.monthTotals)
        table.grandTotal += m;
    return table;
}

int refreshCreditMonths(Database& db) {
    Transaction transaction(db);
    QSqlQuery q = db.exec(QStringLiteral("Select Cod, Data, CdMes From Creditos"));
    // Changes are collected first, so no row is updated while the query is still reading the same
    // table.
    QList<QPair<int, int>> changes;
    while (q.next()) {
        const QDate day = Dialect::dateAt(q, 1);
        const int month = day.isValid() ? day.month() : 0;
        // A null reads as 0 through toInt(), so without the null test a credit with no date would
        // keep its null instead of getting 0.
        if (q.value(2).isNull() || q.value(2).toInt() != month)
            changes.append({q.value(0).toInt(), month});
    }
    for (const auto& [cod, month] : changes)
        db.exec(QStringLiteral("Update Creditos Set CdMes = ? Where Cod = ?"), {month, cod});
    transaction.commit();
    return int(changes.size());
}

}  // namespace monthlyanalytic
