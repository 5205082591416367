#include "queries/spreadsheet_export.h"

#include "database/tab.h"

#include "data/app_settings.h"
#include "data/export_folder.h"
#include "ui/desktop.h"

#include <QApplication>

#include <QDateTime>
#include <QDir>
#include <QProgressBar>
#include <QUrl>
#include <algorithm>

namespace {

// The bar is drawn again now and then while the rows go out; the program
// has one thread, and letting events run here would let the user act on
// the list half-way.
constexpr int kRepaintEvery = 200;

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

SpreadsheetExport::SpreadsheetExport(QProgressBar* progress, QWidget* screen)
    : QObject(screen), progress_(progress), screen_(screen) {
    reset_.setSingleShot(true);
    reset_.setInterval(kResetDelayMs);
    connect(&reset_, &QTimer::timeout, this, [this] { setProgress(0); });
}

QString SpreadsheetExport::folder() const {
    if (!folder_.isEmpty())
        return folder_;
    return preparedExportFolder(TTab::programSettings());
}

void SpreadsheetExport::setProgress(int value) {
    if (progress_)
        progress_->setValue(value);
}

bool SpreadsheetExport::run(const SheetTable& table, const QString& listName) {
    reset_.stop();
    const int rows = static_cast<int>(table.rows.size());
    if (progress_) {
        // An empty list keeps the bar at 0 (a range of 0..0 would make it a busy bar).
        progress_->setRange(0, std::max(rows, 1));
        progress_->setValue(0);
    }

    QString path;
    QString error;
    bool written = false;
    {
        WaitCursor wait;
        written = exportSheetTable(table, folder(), listName, QDateTime::currentDateTime(), &path,
                                   &error, [this, rows](int done) {
                                       setProgress(done);
                                       if (progress_ && (done % kRepaintEvery == 0 || done == rows))
                                           progress_->repaint();
                                   });
    }
    reset_.start();

    if (!written) {
        setProgress(0);
        desktop().warning(QStringLiteral("A lista não foi exportada.\n%1").arg(error), QString(),
                          screen_);
        return false;
    }
    lastPath_ = path;
    if (!desktop().openUrl(QUrl::fromLocalFile(path)))
        desktop().information(
            QStringLiteral("A planilha foi gravada em \"%1\", mas não foi possível abri-la com o "
                           "programa de planilhas.")
                .arg(QDir::toNativeSeparators(path)),
            QString(), screen_);
    return true;
}
