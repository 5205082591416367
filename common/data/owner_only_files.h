#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

// While one lives, the files this program creates are for the user alone
// (read and write by the owner, nothing for the group or others), whatever
// the umask: the database, its companions, backups and exports hold the
// church's books and members' data. Files that exist keep their mode.
class OwnerOnlyFiles {
public:
    OwnerOnlyFiles() {
#ifdef Q_OS_UNIX
        previous_ = ::umask(0077);
        ::umask(previous_ | 0077);
#endif
    }
    ~OwnerOnlyFiles() {
#ifdef Q_OS_UNIX
        ::umask(previous_);
#endif
    }
    OwnerOnlyFiles(const OwnerOnlyFiles&) = delete;
    OwnerOnlyFiles& operator=(const OwnerOnlyFiles&) = delete;

private:
#ifdef Q_OS_UNIX
    mode_t previous_ = 0;
#endif
};
