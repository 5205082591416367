#include "database/membership_schema.h"

#include "data/phone_columns.h"
#include "schema_columns.h"
#include "step11_counselling.h"
#include "step12_name_fold.h"
#include "step13_history.h"
#include "step1_tables.h"
#include "step3_name_search.h"
#include "step4_documents.h"
#include "step5_groups.h"
#include "step6_patrimony.h"
#include "step7_visitors.h"
#include "step9_group_keys.h"
#include "step14_mail.h"
#include "step15_wide_codes.h"

#include "data/migrations.h"

namespace {

// Step 2: the member's social networks and blogs, kept by the member
// register.
TableDef socialNetworkTable() {
    using namespace seccol;
    return table("RedeSocial",
                 {autoNumber("Cod"), integer("CdMembro"), text("Nome", 30), text("Link", 150)},
                 {index({"CdMembro"})});
}

// Shares its definition with buildSchema(), so a column edited in socialNetworkTable() also
// changes what step 2 creates.
void applyStep2(Database& db) {
    createTable(db, socialNetworkTable());
}

Schema buildSchema() {
    Schema schema;
    for (const TableDef& t : step1::allTables())
        schema.add(t);
    // A later step that adds or changes a table applies the same change
    // here, after the tables of step 1.
    schema.add(socialNetworkTable());
    step4::extendSchema(schema);
    step6::extendSchema(schema);
    step7::extendSchema(schema);
    // Step 10: the phone columns hold "(48) 99999-1111".
    PhoneColumns::widenIn(schema);
    step11::extendSchema(schema);
    step13::extendSchema(schema);
    step14::extendSchema(schema);
    step15::extendSchema(schema);
    return schema;
}

}  // namespace

const Schema& membershipSchema() {
    // Built on the first call and kept until the program ends, so callers may hold the reference;
    // C++ runs this initialisation once even when threads race to it.
    static const Schema schema = buildSchema();
    return schema;
}

QList<Migration> membershipMigrations() {
    return {
        {1, QStringLiteral("Tabelas da secretaria e dados iniciais"), &step1::apply},
        {2, QStringLiteral("Redes sociais dos membros"), &applyStep2},
        {3, QStringLiteral("Nome dos membros sem acentos, para a busca"), &step3::apply},
        {4, QStringLiteral("Cartas, eventos, datas comemorativas e número único das atas"),
         &step4::apply},
        {5, QStringLiteral("Índices das chamadas de células e classes"), &step5::apply},
        {6, QStringLiteral("Patrimônio"), &step6::apply},
        {7, QStringLiteral("Visitantes, aconselhamento e presença nos cultos"), &step7::apply},
        {9, QStringLiteral("Uma reunião por grupo e horário, uma chamada por pessoa e reunião"),
         &step9::apply},
        {10, QStringLiteral("Telefones com DDD e nove dígitos"), &PhoneColumns::widen},
        {11, QStringLiteral("Aconselhamento selado, da conta do pastor"), &step11::apply},
        {12, QStringLiteral("Nome dos membros sem acentos, dobrado de novo"), &step12::apply},
        {13, QStringLiteral("Histórico de alterações"), &step13::apply},
        {14, QStringLiteral("Modelos das mensagens de e-mail"), &step14::apply},
        {15, QStringLiteral("Códigos de 32 bits e nome dos membros sem acentos no SQLite"),
         &step15::apply},
    };
}
