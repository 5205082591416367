#pragma once

#include "members/member_list_rows.h"

#include "report/church_identity.h"
#include "report/report.h"
#include "report/report_source.h"

#include <QString>

#include <memory>

class TTab;

// The printed member list: under the standard header, three lines per
// member, in the order of the rows (memberlist::rows): name and e-mail;
// address, neighbourhood and "CEP - city - state"; phone, mobile and work
// phone.
class MemberListReport {
public:
    using Members = memberlist::Members;

    MemberListReport(const QList<QVariantMap>& rows, const ChurchIdentity& church,
                     const QString& title);
    // Reads the rows of `members` and the church through the data module.
    MemberListReport(TTab& tab, Members members, const QString& title = QString());

    Report& report() { return *report_; }
    int rowCount() const { return rows_->rowCount(); }

    static QString defaultTitle(Members members);

private:
    std::shared_ptr<MemoryReportSource> rows_;
    std::unique_ptr<Report> report_;
};
