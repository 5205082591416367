#pragma once

#include "report/church_identity.h"
#include "report/report.h"

#include <memory>

class Dataset;

// "Agenda Telefônica": one line per entry of the book in the order the
// dataset holds (name order). The dataset stays open while it is shown.
std::unique_ptr<Report> phoneBookReport(const Dataset& book, const ChurchIdentity& church);
