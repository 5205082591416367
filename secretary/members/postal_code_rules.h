#pragma once

#include <QString>

class Dataset;

// The postal-code register as a street finder: the street chosen there is
// copied into the member being typed in the member register. Nothing is
// saved here; the member register's own "Salvar" does that.
//
// Copies the current street's name (as the member's `Endereco`), its
// neighbourhood, city and code. Refuses (RuleError) when there is no street
// to copy or the member is not being added or changed.
void transferAddress(const Dataset& postalCodes, Dataset& member);

// The postal service's street search, opened from the register's picture.
QString postalServiceSearchUrl();
