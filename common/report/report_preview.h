#pragma once

#include <memory>

class QWidget;
class Report;

// Shows a report in the modal preview or, with `apart`, in one beside the
// screen, which the user keeps working with while it is open. A report shown
// apart first takes a copy of its rows (Report::keepOwnRows()): it is drawn
// again to print or save, by when the screen may have searched again.
void previewReport(std::unique_ptr<Report> report, QWidget* parent, bool apart);
