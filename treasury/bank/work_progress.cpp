#include "bank/work_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>

WorkProgress::WorkProgress(QWidget* screen, const QString& label, bool showNow)
    : dialog_(new QProgressDialog(label, cancelCaption(), 0, 100, screen)) {
    dialog_->setObjectName(QStringLiteral("DlgProgresso"));
    dialog_->setWindowTitle(QStringLiteral("Importar Extrato"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(showNow ? 0 : 800);
    if (showNow)
        dialog_->show();
    dialog_->setValue(0);
}

WorkProgress::~WorkProgress() {
    finish();
}

StatementProgress WorkProgress::callback() {
    return [this](qint64 done, qint64 total) {
        if (!dialog_)
            return true;
        if (total > 0) {
            dialog_->setMaximum(100);
            dialog_->setValue(int(qBound(qint64(0), done * 100 / total, qint64(99))));
        }
        QCoreApplication::processEvents();
        return !dialog_->wasCanceled();
    };
}

void WorkProgress::finish() {
    // Called from the screen's handler once the work has returned, never
    // from the dialog's own signals: it can go at once.
    delete dialog_.data();
    dialog_.clear();
}
