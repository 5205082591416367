#pragma once

#include "report/report_source.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class Database;

// The rows of a query, read once, as a report prints them. The named
// columns are dates (stored as text on SQLite) and arrive as dates.
std::shared_ptr<MemoryReportSource> reportRows(Database& db, const QString& sql,
                                               const QVariantList& params = {},
                                               const QStringList& dateColumns = {});
