#pragma once

#include "mail/mail_template_columns.h"

class Database;
class Schema;

// Schema step 14: the subject and text of the message that sends letters
// by e-mail, in the settings row (`Orvel`).
namespace step14 {

QList<MailTemplateColumns::Default> templates();
void apply(Database& db);
void extendSchema(Schema& schema);

}  // namespace step14
