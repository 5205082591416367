#pragma once

#include "bank/statement_line.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// The progress window of a long read or import: a bar that follows the
// work and a "Cancelar" button that stops it. The window shows at once when
// `showNow` (a big file), else only if the work turns out to take a while.
class WorkProgress {
public:
    WorkProgress(QWidget* screen, const QString& label, bool showNow);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // What the rules call: moves the bar, lets the window answer the user,
    // and says whether to go on.
    StatementProgress callback();
    void finish();

    static QString cancelCaption() { return QStringLiteral("Cancelar"); }

private:
    QPointer<QProgressDialog> dialog_;
};
