/*
 * One shared object, built on first use, carries the register signals.
 */
#include "members/register_notices.h"

RegisterNotices& RegisterNotices::instance() {
    static RegisterNotices notices;
    return notices;
}
