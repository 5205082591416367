/*
 * Copies the church's name, address, contacts and logo path from the settings dataset's current
 * row into a value that no longer depends on the dataset.
 */
#include "database/treasury_church.h"

#include "data/dataset.h"

ChurchIdentity treasuryChurch(const Dataset& zelvara) {
    ChurchIdentity church;
    // Without a row the result stays as constructed, so callers need not check first.
    if (!zelvara.isOpen() || zelvara.isEmpty())
        return church;
    church.logoPath = zelvara.text(QStringLiteral("Logotipo"));
    church.igreja = zelvara.text(QStringLiteral("Igreja"));
    church.endereco = zelvara.text(QStringLiteral("Endereco"));
    church.bairro = zelvara.text(QStringLiteral("Bairro"));
    church.cidade = zelvara.text(QStringLiteral("Cidade"));
    church.uf = zelvara.text(QStringLiteral("UF"));
    church.fone = zelvara.text(QStringLiteral("Fone"));
    church.cnpj = zelvara.text(QStringLiteral("CNPJ"));
    church.cep = zelvara.text(QStringLiteral("Cep"));
    church.site = zelvara.text(QStringLiteral("Site"));
    church.mail = zelvara.text(QStringLiteral("Mail"));
    return church;
}
