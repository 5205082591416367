#include "receipts/donor_receipts.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/text_fold.h"
#include "query/sql_condition.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace donorreceipts {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Folded texts decide first; the raw texts are compared only when the folds are equal, so names
// that differ but fold alike still get a fixed order.
bool byName(const QString& a, const QString& b) {
    const QString fa = foldText(a), fb = foldText(b);
    return fa != fb ? fa < fb : a < b;
}

}  // namespace

QString Credit::descriptionLine() const {
    return QStringLiteral("%1 - %2 - %3 - %4")
        .arg(date.toString(kDateFormat), offering, department, amount.format());
}

Money Receipt::total() const {
    Money sum;
    for (const Credit& c : credits)
        sum.addChecked(c.amount, QStringLiteral("O total do recibo"));
    return sum;
}

// A missing birth date must fail here: QDate::month() gives 0 for an invalid date. Only the month
// counts, not the day or year.
bool Receipt::birthdayMonth(const QDate& today) const {
    return birth.isValid() && birth.month() == today.month();
}

DateRange monthPeriod(int year, int month) {
    return DateRange::month(year, month);
}

// The first date is checked before the last, so when both are wrong the user is sent to
// DataInicial.
DateRange typedPeriod(const QString& firstText, const QString& lastText) {
    const QDate first = QDate::fromString(firstText.trimmed(), kDateFormat);
    if (!first.isValid())
        throw RuleError(QStringLiteral("Data Inicial Inválida!"), QStringLiteral("DataInicial"));
    const QDate last = QDate::fromString(lastText.trimmed(), kDateFormat);
    if (!last.isValid())
        throw RuleError(QStringLiteral("Data Final Inválida!"), QStringLiteral("DataFinal"));
    return {first, last};
}

QList<Receipt> receipts(Database& db, const DateRange& period) {
    const SqlCondition where = period.condition(QStringLiteral("c.Data"))
                                   .andAlso(SqlCondition(QStringLiteral("c.Baixa is not null")));
    // The left joins keep credits that lack a donor, congregation, offering or department. A
    // credit with no matching Doador row gets donor 0 through coalesce and so joins the anonymous
    // entry. The order by date and code becomes the order of credits inside each receipt.
    QSqlQuery q = db.exec(
        QStringLiteral("Select coalesce(d.Cod, 0), d.Nome, g.Nome, d.DataNasc, c.Cod, c.Data, "
                       "o.Nome, p.Nome, c.Credito From Creditos c "
                       "Left Join Doador d On d.Cod = c.CdDoador "
                       "Left Join Congreg g On g.Cod = d.CdCongreg "
                       "Left Join Oferta o On o.Cod = c.CdOferta "
                       "Left Join Depart p On p.Cod = c.CdDepart %1 Order By c.Data, c.Cod")
            .arg(where.whereLine()),
        where.params);
    QList<Receipt> list;
    // Holds positions rather than pointers, since append() may move the list's elements.
    QHash<int, int> index;
    while (q.next()) {
        const int donor = q.value(0).toInt();
        auto found = index.constFind(donor);
        int at;
        if (found == index.constEnd()) {
            Receipt r;
            r.donor = donor;
            // Donor 0 keeps an empty name and an invalid birth date, so it gets no birthday
            // message.
            if (donor) {
                r.name = q.value(1).toString();
                r.congregation = q.value(2).toString();
                r.birth = Dialect::dateAt(q, 3);
            }
            at = int(list.size());
            list.append(r);
            index.insert(donor, at);
        } else {
            at = *found;
        }
        list[at].credits.append({q.value(4).toInt(), Dialect::dateAt(q, 5), q.value(6).toString(),
                                 q.value(7).toString(), Money::fromDouble(q.value(8).toDouble())});
    }
    // When just one of the two is anonymous, that one goes first; otherwise the names decide.
    std::sort(list.begin(), list.end(), [](const Receipt& a, const Receipt& b) {
        if (a.isAnonymous() != b.isAnonymous())
            return a.isAnonymous();
        return byName(a.name, b.name);
    });
    return list;
}

// With no row in the table both messages stay empty.
Messages messages(Database& db) {
    QSqlQuery q = db.exec(QStringLiteral("Select Mensage1, Mensage2 From Zelvara"));
    Messages m;
    if (q.next()) {
        m.general = q.value(0).toString();
        m.birthday = q.value(1).toString();
    }
    return m;
}

// Each message is cut to its first 100 characters before it is written.
void saveMessages(Database& db, const Messages& m) {
    db.exec(QStringLiteral("Update Zelvara Set Mensage1 = ?, Mensage2 = ?"),
            {m.general.left(100), m.birthday.left(100)});
}

// With "A" and "B" as messages, a birthday receipt gets "A", a line break and "B"; if the general
// one is empty it gets just "B", with no blank line above.
QString messageBlock(const Receipt& r, const Messages& m, const QDate& today) {
    QString block = m.general;
    if (r.birthdayMonth(today) && !m.birthday.isEmpty())
        block += (block.isEmpty() ? QString() : QStringLiteral("\n")) + m.birthday;
    return block;
}

Money AnnualStatement::total() const {
    Money sum;
    for (const Money& m : months)
        sum.addChecked(m, QStringLiteral("O total do ano"));
    return sum;
}

QList<AnnualStatement> annualStatements(Database& db, int year, int onlyDonor) {
    SqlCondition where = DateRange::year(year)
                             .condition(QStringLiteral("c.Data"))
                             .andAlso(SqlCondition(QStringLiteral("c.Baixa is not null")))
                             .andAlso(SqlCondition(QStringLiteral("c.CdDoador > 0")));
    // 0 means no filter on the donor.
    if (onlyDonor)
        where = where.andAlso(SqlCondition::equals(QStringLiteral("c.CdDoador"), onlyDonor));
    QSqlQuery q = db.exec(QStringLiteral("Select d.Cod, d.Nome, g.Nome, c.Data, c.Credito "
                                         "From Creditos c Join Doador d On d.Cod = c.CdDoador "
                                         "Left Join Congreg g On g.Cod = d.CdCongreg %1")
                              .arg(where.whereLine()),
                          where.params);
    QList<AnnualStatement> list;
    QHash<int, int> index;
    while (q.next()) {
        const int donor = q.value(0).toInt();
        const QDate day = Dialect::dateAt(q, 3);
        // An invalid date has month 0, which would index months[-1] below.
        if (!day.isValid())
            continue;
        auto found = index.constFind(donor);
        int at;
        if (found == index.constEnd()) {
            AnnualStatement s;
            s.donor = donor;
            s.name = q.value(1).toString();
            s.congregation = q.value(2).toString();
            s.year = year;
            at = int(list.size());
            list.append(s);
            index.insert(donor, at);
        } else {
            at = *found;
        }
        // Months count from 1 and the array from 0: a March credit is added to months[2].
        list[at].months[day.month() - 1] += Money::fromDouble(q.value(4).toDouble());
    }
    std::sort(list.begin(), list.end(), [](const AnnualStatement& a, const AnnualStatement& b) {
        return byName(a.name, b.name);
    });
    return list;
}

}  // namespace donorreceipts
