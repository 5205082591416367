#pragma once

#include <QDateTime>
#include <QString>

// Names of exported spreadsheets: "<list name> yyyy-MM-dd hh.mm.ss.xlsx",
// and " (2)", " (3)" ... before the extension when that name is taken, so
// an export never replaces an earlier one.

// The list name made fit for any file system the exports folder may sit
// on (a network share included): no path separators, no characters that
// Windows refuses, no leading dots. Never empty.
QString safeFileName(const QString& listName);

// The copy-th candidate name (copy 1 carries no number), without folder.
QString exportFileName(const QString& listName, const QDateTime& when, int copy = 1);

// The first candidate in folder that does not exist yet. Another
// workstation may take it before it is written: Spreadsheet::saveNewExport
// moves on to the next number in that case.
QString exportFilePath(const QString& folder, const QString& listName, const QDateTime& when);
