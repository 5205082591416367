/*
 * Decides from the database's read-only state whether a change may start, and warns the user when
 * it may not. Both forms of check() end in allowed().
 */
#include "ui/write_access.h"

#include "data/database.h"
#include "data/dataset.h"
#include "ui/desktop.h"

bool WriteAccess::allowed(const Database& db) {
    return !db.isReadOnly();
}

bool WriteAccess::check(const Database& db, QWidget* parent) {
    if (allowed(db))
        return true;
    desktop().warning(message(), QString(), parent);
    return false;
}

bool WriteAccess::check(const Dataset& dataset, QWidget* parent) {
    return check(dataset.database(), parent);
}

QString WriteAccess::message() {
    return Database::readOnlyMessage();
}
