#include "report/report_preview.h"

#include "report/report.h"
#include "ui/desktop.h"

void previewReport(std::unique_ptr<Report> report, QWidget* parent, bool apart) {
    if (!report)
        return;
    if (!apart) {
        desktop().preview(*report, parent);
        return;
    }
    report->keepOwnRows();
    desktop().previewApart(std::move(report), parent);
}
