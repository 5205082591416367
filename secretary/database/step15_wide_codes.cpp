#include "step15_wide_codes.h"

#include "data/wide_codes.h"

#include <QPair>

namespace step15 {

namespace {

QList<WideCodes> wideCodes() {
    return {
        // Member numbers.
        {QStringLiteral("FamiliaExtra"), {QStringLiteral("CdFamilia")}},
        {QStringLiteral("FuncEclesMem"),
         {QStringLiteral("CdMembro"), QStringLiteral("CdFuncEcles1"),
          QStringLiteral("CdFuncEcles2")}},
        {QStringLiteral("LoginAcesso"), {QStringLiteral("CdMembro")}},
        {QStringLiteral("RedeSocial"), {QStringLiteral("CdMembro")}},
        {QStringLiteral("Aconselhamento"),
         {QStringLiteral("CdPastor"), QStringLiteral("CdMembro")}},
        // The registers a member points to.
        {QStringLiteral("Membros"),
         {QStringLiteral("CdBairro"), QStringLiteral("CdCidade"), QStringLiteral("CdCidadeNasc"),
          QStringLiteral("CdNacionalidade"), QStringLiteral("CdProfissao"),
          QStringLiteral("CdNivelEscolar"), QStringLiteral("CdSituEcl1"),
          QStringLiteral("CdSituEcl2"), QStringLiteral("CdFuncEcl1"), QStringLiteral("CdFuncEcl2"),
          QStringLiteral("CdAdm"), QStringLiteral("CdRem"), QStringLiteral("CdCongreg"),
          QStringLiteral("CdSangue"), QStringLiteral("CdCredencial"),
          QStringLiteral("CdFaixaEtaria")}},
        {QStringLiteral("Ceps"), {QStringLiteral("CdBairro"), QStringLiteral("CdCidade")}},
        {QStringLiteral("SituEclesia2"), {QStringLiteral("CdEclesia")}},
        {QStringLiteral("FuncEcles2"), {QStringLiteral("CdFuncao")}},
        {QStringLiteral("Patrimonio"), {QStringLiteral("CdFunEcles")}},
        {QStringLiteral("Visita"),
         {QStringLiteral("CdBairro"), QStringLiteral("CdCidade"), QStringLiteral("CdSituacao")}},
        {QStringLiteral("Contatos"),
         {QStringLiteral("CdBairro"), QStringLiteral("CdCidade"), QStringLiteral("CdAtividade")}},
        {QStringLiteral("Igrejas"), {QStringLiteral("CdBairro"), QStringLiteral("CdCidade")}},
        {QStringLiteral("AtasVoto"), {QStringLiteral("CdAta")}},
        // Cells and Bible-school classes.
        {QStringLiteral("CelulaLider"), {QStringLiteral("CdBairro"), QStringLiteral("CdCidade")}},
        {QStringLiteral("CelulaMembros"), {QStringLiteral("CdCelula")}},
        {QStringLiteral("CelulaAmigos"), {QStringLiteral("CdCelula"), QStringLiteral("CdBairro")}},
        {QStringLiteral("CelulaPresMem"), {QStringLiteral("CdCelula")}},
        {QStringLiteral("CelulaPresAmig"), {QStringLiteral("CdCelula")}},
        {QStringLiteral("EscolaMembros"), {QStringLiteral("CdEscola")}},
        {QStringLiteral("EscolaAmigos"), {QStringLiteral("CdEscola"), QStringLiteral("CdBairro")}},
        {QStringLiteral("EscolaPresMem"), {QStringLiteral("CdEscola")}},
        {QStringLiteral("EscolaPresAmig"), {QStringLiteral("CdEscola")}},
    };
}

}  // namespace

void apply(Database& db) {
    widenCodes(db, wideCodes());
    // The member queries list current members (or the archive) by name, by
    // name within a neighbourhood or a sex, or by a date: their orders come
    // from an index instead of a sort of every row.
    const QList<QPair<QString, QString>> queryOrders = {
        {QStringLiteral("Membros_AtivoNomeSimples"), QStringLiteral("Ativo, Nome")},
        {QStringLiteral("Membros_AtivoBairro"), QStringLiteral("Ativo, CdBairro, Nome")},
        {QStringLiteral("Membros_AtivoSexo"), QStringLiteral("Ativo, CdSexo, Nome")},
        {QStringLiteral("Membros_AtivoAdmissao"), QStringLiteral("Ativo, DataAdmissao")},
        {QStringLiteral("Membros_AtivoNascimento"), QStringLiteral("Ativo, DataNascimento")},
        {QStringLiteral("Membros_AtivoAniversario"), QStringLiteral("Ativo, DiaAniv")},
    };
    for (const auto& [name, columns] : queryOrders)
        db.exec(QStringLiteral("CREATE INDEX %1 ON Membros (%2)").arg(name, columns));
    // The folded name PostgreSQL keeps since step 3, with the index of the
    // register's name order, so that its first rows come from the index.
    if (db.engine() == Engine::SQLite) {
        db.exec(
            QStringLiteral("ALTER TABLE Membros ADD COLUMN NomeFold VARCHAR(70) GENERATED "
                           "ALWAYS AS (zv_fold(Nome)) VIRTUAL"));
        // The register lists current members (or the dead archive) in that
        // order: the index holds the whole list, its count and its rows' places.
        db.exec(QStringLiteral(
            "CREATE INDEX Membros_NomeOrdem ON Membros (Ativo, NomeFold, Nome, Registro)"));
    } else {
        db.exec(QStringLiteral(
            "CREATE INDEX Membros_AtivoNome ON Membros (Ativo, NomeFold, Nome, Registro)"));
    }
}

void extendSchema(Schema& schema) {
    widenCodes(schema, wideCodes());
}

}  // namespace step15
