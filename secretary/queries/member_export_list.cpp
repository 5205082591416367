#include "queries/member_export_list.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"

namespace {

// The names behind the member's codes, under the names the data module
// gives them on the member table; the family leader is a member himself.
const QString kSelect = QStringLiteral(
    "Select M.*, Sx.Nome As Se_xo, EC.Nome As Estado_Civil, B.Nome As Bair_ro, "
    "C.Nome As Cida_de, C.UF As UF_Cid, CN.Nome As Cid_Nasc, CN.UF As UF_Nasc, "
    "Na.Nome As Nacio_nalidade, P.Nome As Poris_sao, NE.Nome As Nivel_Escolar, "
    "S1.Nome As Situ_Ecles1, S2.Nome As Situ_Ecles2, Ad.Nome As Mot_Admissao, "
    "Rm.Nome As Mot_Remocao, Sg.Nome As San_gue, Cr.Nome As Creden_cial, "
    "F1.Nome As Func_Ecles1, F2.Nome As Func_Ecles2, L.Nome As Lider_Nome");
// Left joins keep a member whose code is empty or unknown: without a CdProfissao the member is
// still listed, with Poris_sao null. Cidade is joined twice, for the home city and the birthplace,
// and Membros a second time as L, for the family leader found through CdFamilia. The aliases here
// must match those in kSelect. The list has one row per member only as long as each joined key is
// unique in its table.
const QString kFrom = QStringLiteral(
    "From Membros M "
    "Left Join Sexo Sx On Sx.Cod = M.CdSexo "
    "Left Join EstadoCivil EC On EC.Cod = M.CdEstadoCivil "
    "Left Join Bairro B On B.Cod = M.CdBairro "
    "Left Join Cidade C On C.Cod = M.CdCidade "
    "Left Join Cidade CN On CN.Cod = M.CdCidadeNasc "
    "Left Join Nacionalidade Na On Na.Cod = M.CdNacionalidade "
    "Left Join Profissao P On P.Cod = M.CdProfissao "
    "Left Join NivelEscolar NE On NE.Cod = M.CdNivelEscolar "
    "Left Join SituEclesia1 S1 On S1.Cod = M.CdSituEcl1 "
    "Left Join SituEclesia2 S2 On S2.Cod = M.CdSituEcl2 "
    "Left Join Admissao Ad On Ad.Cod = M.CdAdm "
    "Left Join Remocao Rm On Rm.Cod = M.CdRem "
    "Left Join Sangue Sg On Sg.Cod = M.CdSangue "
    "Left Join Credencial Cr On Cr.Cod = M.CdCredencial "
    "Left Join FuncEcles1 F1 On F1.Cod = M.CdFuncEcl1 "
    "Left Join FuncEcles2 F2 On F2.Cod = M.CdFuncEcl2 "
    "Left Join Membros L On L.Registro = M.CdFamilia");

// Zero-based positions in the lines the constructor sets: 0 is the select, 1 the joins, 2 the
// Where and 3 the order. Adding a line before these means changing both constants.
constexpr int kWhereLine = 2;
constexpr int kOrderLine = 3;

}  // namespace

MemberExportList::MemberExportList(Database& db, QObject* parent)
    : QObject(parent), list_(new Dataset(db, this)) {
    list_->sql().setLines({kSelect, kFrom, QStringLiteral("Where M.Ativo = ?"),
                           QStringLiteral("Order by M.Registro")});
    list_->setParams({true});
    // The grid's first screenful at once; the rest as it scrolls or is exported.
    list_->setReadOnDemand(true);
    // Typed by the member table's columns: dates as dates, yes/no as such.
    list_->setUpdateTable(QStringLiteral("Membros"), QStringLiteral("Registro"));
}

// Leaves the Order line alone, so a list sorted by name stays sorted by name when the filter
// changes.
void MemberExportList::showAll() {
    list_->sql().setLine(kWhereLine, QStringLiteral("Where M.Ativo = ?"));
    list_->setParams({true});
    reopen();
}

// Replaces the Ativo test instead of adding to it, so the code alone decides who is listed. The
// code is bound as given, and one that no member has gives an empty list.
void MemberExportList::showSituation(int situationCode) {
    list_->sql().setLine(kWhereLine, QStringLiteral("Where M.CdSituEcl1 = ?"));
    list_->setParams({situationCode});
    reopen();
}

// Keeps the current filter, since only the Order line changes. It reopens the list even when the
// order is the one already in use.
void MemberExportList::setOrder(Order order) {
    order_ = order;
    // Names are compared first in the form Dialect::fold() gives them. Names equal in that form
    // are then sorted as written, and members with identical names by registration number, so the
    // order is the same each time.
    list_->sql().setLine(kOrderLine, order == Order::Nome
                                         ? QStringLiteral("Order by %1, M.Nome, M.Registro")
                                               .arg(Dialect::fold(QStringLiteral("M.Nome")))
                                         : QStringLiteral("Order by M.Registro"));
    reopen();
}

// The new text and values take effect only when the query runs again, so every change to them has
// to end here.
void MemberExportList::reopen() {
    list_->close();
    list_->open();
}

QString MemberExportList::listName() {
    return QStringLiteral("Lista de Membros");
}

