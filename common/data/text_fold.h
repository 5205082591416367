#pragma once

#include <QString>

// Folds a text for Portuguese ordering and searching: lower case with the
// accents taken off ("Érica" -> "erica"). The same table is used inside both
// database engines (the SQL function zv_fold), so a search typed on one
// workstation finds the same rows on SQLite and on PostgreSQL.
QString foldText(const QString& text);

// The accented letters and their plain forms, position by position.
extern const char16_t kFoldFrom[];
extern const char16_t kFoldTo[];
