/*
 * Copies a chosen street's address into a member being edited, and supplies the address of the
 * postal service's search page.
 */
#include "members/postal_code_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"

void transferAddress(const Dataset& postalCodes, Dataset& member) {
    if (postalCodes.isEmpty() || postalCodes.recNo() < 0)
        throw RuleError(QStringLiteral("Nenhum logradouro selecionado."));
    // Both checks stand before the first setValue, so a refusal leaves the member untouched.
    if (!member.isEditing())
        throw RuleError(QStringLiteral("O membro não está em edição."));
    // The member keeps the neighbourhood and city as codes, not names.
    member.setValue(QStringLiteral("Endereco"), postalCodes.value(QStringLiteral("Nome")));
    member.setValue(QStringLiteral("CdBairro"), postalCodes.value(QStringLiteral("CdBairro")));
    member.setValue(QStringLiteral("CdCidade"), postalCodes.value(QStringLiteral("CdCidade")));
    member.setValue(QStringLiteral("Cep"), postalCodes.value(QStringLiteral("Cep")));
}

QString postalServiceSearchUrl() {
    return QStringLiteral("https://buscacepinter.correios.com.br/app/endereco/index.php");
}
