#pragma once

#include "cashbook/open_period.h"

class Database;

// The bare work behind the cash book's two screens for the open month: the
// lists of their drop-downs, the entries waiting with their names joined,
// the entries of the current one's donor or item, and the month's sums.
// Given `shown`, the rows go into a plain Qt window with the screen's
// controls, which is then shown and painted; without, they are only read.
// Throws DbError when the large church does not hold what it should.
void creditScreenBare(Database& db, const OpenPeriod& period, bool shown = false);
void debitScreenBare(Database& db, const OpenPeriod& period, bool shown = false);
