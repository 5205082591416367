#pragma once

#include "report/label_sheet.h"

#include <QString>

#include <memory>

// The address label of members and family heads on Letter label stock, 2
// columns of 101.34 mm or 3 of 65.88 mm (a smaller letter): name, address,
// neighbourhood, then CEP with city - state. Reads the fields Nome,
// Endereco, Bair_ro, Cep, Cida_de and UF_Cid of its rows.
std::unique_ptr<LabelSheet> addressLabelSheet(const QString& title, int columns);
