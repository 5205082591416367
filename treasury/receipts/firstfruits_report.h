#pragma once

#include "report/church_identity.h"

#include <QString>

#include <memory>

class Dataset;
class Report;

// "PRIMÍCIAS": the offerings listed on the screen with the information line
// and "Valor Total", in one of two layouts.
enum class FirstfruitsLayout { DateValue, DateNameValue };
std::unique_ptr<Report> firstfruitsReport(const Dataset& rows, const ChurchIdentity& church,
                                          const QString& information, FirstfruitsLayout layout);
