#pragma once

#include <QString>

// The caption a list shows over a column that was given none: the column's
// name as a person would write it. "DataNascimento" → "Data Nascimento",
// "Endereco" → "Endereço", "Fone1" → "Fone 1", "Doa_dor" (a looked-up name)
// → "Doador", "k_Saldo" (a calculated one) → "Saldo", "Cod" → "Código".
// A name with a space in it is a caption already and comes back as it is.
QString plainCaption(const QString& columnName);
