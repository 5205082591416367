#pragma once

#include <QByteArray>
#include <QString>

// Reads a bank statement file for the import. Only a regular file is
// opened: a FIFO would wait forever for a writer, a device such as
// /dev/zero never ends, a folder holds no statement. A statement is a few
// hundred kilobytes; anything beyond `kLargestBytes` is refused before it
// is read. Throws RuleError with the message for the user.
namespace StatementFile {

constexpr qint64 kLargestBytes = 20 * 1024 * 1024;

QByteArray read(const QString& path);

QString notAFileText(const QString& path);
QString tooLargeText(const QString& path);
QString unreadableText(const QString& path);

}  // namespace StatementFile
