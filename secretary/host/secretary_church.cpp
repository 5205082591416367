#include "host/secretary_church.h"

#include "data/dataset.h"

ChurchIdentity secretaryChurch(const Dataset& orvel) {
    ChurchIdentity church;
    if (!orvel.isOpen() || orvel.isEmpty())
        return church;
    const std::pair<QString ChurchIdentity::*, QString> columns[] = {
        {&ChurchIdentity::logoPath, QStringLiteral("LogoLink")},
        {&ChurchIdentity::igreja, QStringLiteral("Igreja")},
        {&ChurchIdentity::endereco, QStringLiteral("Endereco")},
        {&ChurchIdentity::bairro, QStringLiteral("Bairro")},
        {&ChurchIdentity::cidade, QStringLiteral("Cidade")},
        {&ChurchIdentity::uf, QStringLiteral("Uf")},
        {&ChurchIdentity::fone, QStringLiteral("IgrFone")},
        {&ChurchIdentity::cnpj, QStringLiteral("CNPJ")},
        {&ChurchIdentity::cep, QStringLiteral("Cep")},
        {&ChurchIdentity::site, QStringLiteral("IgrSite")},
        {&ChurchIdentity::mail, QStringLiteral("IgrMail")},
    };
    for (const auto& [field, column] : columns)
        church.*field = orvel.text(column);
    return church;
}
