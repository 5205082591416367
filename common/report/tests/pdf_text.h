#pragma once

// Kept while the secretary's member tests still include it from here.
#include "report/testing/pdf_text.h"
