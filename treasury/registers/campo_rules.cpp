/*
 * Turns a taken Campo name into an exception: nameTaken does the lookup, and a hit leaves as a
 * RuleError tied to Nome instead of as a return value.
 */
#include "registers/campo_rules.h"

#include "data/db_error.h"
#include "register/register_rules.h"

QString campoNameMissingMessage() {
    return QStringLiteral("Preencha o Campo Nome!");
}

QString campoNameTakenMessage() {
    return QStringLiteral("Já Existe um Campo com este Nome!");
}

void checkCampoName(Database& db, const QString& name, const QVariant& ownCod) {
    if (nameTaken(db, QStringLiteral("Campo"), QStringLiteral("Nome"), name, ownCod,
                  NameMatch::IgnoreCase))
        throw RuleError(campoNameTakenMessage(), QStringLiteral("Nome"));
}