// The second value of each entry must be a field of the query, either a member column brought by
// M.* or an alias from kSelect. listSheetTable() throws a RuleError for one it cannot find, so
// renaming an alias means changing it here too. Congregacao, for example, has no alias and comes
// from the member table itself.
QList<ListExportColumn> MemberExportList::exportColumns() {
    using K = SheetColumn::Kind;
    // Captions carry accents and are decoded as UTF-8; field names are plain ASCII, for which
    // Latin-1 is enough.
    const auto col = [](const char* caption, const char* field, K kind) {
        return ListExportColumn{QString::fromUtf8(caption), QString::fromLatin1(field), kind};
    };
    // The order here is the column order of the sheet. The kind decides how a value is written:
    // codes go as numbers, while Cep, CPF and the phones are Text, so they keep their leading
    // zeros and punctuation as displayed. Flags such as Ativo and TemFilho use Auto, which passes
    // on the dataset's own value.
    return {
        // Who the member is.
        col("Registro", "Registro", K::Number),
        col("Nome", "Nome", K::Text),
        col("Nosso nº", "Codigo", K::Text),
        col("Nº Numérico", "NossoNr", K::Number),
        col("Cód. Sexo", "CdSexo", K::Number),
        col("Sexo", "Se_xo", K::Text),
        col("Data Nasc.", "DataNascimento", K::Date),
        col("Dia Aniv.", "DiaAniv", K::Text),
        col("Cód. Naturalidade", "CdCidadeNasc", K::Number),
        col("Natural de", "Cid_Nasc", K::Text),
        col("UF Nasc.", "UF_Nasc", K::Text),
        col("Cód. Nacionalidade", "CdNacionalidade", K::Number),
        col("Nacionalidade", "Nacio_nalidade", K::Text),
        col("Cód. Estado Civil", "CdEstadoCivil", K::Number),
        col("Estado Civil", "Estado_Civil", K::Text),
        col("Data Casamento", "DataCasamento", K::Date),
        col("Dia Casamento", "DiaCasamento", K::Text),
        col("Cônjuge", "Conjuge", K::Text),
        col("Pai", "Pai", K::Text),
        col("Mãe", "Mae", K::Text),
        // Where to find the member.
        col("Endereço", "Endereco", K::Text),
        col("Cód. Bairro", "CdBairro", K::Number),
        col("Bairro", "Bair_ro", K::Text),
        col("Cód. Cidade", "CdCidade", K::Number),
        col("Cidade", "Cida_de", K::Text),
        col("UF", "UF_Cid", K::Text),
        col("CEP", "Cep", K::Text),
        col("Fone", "Fone", K::Text),
        col("Celular", "Celular", K::Text),
        col("Fone Comercial", "FoneComercial", K::Text),
        col("E-mail", "Email", K::Text),
        // Work, schooling and documents.
        col("Cód. Profissão", "CdProfissao", K::Number),
        col("Profissão", "Poris_sao", K::Text),
        col("Local Trabalho", "LocalTrab", K::Text),
        col("Cód. Nível Escolar", "CdNivelEscolar", K::Number),
        col("Nível Escolar", "Nivel_Escolar", K::Text),
        col("CPF", "CPF", K::Text),
        col("Identidade", "Identidade", K::Text),
        col("Título de Eleitor", "TituloEleitor", K::Text),
        col("Cód. Tipo Sanguíneo", "CdSangue", K::Number),
        col("Tipo Sanguíneo", "San_gue", K::Text),
        // The member in the church.
        col("Cód. Situação", "CdSituEcl1", K::Number),
        col("Situação", "Situ_Ecles1", K::Text),
        col("Cód. Situação Secundária", "CdSituEcl2", K::Number),
        col("Situação Secundária", "Situ_Ecles2", K::Text),
        col("Cód. Função Eclesiástica", "CdFuncEcl1", K::Number),
        col("Função Eclesiástica", "Func_Ecles1", K::Text),
        col("Cód. Sub Função", "CdFuncEcl2", K::Number),
        col("Sub Função", "Func_Ecles2", K::Text),
        col("Data Conversão", "DataBatEsp", K::Date),
        col("Data Batismo", "DataBatismo", K::Date),
        col("Pr. Oficiante", "PrOficiante", K::Text),
        col("Data Admissão", "DataAdmissao", K::Date),
        col("Cód. Admissão", "CdAdm", K::Number),
        col("Admitido por", "Mot_Admissao", K::Text),
        col("Obs. Admissão", "ObsAdm", K::Text),
        col("Data Remoção", "DataExclusao", K::Date),
        col("Cód. Remoção", "CdRem", K::Number),
        col("Motivo Remoção", "Mot_Remocao", K::Text),
        col("Obs. Remoção", "ObsRem", K::Text),
        col("Cód. Credencial", "CdCredencial", K::Number),
        col("Credencial", "Creden_cial", K::Text),
        col("Imprimir Credencial", "PrintCredencial", K::Auto),
        col("Cód. Congregação", "CdCongreg", K::Number),
        col("Congregação", "Congregacao", K::Text),
        col("Cód. Religião Anterior", "CdReligiaoAnterior", K::Text),
        // The family.
        col("Líder de Família", "LiderFamilia", K::Auto),
        col("Cód. Família", "CdFamilia", K::Number),
        col("Líder da Família", "Lider_Nome", K::Text),
        col("Cód. Parentesco", "CdParentesco", K::Number),
        col("Tem Filhos", "TemFilho", K::Auto),
        col("Tem Netos", "TemNeto", K::Auto),
        // The rest of the record.
        col("Cód. Célula", "CdCelula", K::Number),
        col("Cód. Classe", "CdClasse", K::Number),
        col("Cód. Faixa Etária", "CdFaixaEtaria", K::Number),
        col("Ofertante", "Ofertante", K::Auto),
        col("Aceita Termos", "AceitaTermos", K::Auto),
        col("Ativo", "Ativo", K::Auto),
        col("Anotações", "Anotacoes", K::Text),
        col("Histórico", "Historico", K::Text),
        col("Foto", "Foto", K::Text),
        col("Última Alteração", "Alteracao", K::Date),
    };
}
