#pragma once

#include "reports/entry_rows.h"

// The donor statement ("Extrato de Ofertas"): a donor's credits of a period,
// waiting or confirmed, with the names of the donor, the offering and the
// department, by donor name and date; one query for one donor or for all.
namespace donorstatement {

EntryRows credits();

}  // namespace donorstatement
