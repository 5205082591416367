/*
 * Turns the choices of the member screens into SqlCondition values and the report lines that
 * describe them. The phone filter is built from presence() on the two phone columns, and its
 * captions, conditions and report lines are tied together only by their index.
 */
#include "queries/member_conditions.h"

namespace memberquery {

namespace {

const QString kFone = QStringLiteral("Fone");
const QString kCelular = QStringLiteral("Celular");

struct PhoneChoice {
    const char* caption;
    const char* line;
};

// The position is the choice's index: phoneChoice() has a case for each filter in this order, and
// kCompletePhoneList must stay the index of the last entry. Insert or move a row only together
// with those two.
const PhoneChoice kPhoneChoices[] = {
    {"Com Telefone", "Registros com Telefone  -  "},
    {"Com Celular", "Registros com Celular  -  "},
    {"Com Telefone ou Celular", "Registros com Telefone ou Celular  -  "},
    {"Com Telefone e Celular", "Registros com Telefone e Celular  -  "},
    {"Sem Telefone", "Registros sem Telefone  -  "},
    {"Sem Celular", "Registros sem Celular  -  "},
    {"Sem Telefone ou Celular", "Registros sem Telefone ou Celular  -  "},
    {"Lista Completa", "Registros Cadastrados  -  "},
};

}  // namespace

// Ativo is tested along with the code: code 2 gives Ativo true and CdSituEcl1 = 2, while code 4
// gives Ativo false and CdSituEcl1 = 4.
SqlCondition situation(const QVariant& code) {
    if (code.isNull())
        return SqlCondition::equals(QStringLiteral("Ativo"), true);
    const bool removed = code.toInt() == kRemovedSituation;
    return SqlCondition::equals(QStringLiteral("Ativo"), !removed)
        .andAlso(SqlCondition::equals(QStringLiteral("CdSituEcl1"), code.toInt()));
}

SqlCondition situationAnyState(const QVariant& code) {
    if (code.isNull())
        return SqlCondition::equals(QStringLiteral("Ativo"), true);
    return SqlCondition::equals(QStringLiteral("CdSituEcl1"), code.toInt());
}

QString situationLine(bool all, const QString& name) {
    return all ? QStringLiteral("Todos Membros") : QStringLiteral("Situação Eclesiástica: ") + name;
}

// Any code other than 1 or 2 counts as any sex, not just 0. The comparison also leaves out members
// whose CdSexo is null.
SqlCondition sex(int code) {
    if (code == 1 || code == 2)
        return SqlCondition::equals(QStringLiteral("CdSexo"), code);
    return SqlCondition(QStringLiteral("CdSexo > ?"), {0});
}

SqlCondition presence(const QString& column, Presence presence) {
    switch (presence) {
        case Presence::Filled:
            return SqlCondition::isNotBlank(column);
        case Presence::Blank:
            return SqlCondition::isBlank(column);
        case Presence::Any:
            break;
    }
    // Any ends here with an empty condition, the same value phoneChoice() returns for the complete
    // list.
    return {};
}

QStringList phoneChoices() {
    QStringList out;
    for (const PhoneChoice& c : kPhoneChoices)
        out << QString::fromUtf8(c.caption);
    return out;
}

SqlCondition phoneChoice(int index) {
    using P = Presence;
    switch (index) {
        case 0:
            return presence(kFone, P::Filled);
        case 1:
            return presence(kCelular, P::Filled);
        case 2:
            return presence(kFone, P::Filled).orElse(presence(kCelular, P::Filled));
        case 3:
            return presence(kFone, P::Filled).andAlso(presence(kCelular, P::Filled));
        case 4:
            return presence(kFone, P::Blank);
        case 5:
            return presence(kCelular, P::Blank);
        // "Sem Telefone ou Celular" means having neither, so both columns must be blank: the
        // opposite of choice 2, not "one of them is missing".
        case 6:
            return presence(kFone, P::Blank).andAlso(presence(kCelular, P::Blank));
        default:
            return {};
    }
}

// An index outside the table, such as -1 for no selection, gets the complete list's line, matching
// the default case of phoneChoice().
QString phoneChoiceLine(int index) {
    if (index < 0 || index >= int(std::size(kPhoneChoices)))
        index = kCompletePhoneList;
    return QString::fromUtf8(kPhoneChoices[index].line);
}

}  // namespace memberquery
