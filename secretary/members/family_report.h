#pragma once

#include "members/family_list_rows.h"

#include "report/church_identity.h"
#include "report/report.h"
#include "report/report_source.h"

#include <memory>

// "Cadastro de Famílias": for every family leader, in the order given, the
// line "Lider da Família:" with the leader's name, then the members of the
// family and its relatives who are not members, each with relationship,
// phone and mobile.
class FamilyReport {
public:
    FamilyReport(const QList<familylist::Family>& families, const ChurchIdentity& church);

    Report& report() { return *report_; }
    int familyCount() const { return leaders_->rowCount(); }

private:
    std::shared_ptr<MemoryReportSource> leaders_;
    std::unique_ptr<Report> report_;
};
