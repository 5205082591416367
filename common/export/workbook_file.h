#pragma once

#include "export/sheet.h"

#include <QString>

#include <vector>

// Writes the sheets to an .xlsx file at path through libxlsxwriter. On
// failure returns false with the library's reason and the errno seen
// right after it (which tells a full disk from a refused folder).
bool writeWorkbookFile(const std::vector<const Sheet*>& sheets, const QString& path,
                       QString* reason, int* systemError);
