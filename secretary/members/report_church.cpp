/*
 * Copies the settings row into the plain values the reports print, so that they need no dataset of
 * their own.
 */
#include "members/report_church.h"

#include "data/dataset.h"

ChurchIdentity reportChurch(const Dataset& orvel) {
    ChurchIdentity church;
    // With the dataset closed or without a row, the report gets a default ChurchIdentity and no
    // field is read.
    if (!orvel.isOpen() || orvel.isEmpty())
        return church;
    church.logoPath = orvel.text(QStringLiteral("LogoLink"));
    church.igreja = orvel.text(QStringLiteral("Igreja"));
    church.endereco = orvel.text(QStringLiteral("Endereco"));
    church.bairro = orvel.text(QStringLiteral("Bairro"));
    church.cidade = orvel.text(QStringLiteral("Cidade"));
    church.uf = orvel.text(QStringLiteral("Uf"));
    church.fone = orvel.text(QStringLiteral("IgrFone"));
    church.cnpj = orvel.text(QStringLiteral("CNPJ"));
    church.cep = orvel.text(QStringLiteral("Cep"));
    church.site = orvel.text(QStringLiteral("IgrSite"));
    church.mail = orvel.text(QStringLiteral("IgrMail"));
    return church;
}

SheetPastors sheetPastors(const Dataset& orvel) {
    if (!orvel.isOpen() || orvel.isEmpty())
        return {};
    // The function goes on a second line below the name. Without a function the name stands alone,
    // with no trailing line break; without a name the function still prints, under an empty line.
    const auto lines = [&orvel](const char* name, const char* function) {
        const QString who = orvel.text(QString::fromLatin1(name));
        const QString what = orvel.text(QString::fromLatin1(function));
        return what.isEmpty() ? who : who + QLatin1Char('\n') + what;
    };
    return {lines("Pastor", "FunPst"), lines("Pastor2", "FunPst2")};
}
