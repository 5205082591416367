#pragma once

#include <QSize>
#include <QString>

// The send window as it stands at the end of a batch (sent, no address,
// invalid, refused), photographed into `path` for the screenshot programs;
// says on standard error when it does not fit `area` or cuts a caption off.
bool photographSendWindow(const QString& path, QSize area);
