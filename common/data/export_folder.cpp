#include "data/export_folder.h"

#include "data/app_settings.h"

#include <QDir>

QString preparedExportFolder(const AppSettings& settings) {
    const QString folder = settings.exportFolder();
    if (settings.value(QStringLiteral("Folders/Export")).isEmpty())
        QDir().mkpath(folder);
    return folder;
}
