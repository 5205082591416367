#pragma once

// The membership schema still names the shared column helpers by their old
// namespace and its "integer"; it moves to data/column_helpers.h (zvcol,
// int16) with its next change, and this header goes.
#include "data/column_helpers.h"

namespace seccol {

using namespace zvcol;

inline ColumnDef integer(const QString& name, bool required = false) {
    return int16(name, required);
}

}  // namespace seccol
