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

namespace {

QString marksFor(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

// "name - kinship / " for each row of (family, name, kinship), by family.
QHash<qint64, QString> joinedByFamily(QSqlQuery q) {
    QHash<qint64, QString> out;
    while (q.next())
        out[q.value(0).toLongLong()] += q.value(1).toString() + QStringLiteral(" - ") +
                                        q.value(2).toString() + QStringLiteral(" / ");
    return out;
}

struct Families {
    QHash<qint64, QString> leaders;
    QHash<qint64, QString> texts;
};

// The leaders' names and the family texts of the given families, in three
// statements whatever their number.
Families familiesOf(Database& db, const QList<qint64>& families) {
    Families out;
    if (families.isEmpty())
        return out;
    QVariantList params;
    for (qint64 f : families)
        params << f;
    const QString in = marksFor(families.size());
    QSqlQuery leaders =
        db.exec(QStringLiteral("Select Registro, Nome From Membros Where Registro In (%1)").arg(in),
                params);
    while (leaders.next())
        out.leaders.insert(leaders.value(0).toLongLong(), leaders.value(1).toString());
    leaders.finish();
    out.texts = joinedByFamily(
        db.exec(QStringLiteral("Select m.CdFamilia, m.Nome, p.Nome From Membros m Left Join "
                               "Parentesco p On p.Cod = m.CdParentesco Where m.CdFamilia In (%1) "
                               "Order by m.CdFamilia, zv_fold(m.Nome), m.Nome")
                    .arg(in),
                params));
    const QHash<qint64, QString> relatives = joinedByFamily(
        db.exec(QStringLiteral("Select f.CdFamilia, f.Nome, p.Nome From FamiliaExtra f Left Join "
                               "Parentesco p On p.Cod = f.CdParentesco Where f.CdFamilia In (%1) "
                               "Order by f.CdFamilia, zv_fold(f.Nome), f.Nome")
                    .arg(in),
                params));
    for (auto it = relatives.constBegin(); it != relatives.constEnd(); ++it)
        out.texts[it.key()] += QStringLiteral("\nOutros Familiares:\n") + it.value();
    return out;
}

}  // namespace

QList<QVariantMap> rows(Database& db, const QVariantList& registros) {
    QHash<qint64, QVariantMap> byNumber;
    for (qsizetype start = 0; start < registros.size(); start += kChunk) {
        const QVariantList chunk = registros.mid(start, kChunk);
        QList<QVariantMap> read =
            reportquery::rows(db, columns(), kFrom.arg(marksFor(chunk.size())), chunk);
        // The families of the chunk's members, read together.
        QList<qint64> families;
        for (const QVariantMap& row : read) {
            const qint64 family =
                familyrules::familyOf(row.value(QStringLiteral("CdFamilia"))).toLongLong();
            if (family > 0 && !families.contains(family))
                families << family;
        }
        const Families known = familiesOf(db, families);
        for (QVariantMap& row : read) {
            const qint64 family =
                familyrules::familyOf(row.value(QStringLiteral("CdFamilia"))).toLongLong();
            const qint64 registro = row.value(QStringLiteral("Registro")).toLongLong();
            row.insert(QStringLiteral("Lider"), known.leaders.value(family));
            row.insert(QStringLiteral("Familia"), known.texts.value(family));
            row.insert(QStringLiteral("NomeRegistro"),
                       QStringLiteral("%1 - %2")
                           .arg(registro, 4, 10, QLatin1Char('0'))
                           .arg(row.value(QStringLiteral("Nome")).toString()));
            byNumber.insert(registro, row);
        }
    }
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
    const qint64 family = familyrules::familyOf(cdFamilia).toLongLong();
    if (family < 0)
        return QString();
    return familiesOf(db, {family}).texts.value(family);
}

}  // namespace membersheet
