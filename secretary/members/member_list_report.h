#pragma once

#include "report/report.h"
#include "report/report_source.h"

#include <QString>

#include <memory>

class TTab;

// The printed member list: under the standard header, three lines per
// member, by name: name and e-mail; address, neighbourhood and
// "CEP - city - state"; phone, mobile and work phone.
class MemberListReport {
public:
    enum class Members { Current, DeadArchive, FamilyLeaders };

    MemberListReport(TTab& tab, Members members, const QString& title = QString());

    Report& report() { return *report_; }
    int rowCount() const { return rows_->rowCount(); }

    static QString defaultTitle(Members members);

private:
    std::shared_ptr<MemoryReportSource> rows_;
    std::unique_ptr<Report> report_;
};
