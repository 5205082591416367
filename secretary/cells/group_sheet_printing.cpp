#include "cells/group_sheet_printing.h"

#include "cells/group_data.h"
#include "cells/group_page_context.h"
#include "cells/group_sheet_rows.h"
#include "database/tab.h"
#include "host/secretary_church.h"

#include "report/report.h"
#include "report/secretary_report_header.h"
#include "ui/desktop.h"
#include "ui/screen.h"

void printGroupSheet(const GroupPageContext& context, GroupSheetKind kind, bool allGroups) {
    TTab& tab = context.tab;
    GroupData& data = context.data;
    const GroupModel& model = context.model();
    QList<groupsheet::Sheet> sheets;
    const bool read = context.screen.attempt([&] {
        if (kind == GroupSheetKind::MeetingRollCall) {
            if (data.meeting() > 0)
                sheets << groupsheet::rollCall(tab.db(), model, data.meeting());
            return;
        }
        const QList<int> groups =
            allGroups ? groupsheet::allGroups(tab.db(), model) : QList<int>{data.group()};
        sheets = groupsheet::read(tab.db(), model, groups);
    });
    if (!read)
        return;
    if (sheets.isEmpty() ||
        (kind == GroupSheetKind::MeetingRollCall && sheets.first().people.isEmpty())) {
        desktop().information(noRecordsMessage(), QString(), &context.screen);
        return;
    }
    std::unique_ptr<Report> report =
        groupSheetReport(model, kind, sheets, secretaryChurch(*tab.TbOrvel));
    desktop().preview(*report, &context.screen);
}
