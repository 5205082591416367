/*
 * Keeps the register's checks and message texts apart from the screens: one step derives the
 * birthday key before a save, another stops a removal by throwing, and the rest return wording.
 */
#include "visitors/visitor_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "query/day_month_key.h"

namespace visitorrules {

void beforeSave(Dataset& visitor) {
    const QDate birth = visitor.value(QStringLiteral("DataNasc")).toDate();
    const QString key = DayMonthKey::fromDate(birth);
    // A birth on 7 March gives "03/07"; an empty key is stored as a null value and not as an empty
    // text.
    visitor.setValue(QStringLiteral("DiaAniv"), key.isEmpty() ? QVariant() : QVariant(key));
}

QString removeRefusal() {
    return QStringLiteral(
        "Existe atividades cadastradas para este visitante, não pode ser removido");
}

void checkRemove(Database& db, const QVariant& visitorCod) {
    const int count =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM VisitaAtiv WHERE CdVisita = ?"),
                  {visitorCod})
            .toInt();
    if (count > 0)
        throw RuleError(removeRefusal());
}

QString noEmailMessage() {
    return QStringLiteral("E-mail não cadastrado!");
}

QString noAddressesMessage() {
    return QStringLiteral("Não há registros para gerar e-mail?");
}

QString noSubjectMessage() {
    return QStringLiteral("Qual o assunto da mensage?");
}

}  // namespace visitorrules
