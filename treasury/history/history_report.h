#pragma once

#include "report/church_identity.h"

#include <QString>
#include <memory>

class Dataset;
class Report;

// The printed history: one line per change under the treasury's header.
std::unique_ptr<Report> historyReport(const Dataset& rows, const ChurchIdentity& church,
                                      const QString& description);
