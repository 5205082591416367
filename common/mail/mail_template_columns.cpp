#include "mail/mail_template_columns.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/table_def.h"
#include "mail/mail_template.h"

namespace {

QList<ColumnDef> columns(const QList<MailTemplateColumns::Default>& defaults) {
    QList<ColumnDef> out;
    for (const MailTemplateColumns::Default& d : defaults) {
        out << ColumnDef{MailKinds::subjectColumn(d.kind), ColType::Text,
                         MailTemplate::kSubjectLength, false};
        out << ColumnDef{MailKinds::bodyColumn(d.kind), ColType::Memo, 0, false};
    }
    return out;
}

}  // namespace

namespace MailTemplateColumns {

void add(Database& db, const QString& settingsTable, const QList<Default>& defaults) {
    for (const ColumnDef& c : columns(defaults))
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                    .arg(settingsTable, c.name, db.dialect().columnType(c)));
    for (const Default& d : defaults)
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?")
                    .arg(settingsTable, MailKinds::subjectColumn(d.kind),
                         MailKinds::bodyColumn(d.kind)),
                {d.subject, d.body});
}

void extendSchema(Schema& schema, const QString& settingsTable, const QList<Default>& defaults) {
    const TableDef* settings = schema.table(settingsTable);
    if (!settings || settings->column(MailKinds::subjectColumn(defaults.value(0).kind)))
        return;
    TableDef changed = *settings;
    changed.columns << columns(defaults);
    schema.add(changed);
}

}  // namespace MailTemplateColumns
