// Zelvara, the church treasury.
#include "report/preview_window.h"
#include "shell/startup.h"
#include "ui/locale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    preparePortugueseEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvara"));
    // The desktop entry of the package, so the window gets its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("zelvara"));
    installPortugueseLocale(app);
    // The real desktop shows reports in the report library's preview window.
    installReportPreview();
    return TreasuryStartup::run(app);
}
