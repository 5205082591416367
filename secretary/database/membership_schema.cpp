#include "database/membership_schema.h"

#include "step1_tables.h"

namespace {

Schema buildSchema() {
    Schema schema;
    for (const TableDef& t : step1::allTables())
        schema.add(t);
    // A later step that adds or changes a table applies the same change
    // here, after the tables of step 1.
    return schema;
}

}  // namespace

const Schema& membershipSchema() {
    static const Schema schema = buildSchema();
    return schema;
}

QList<Migration> membershipMigrations() {
    return {
        {1, QStringLiteral("Tabelas da secretaria e dados iniciais"), &step1::apply},
    };
}
