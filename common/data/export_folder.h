#pragma once

#include <QString>

class AppSettings;

// The folder spreadsheets are exported to, ready to be written: the default
// folder beside the data ("Exportacoes") is ours and is created when missing;
// a folder the settings name (a network share, say) is left as it is, so that
// a share that is not there is reported instead of replaced by a local folder.
QString preparedExportFolder(const AppSettings& settings);
