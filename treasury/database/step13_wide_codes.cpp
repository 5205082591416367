#include "step13_wide_codes.h"

#include "data/wide_codes.h"

namespace step13 {

namespace {

QList<WideCodes> wideCodes() {
    const QString bairro = QStringLiteral("CdBairro");
    const QString cidade = QStringLiteral("CdCidade");
    const QString congreg = QStringLiteral("CdCongreg");
    const QString depart = QStringLiteral("CdDepart");
    const QString desp1 = QStringLiteral("CdDesp1");
    const QString desp2 = QStringLiteral("CdDesp2");
    const QString mes = QStringLiteral("CdMes");
    const QString conta = QStringLiteral("CdAdmConta");
    return {
        // Donor codes.
        {QStringLiteral("Zelvara"),
         {QStringLiteral("CdPastor"), QStringLiteral("CdSecretario"),
          QStringLiteral("CdTesoureiro")}},
        {QStringLiteral("Creditos"),
         {QStringLiteral("CdDoador"), QStringLiteral("CdOferta"), depart, congreg,
          QStringLiteral("CdMinisterio"), QStringLiteral("CdForPagto")}},
        {QStringLiteral("ChqReceb"), {QStringLiteral("CdDoador"), QStringLiteral("CdBanco")}},
        // The other registers.
        {QStringLiteral("Doador"),
         {congreg, QStringLiteral("CdMinisterio"), bairro, cidade, QStringLiteral("CdSexo")}},
        {QStringLiteral("Debitos"), {depart, desp1, desp2, congreg, QStringLiteral("CdForPagto")}},
        {QStringLiteral("Desp2"), {desp1}},
        {QStringLiteral("Pend"), {congreg, depart, desp1, desp2}},
        {QStringLiteral("Pgto"),
         {desp1, desp2, QStringLiteral("CdDepartamento"), QStringLiteral("CdForPgto"), congreg}},
        {QStringLiteral("ReciboPgto"), {congreg, depart, desp1, desp2}},
        {QStringLiteral("Fornec"), {bairro, cidade, QStringLiteral("CdAtividade")}},
        {QStringLiteral("Patrim"), {depart}},
        {QStringLiteral("Periodo"), {mes}},
        {QStringLiteral("CaixaFech"), {mes}},
        {QStringLiteral("DepartSaldo"), {mes, depart}},
        {QStringLiteral("DepartTrans"),
         {mes, QStringLiteral("CdDepDebi"), QStringLiteral("CdDepCred")}},
        {QStringLiteral("TmpResuDesp"), {desp1}},
        {QStringLiteral("TmpDebCred"), {congreg}},
        // Banks.
        {QStringLiteral("BanAgen"), {QStringLiteral("CdBanco")}},
        {QStringLiteral("BanMov"), {conta, QStringLiteral("CdHistorico")}},
        {QStringLiteral("BanFech"), {conta, mes}},
        {QStringLiteral("ChqEmit"), {QStringLiteral("CdAgencia")}},
        {QStringLiteral("BanExtratoCsv"), {conta}},
    };
}

}  // namespace

void apply(Database& db) {
    widenCodes(db, wideCodes());
}

void extendSchema(Schema& schema) {
    widenCodes(schema, wideCodes());
}

}  // namespace step13
