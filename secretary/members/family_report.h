#pragma once

#include "report/report.h"
#include "report/report_source.h"

#include <memory>

class TTab;

// "Cadastro de Famílias": for every family leader, by name, the line
// "Lider da Família:" with the leader's name, then the members of the
// family and its relatives who are not members, each with relationship,
// phone and mobile.
class FamilyReport {
public:
    explicit FamilyReport(TTab& tab);

    Report& report() { return *report_; }
    int familyCount() const { return leaders_->rowCount(); }

private:
    std::shared_ptr<MemoryReportSource> leaders_;
    std::unique_ptr<Report> report_;
};
