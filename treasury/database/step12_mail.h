#pragma once

#include "mail/mail_template_columns.h"

class Database;
class Schema;

// Schema step 12: the subject and text of the messages that send receipts
// and the annual statement by e-mail, in the settings row (`Zelvara`).
namespace step12 {

QList<MailTemplateColumns::Default> templates();
void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step12
