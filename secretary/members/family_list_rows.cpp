/*
 * Reads leaders, members and relatives separately and joins them in memory by CdFamilia. The
 * leaders' query sets the order of the families, and byFamily groups the other two tables into
 * hashes that are looked up once per leader.
 */
#include "members/family_list_rows.h"

#include "members/report_query.h"

#include <QHash>

namespace familylist {

namespace {

using reportquery::Column;

// People of every family, keyed by the family they belong to.
QHash<qint64, QList<QVariantMap>> byFamily(Database& db, const QString& alias,
                                           const QString& table) {
    // Membros and FamiliaExtra share these column names, so one function serves both. The alias
    // and table name become part of the SQL text and must be fixed names from the code.
    const QList<Column> columns = {
        {alias + QStringLiteral(".CdFamilia"), QStringLiteral("CdFamilia")},
        {alias + QStringLiteral(".Nome"), QStringLiteral("Nome")},
        {QStringLiteral("p.Nome"), QStringLiteral("Parentesco")},
        {alias + QStringLiteral(".Fone"), QStringLiteral("Fone")},
        {alias + QStringLiteral(".Celular"), QStringLiteral("Celular")},
    };
    QHash<qint64, QList<QVariantMap>> out;
    // The left join keeps people whose CdParentesco matches no relationship. People without a
    // family carry 0 or null and are left out.
    const QList<QVariantMap> people = reportquery::rows(
        db, columns,
        QStringLiteral("From %1 %2 Left Join Parentesco p On p.Cod = %2.CdParentesco "
                       "Where %2.CdFamilia > 0 Order by zv_fold(%2.Nome), %2.Nome")
            .arg(table, alias));
    // Appending in query order keeps each family's list sorted by name, although the hash itself
    // has no order.
    for (const QVariantMap& person : people)
        out[person.value(QStringLiteral("CdFamilia")).toLongLong()] << person;
    return out;
}

}  // namespace

QList<Family> read(Database& db) {
    const QList<QVariantMap> leaders =
        reportquery::rows(db,
                          {{QStringLiteral("Registro"), QStringLiteral("Registro")},
                           {QStringLiteral("Nome"), QStringLiteral("Nome")},
                           {QStringLiteral("CdFamilia"), QStringLiteral("CdFamilia")}},
                          QStringLiteral("From Membros Where LiderFamilia = ? "
                                         "Order by zv_fold(Nome), Nome, Registro"),
                          {true});
    const auto members = byFamily(db, QStringLiteral("m"), QStringLiteral("Membros"));
    const auto relatives = byFamily(db, QStringLiteral("f"), QStringLiteral("FamiliaExtra"));
    QList<Family> families;
    families.reserve(leaders.size());
    for (const QVariantMap& leader : leaders) {
        const qint64 family = leader.value(QStringLiteral("CdFamilia")).toLongLong();
        // A family missing from a hash gives an empty list. A leader whose CdFamilia is null or 0
        // is therefore still returned, with no members and no relatives.
        families.append({leader, members.value(family), relatives.value(family)});
    }
    return families;
}

}  // namespace familylist
