/*
 * Builds the statements behind the lists printed under headings. Each reader pairs a fixed column
 * list with a From/Where/Order tail and its bound values, and reportquery::rows() turns them into
 * one map per row. The sort puts the heading first, so rows of one heading arrive together.
 * ministries() sorts by the `Ordem` that orderMinistriesByName() writes.
 */
#include "queries/grouped_member_rows.h"

#include "members/report_query.h"

#include "data/database.h"

namespace groupedrows {

using reportquery::Column;

QList<QVariantMap> ministries(Database& db, const QVariant& function) {
    static const QList<Column> columns = {
        {QStringLiteral("f1.Nome"), QStringLiteral("Funcao")},
        {QStringLiteral("m.Nome"), QStringLiteral("Nome")},
        {QStringLiteral("f2.Nome"), QStringLiteral("SubFuncao")},
        {QStringLiteral("e.DataConsag"), QStringLiteral("DataConsag"), true},
        {QStringLiteral("e.DataInicio"), QStringLiteral("DataInicio"), true},
        {QStringLiteral("e.Obs"), QStringLiteral("Obs")},
    };
    // Left joins keep a ministry whose function, sub-function or member has no matching row; its
    // names then come back null. The Where tests only `e`, since a test on a joined table would
    // drop those rows.
    QString rest = QStringLiteral(
        "From FuncEclesMem e "
        "Left Join FuncEcles1 f1 On f1.Cod = e.CdFuncEcles1 "
        "Left Join FuncEcles2 f2 On f2.Cod = e.CdFuncEcles2 "
        "Left Join Membros m On m.Registro = e.CdMembro "
        "Where e.Ativo = ?");
    QVariantList params = {true};
    // The condition and its value are added together, because the placeholders are filled by
    // position: Ativo first, then the function.
    if (!function.isNull()) {
        rest += QStringLiteral(" and e.CdFuncEcles1 = ?");
        params << function;
    }
    // The code after the name keeps two functions of the same name from mixing. m.Nome settles
    // equal `Ordem` values: "Maria Aparecida Lima" and "Maria Aparecida Souza" are both stored as
    // "Maria Aparec", and Lima still comes first.
    rest += QStringLiteral(" Order by f1.Nome, e.CdFuncEcles1, e.Ordem, m.Nome");
    return reportquery::rows(db, columns, rest, params);
}

int orderMinistriesByName(Database& db) {
    Transaction transaction(db);
    // Counts the whole table, inactive ministries included, because the update below has no Where
    // either. A ministry without a matching member gets a null `Ordem`.
    const int rows = db.scalar(QStringLiteral("Select Count(*) From FuncEclesMem")).toInt();
    if (rows > 0)
        db.exec(QStringLiteral(
            "Update FuncEclesMem Set Ordem = (Select substr(m.Nome, 1, 12) From Membros m "
            "Where m.Registro = FuncEclesMem.CdMembro)"));
    transaction.commit();
    return rows;
}

QList<QVariantMap> membersByCity(Database& db) {
    static const QList<Column> columns = {
        {QStringLiteral("c.Nome"), QStringLiteral("Cidade")},
        {QStringLiteral("m.Nome"), QStringLiteral("Nome")},
    };
    // The inner join leaves out members without a matching city. c.Cod separates cities that share
    // a name.
    return reportquery::rows(
        db, columns,
        QStringLiteral("From Membros m Join Cidade c On c.Cod = m.CdCidade "
                       "Where m.CdSituEcl1 = ? Order by c.Nome, c.Cod, m.Nome"),
        {1});
}

QList<QVariantMap> membersByMainFunction(Database& db, const QVariant& function) {
    static const QList<Column> columns = {
        {QStringLiteral("f.Nome"), QStringLiteral("Func_1")},
        {QStringLiteral("m.CdFuncEcl1"), QStringLiteral("CdFuncEcl1")},
        {QStringLiteral("m.Registro"), QStringLiteral("Registro")},
        {QStringLiteral("m.Codigo"), QStringLiteral("Codigo")},
        {QStringLiteral("m.Nome"), QStringLiteral("Nome")},
        {QStringLiteral("m.Endereco"), QStringLiteral("Endereco")},
        {QStringLiteral("b.Nome"), QStringLiteral("Bair_ro")},
        {QStringLiteral("c.Nome"), QStringLiteral("Cida_de")},
        {QStringLiteral("m.Fone"), QStringLiteral("Fone")},
        {QStringLiteral("m.Celular"), QStringLiteral("Celular")},
        {QStringLiteral("m.FoneComercial"), QStringLiteral("FoneComercial")},
        {QStringLiteral("m.Email"), QStringLiteral("Email")},
        {QStringLiteral("m.DataNascimento"), QStringLiteral("DataNascimento"), true},
    };
    // A member needs a matching function to be listed, but may lack a district or city.
    QString rest = QStringLiteral(
        "From Membros m Join FuncEcles1 f On f.Cod = m.CdFuncEcl1 "
        "Left Join Bairro b On b.Cod = m.CdBairro Left Join Cidade c On c.Cod = m.CdCidade "
        "Where m.CdSituEcl1 in (?, ?, ?)");
    QVariantList params = {1, 2, 3};
    if (!function.isNull()) {
        rest += QStringLiteral(" and m.CdFuncEcl1 = ?");
        params << function;
    }
    rest += QStringLiteral(" Order by f.Nome, f.Cod, m.Nome");
    return reportquery::rows(db, columns, rest, params);
}

QList<QVariantMap> membersByAgeBand(Database& db, const QVariant& band) {
    static const QList<Column> columns = {
        {QStringLiteral("f.Nome"), QStringLiteral("Faixa")},
        {QStringLiteral("f.Cod"), QStringLiteral("CdFaixaEtaria")},
        {QStringLiteral("m.Registro"), QStringLiteral("Registro")},
        {QStringLiteral("m.Nome"), QStringLiteral("Nome")},
        {QStringLiteral("m.Fone"), QStringLiteral("Fone")},
        {QStringLiteral("m.Celular"), QStringLiteral("Celular")},
    };
    // Bands come from the code stored on the member, not from the birth date; a band without
    // current members gives no row.
    QString rest = QStringLiteral(
        "From FaixaEtaria f Join Membros m On m.CdFaixaEtaria = f.Cod Where m.Ativo = ?");
    QVariantList params = {true};
    if (!band.isNull()) {
        rest += QStringLiteral(" and f.Cod = ?");
        params << band;
    }
    rest += QStringLiteral(" Order by f.Nome, f.Cod, m.Nome");
    return reportquery::rows(db, columns, rest, params);
}

}  // namespace groupedrows
