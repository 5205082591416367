/*
 * Reads the rows of the printed list with one query, whose condition column and bound value depend
 * on the group of members asked for.
 */
#include "members/member_list_rows.h"

#include "members/report_query.h"

namespace memberlist {

QList<QVariantMap> rows(Database& db, Members members) {
    // Pairs an SQL expression with the name the report reads it by. The prefixes m, b and c must
    // match the aliases in the From clause below.
    static const QList<reportquery::Column> columns = {
        {QStringLiteral("m.Registro"), QStringLiteral("Registro")},
        {QStringLiteral("m.Nome"), QStringLiteral("Nome")},
        {QStringLiteral("m.Email"), QStringLiteral("Email")},
        {QStringLiteral("m.Endereco"), QStringLiteral("Endereco")},
        {QStringLiteral("b.Nome"), QStringLiteral("Bairro")},
        {QStringLiteral("m.Cep"), QStringLiteral("Cep")},
        {QStringLiteral("c.Nome"), QStringLiteral("Cidade")},
        {QStringLiteral("c.UF"), QStringLiteral("UF")},
        {QStringLiteral("m.Fone"), QStringLiteral("Fone")},
        {QStringLiteral("m.Celular"), QStringLiteral("Celular")},
        {QStringLiteral("m.FoneComercial"), QStringLiteral("FoneComercial")},
    };
    const bool leaders = members == Members::FamilyLeaders;
    // FamilyLeaders gives LiderFamilia = true, Current gives Ativo = true and DeadArchive gives
    // Ativo = false, so leaders are listed whether active or not. The left joins keep members
    // without a neighbourhood or city, and Registro settles the order of equal names.
    return reportquery::rows(
        db, columns,
        QStringLiteral("From Membros m Left Join Bairro b On b.Cod = m.CdBairro "
                       "Left Join Cidade c On c.Cod = m.CdCidade Where %1 = ? "
                       "Order by zv_fold(m.Nome), m.Nome, m.Registro")
            .arg(leaders ? QStringLiteral("m.LiderFamilia") : QStringLiteral("m.Ativo")),
        {leaders ? true : members == Members::Current});
}

}  // namespace memberlist
