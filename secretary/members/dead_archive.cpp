/*
 * Checks a removal on the row being edited and clears its flags, with Ativo as the flag that
 * isArchived later reads back.
 */
#include "members/dead_archive.h"

#include "members/member_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"

namespace deadarchive {

bool applyRemoval(Dataset& member) {
    if (member.asInt(QStringLiteral("CdSituEcl1")) != memberrules::kRemovedMember)
        return false;
    if (member.isNull(QStringLiteral("DataExclusao")))
        throw RuleError(QStringLiteral("Qual a data da Remoção?"), QStringLiteral("DataExclusao"));
    if (member.asInt(QStringLiteral("CdRem")) == 0)
        throw RuleError(QStringLiteral("Qual o motivo da Remoção?"), QStringLiteral("CdRem"));
    // Set after both checks, so a refused removal leaves the flags as they were. Posting the row
    // is up to the caller.
    member.setValue(QStringLiteral("PrintCredencial"), false);
    member.setValue(QStringLiteral("Ativo"), false);
    return true;
}

bool isArchived(const Dataset& member) {
    return !member.asBool(QStringLiteral("Ativo"));
}

}  // namespace deadarchive
