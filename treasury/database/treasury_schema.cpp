#include "treasury_schema.h"

#include "data/phone_columns.h"
#include "step1_tables.h"
#include "step2_bank.h"
#include "step3_payables.h"
#include "step4_cashbook.h"
#include "step5_reports.h"
#include "step6_payroll.h"
#include "step7_exact_money.h"
#include "step9_login_guard.h"
#include "step11_history.h"
#include "step12_mail.h"
#include "step13_wide_codes.h"
#include "step14_donor_fold.h"

namespace {

Schema buildSchema() {
    Schema schema;
    for (const TableDef& t : step1::allTables())
        schema.add(t);
    // A later step that changes a table applies the same change here, after
    // the tables of step 1.
    step2::extendSchema(schema);
    step3::extendSchema(schema);
    step4::extendSchema(schema);
    step5::extendSchema(schema);
    step6::extendSchema(schema);
    // Step 8: the phone columns hold "(48) 99999-1111".
    PhoneColumns::widenIn(schema);
    step9::extendSchema(schema);
    step11::extendSchema(schema);
    step12::extendSchema(schema);
    step13::extendSchema(schema);
    return schema;
}

}  // namespace

const Schema& treasurySchema() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static const Schema schema = buildSchema();
    return schema;
}

QList<Migration> treasuryMigrations() {
    return {
        {1, QStringLiteral("Tabelas da tesouraria e dados iniciais"), &step1::apply},
        {2, QStringLiteral("Contas bancárias"), &step2::apply},
        {3, QStringLiteral("Pagamentos e recibos"), &step3::apply},
        {4, QStringLiteral("Pendências e primícias"), &step4::apply},
        {5, QStringLiteral("Resumos e listagens"), &step5::apply},
        {6, QStringLiteral("Chave das linhas do holerite e número único do patrimônio"),
         &step6::apply},
        {7, QStringLiteral("Valores exatos nas colunas de moeda"), &step7::apply},
        {8, QStringLiteral("Telefones com DDD e nove dígitos"), &PhoneColumns::widen},
        {9, QStringLiteral("Tentativas de acesso por usuário"), &step9::apply},
        {11, QStringLiteral("Histórico de alterações"), &step11::apply},
        {12, QStringLiteral("Modelos das mensagens de e-mail"), &step12::apply},
        {13, QStringLiteral("Códigos de 32 bits"), &step13::apply},
        {14, QStringLiteral("Nomes dos doadores para a ordem alfabética"), &step14::apply},
    };
}
