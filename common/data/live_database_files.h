#pragma once

#include <QString>

// The SQLite files this process has open through the engine. Nothing else
// of the program may open them, nor their companions: on POSIX, closing any
// descriptor of a file drops every lock the process holds on it, so a
// stray read of the live database (a picture path pointing at it, say)
// would let another workstation overwrite what this one is writing.
namespace livedatabase {

// Kept by Database while its connection is open.
void add(const QString& file);
void remove(const QString& file);

// True when `path` names a live database file or its "-wal", "-shm" or
// "-journal", also through another name (a link). Decided from the names
// and the files' status alone, without opening anything.
bool isLiveFile(const QString& path);

}  // namespace livedatabase
