/*
 * Describes the credits book to the shared entry code and decides whether a credit may be saved.
 * CreditEntry::of takes a copy of the fields from the dataset row, and checkSave judges that copy
 * without reading the database or the clock. The donor's congregation and ministry come from a
 * separate query.
 */
#include "cashbook/credit_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "ui/formats.h"

#include <QSqlQuery>

// Built once, on the first call, and shared by reference afterwards. The values are matched to the
// members of EntryBook by position, so their order must follow its declaration.
const EntryBook& creditBook() {
    static const EntryBook book{
        QStringLiteral("Creditos"),
        QStringLiteral("Credito"),
        QStringLiteral("Entradas"),
        // A free row still carries whatever it held last; a new credit starts
        // empty but for the period's defaults.
        {QStringLiteral("CdOferta"), QStringLiteral("CdDepart"), QStringLiteral("CdDoador"),
         QStringLiteral("CdCongreg"), QStringLiteral("Obs"), QStringLiteral("Credito"),
         QStringLiteral("Doc")},
        {QStringLiteral("Data"), QStringLiteral("Obs"), QStringLiteral("Credito"),
         QStringLiteral("MesRef"), QStringLiteral("Doc")},
        {QStringLiteral("CdDepart"), QStringLiteral("CdOferta"), QStringLiteral("CdDoador"),
         QStringLiteral("CdCongreg"), QStringLiteral("CdMinisterio")},
        {QStringLiteral("Data"), QStringLiteral("Obs"), QStringLiteral("Credito")},
        {QStringLiteral("CdDepart"), QStringLiteral("CdOferta"), QStringLiteral("CdDoador"),
         QStringLiteral("CdCongreg"), QStringLiteral("CdMinisterio")},
    };
    return book;
}

CreditEntry CreditEntry::of(const Dataset& row) {
    CreditEntry c;
    c.donor = entries::codeOf(row.value(QStringLiteral("CdDoador")));
    c.offering = entries::codeOf(row.value(QStringLiteral("CdOferta")));
    c.department = entries::codeOf(row.value(QStringLiteral("CdDepart")));
    c.formOfReceipt = entries::codeOf(row.value(QStringLiteral("CdForPagto")));
    c.date = row.value(QStringLiteral("Data")).toDate();
    const QVariant amount = row.value(QStringLiteral("Credito"));
    // A null amount stays without a value instead of turning into 0; checkSave refuses both with
    // the same notice.
    if (!amount.isNull())
        c.amount = Money::fromDouble(amount.toDouble());
    c.mesRef = row.text(QStringLiteral("MesRef"));
    return c;
}

namespace credits {

std::optional<Notice> checkSave(const CreditEntry& c, const CashPeriod& period,
                                const QDate& today) {
    // The messages hold accented letters and need UTF-8 decoding; the field names are plain ASCII,
    // for which Latin-1 is enough.
    const auto info = [](const char* message, const char* field) {
        return Notice{QString::fromUtf8(message), QString::fromLatin1(field)};
    };
    if (c.donor == 0)
        return info("Defina o Doador/Dizimista !", "CdDoador");
    // A credit without a date lies before any period.
    if (!c.date.isValid() || c.date < period.first)
        return info("Data não pode ser menor que a Data inicial do período!", "Data");
    if (c.date > period.last)
        return info("Data não pode ser maior que a Data final do período!", "Data");
    // Being inside the period is not enough. In a period from 1 to 31 March, with today the 15th,
    // a credit dated the 20th passes both limits above and is refused here, while one dated the
    // 15th is accepted.
    if (c.date > today)
        return info("Data de lançamento não pode ser maior que a Data Atual!", "Data");
    if (c.offering == 0)
        return info("Defina o Campo Oferta !", "CdOferta");
    if (c.department == 0)
        return info("Defina o Campo Departamento !", "CdDepart");
    // The test for a missing amount must come first, because an empty optional may not be
    // dereferenced.
    if (!c.amount || *c.amount <= Money())
        return Notice{QStringLiteral("Valor não pode ser igual ou menor que zero!"),
                      QStringLiteral("Credito"), Notice::Kind::Information,
                      QStringLiteral("Informação")};
    // Only the form of the month is checked; it may lie outside the period.
    if (!formats::parseMonthRef(c.mesRef).isValid())
        return info("Defina o Campo Mês de Referência !", "MesRef");
    if (c.formOfReceipt == 0)
        return info("Defina a Forma de Recebimento !", "CdForPagto");
    return std::nullopt;
}

// No value means that the donor does not exist; a donor who exists without an affiliation gives
// zeros instead.
std::optional<DonorAffiliation> donorAffiliation(Database& db, int donor) {
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT CdCongreg, CdMinisterio FROM Doador WHERE Cod = ?"), {donor});
    if (!q.next())
        return std::nullopt;
    return DonorAffiliation{entries::codeOf(q.value(0)), entries::codeOf(q.value(1))};
}

}  // namespace credits
