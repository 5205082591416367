/*
 * Gathers all that a member sheet prints into one map per member. rows reads the members in
 * chunks, with one joined statement that turns codes into names, then adds the leader, the family
 * text and the numbered name to each. The results wait in a hash by member number until all chunks
 * are read, and are then put in the order asked for. The leader and the family are looked up anew
 * for each member, so their cost grows with the number of sheets.
 */
#include "members/member_sheet_rows.h"

#include "members/family_rules.h"
#include "members/report_query.h"

#include "data/database.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace membersheet {

namespace {

// Members read per statement, so that any number of sheets keeps within
// the engines' limits on parameters.
constexpr int kChunk = 400;

using reportquery::Column;

// Pairs each SQL expression with the name it has in the row, which is the name the sheet's fields
// ask for. The list is built on the first call and shared by later ones.
const QList<Column>& columns() {
    static const QList<Column> list = [] {
        QList<Column> c;
        // CdFamilia isn't printed; rows needs it to find the leader and the family.
        for (const char* name :
             {"Registro",   "Nome",          "Codigo",      "Foto",          "Conjuge",
              "Pai",        "Mae",           "Fone",        "Celular",       "Email",
              "Endereco",   "Cep",           "LocalTrab",   "FoneComercial", "CPF",
              "Identidade", "TituloEleitor", "PrOficiante", "ObsAdm",        "Historico",
              "CdFamilia"})
            c.append({QStringLiteral("m.") + QLatin1String(name), QLatin1String(name)});
        // The extra `true` sets the date columns apart from the others.
        for (const char* name : {"DataNascimento", "DataCasamento", "DataBatismo", "DataAdmissao"})
            c.append({QStringLiteral("m.") + QLatin1String(name), QLatin1String(name), true});
        // The prefixes are the table aliases of kFrom, so the two must change together. Cidade is
        // joined twice, as cn for the birthplace and c for the address.
        const QList<QPair<const char*, const char*>> names = {{"sx.Nome", "Sexo"},
                                                              {"cn.Nome", "CidadeNasc"},
                                                              {"cn.UF", "UFNasc"},
                                                              {"ec.Nome", "EstadoCivil"},
                                                              {"b.Nome", "Bairro"},
                                                              {"c.Nome", "Cidade"},
                                                              {"c.UF", "UF"},
                                                              {"p.Nome", "Profissao"},
                                                              {"ne.Nome", "NivelEscolar"},
                                                              {"na.Nome", "Nacionalidade"},
                                                              {"sg.Nome", "Sangue"},
                                                              {"s1.Nome", "Situacao1"},
                                                              {"s2.Nome", "Situacao2"},
                                                              {"ad.Nome", "Admissao"},
                                                              {"f1.Nome", "Funcao1"},
                                                              {"f2.Nome", "Funcao2"}};
        for (const auto& [expression, name] : names)
            c.append({QLatin1String(expression), QLatin1String(name)});
        return c;
    }();
    return list;
}

// Left joins keep a member whose code is empty or unknown; the name is then null. %1 takes the
// parameter marks.
const QString kFrom = QStringLiteral(
    "From Membros m "
    "Left Join Sexo sx On sx.Cod = m.CdSexo "
    "Left Join Cidade cn On cn.Cod = m.CdCidadeNasc "
    "Left Join EstadoCivil ec On ec.Cod = m.CdEstadoCivil "
    "Left Join Bairro b On b.Cod = m.CdBairro "
    "Left Join Cidade c On c.Cod = m.CdCidade "
    "Left Join Profissao p On p.Cod = m.CdProfissao "
    "Left Join NivelEscolar ne On ne.Cod = m.CdNivelEscolar "
    "Left Join Nacionalidade na On na.Cod = m.CdNacionalidade "
    "Left Join Sangue sg On sg.Cod = m.CdSangue "
    "Left Join SituEclesia1 s1 On s1.Cod = m.CdSituEcl1 "
    "Left Join SituEclesia2 s2 On s2.Cod = m.CdSituEcl2 "
    "Left Join Admissao ad On ad.Cod = m.CdAdm "
    "Left Join FuncEcles1 f1 On f1.Cod = m.CdFuncEcl1 "
    "Left Join FuncEcles2 f2 On f2.Cod = m.CdFuncEcl2 "
    "Where m.Registro In (%1)");

}  // namespace

QList<QVariantMap> rows(Database& db, const QVariantList& registros) {
    QHash<qint64, QVariantMap> byNumber;
    // 1000 numbers are read as 400, 400 and 200. An empty list skips the loop, so no statement
    // with an empty In () is made.
    for (qsizetype start = 0; start < registros.size(); start += kChunk) {
        const QVariantList chunk = registros.mid(start, kChunk);
        // One mark for each number: three numbers give "?,?,?".
        QStringList marks;
        for (qsizetype i = 0; i < chunk.size(); ++i)
            marks << QStringLiteral("?");
        // `row` is a copy, so the derived values can be added to it.
        for (QVariantMap row :
             reportquery::rows(db, columns(), kFrom.arg(marks.join(QLatin1Char(','))), chunk)) {
            const QVariant cd = row.value(QStringLiteral("CdFamilia"));
            const qint64 registro = row.value(QStringLiteral("Registro")).toLongLong();
            row.insert(QStringLiteral("Lider"),
                       familyrules::leaderName(db, familyrules::familyOf(cd)));
            row.insert(QStringLiteral("Familia"), familyText(db, cd));
            // Pads to four digits: 42 gives "0042", while 12345 stays whole. The name is filled in
            // last, so a "%1" typed in it isn't taken for a place to fill.
            row.insert(QStringLiteral("NomeRegistro"),
                       QStringLiteral("%1 - %2")
                           .arg(registro, 4, 10, QLatin1Char('0'))
                           .arg(row.value(QStringLiteral("Nome")).toString()));
            byNumber.insert(registro, row);
        }
    }
    // In (...) promises no order, so the order comes from walking the given numbers. A number
    // given twice yields two rows; one without a member yields none.
    QList<QVariantMap> out;
    out.reserve(registros.size());
    for (const QVariant& registro : registros) {
        const auto it = byNumber.constFind(registro.toLongLong());
        if (it != byNumber.constEnd())
            out << *it;
    }
    return out;
}

QString familyText(Database& db, const QVariant& cdFamilia) {
    const QVariant family = familyrules::familyOf(cdFamilia);
    // familyOf marks "no family" with a negative number, so no query is run for it.
    if (family.toLongLong() < 0)
        return QString();
    // Each entry ends in " / ", the last one too: "Ana - Filha / Rui - Filho / ". Without a
    // kinship the part after the dash is empty.
    const auto join = [](QSqlQuery q) {
        QString text;
        while (q.next())
            text += q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString() +
                    QStringLiteral(" / ");
        return text;
    };
    // The plain name settles the order of names that fold alike.
    QString text = join(db.exec(
        QStringLiteral("Select m.Nome, p.Nome From Membros m Left Join Parentesco p On p.Cod = "
                       "m.CdParentesco Where m.CdFamilia = ? Order by zv_fold(m.Nome), m.Nome"),
        {family}));
    const QString relatives = join(db.exec(
        QStringLiteral("Select f.Nome, p.Nome From FamiliaExtra f Left Join Parentesco p On "
                       "p.Cod = f.CdParentesco Where f.CdFamilia = ? Order by zv_fold(f.Nome), "
                       "f.Nome"),
        {family}));
    if (!relatives.isEmpty())
        text += QStringLiteral("\nOutros Familiares:\n") + relatives;
    return text;
}

}  // namespace membersheet
