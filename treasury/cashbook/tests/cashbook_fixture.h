#pragma once

// The cash-book tests' small church is the treasury's shared test church.
#include "cashbook/testing/cash_church.h"
#include "closing/testing/verify_books.h"

namespace cashtest {
using treasurytest::Church;
using treasurytest::periodOf;
}  // namespace cashtest
