/*
 * Picks the greeting by testing hours from the latest down: 19:30 stops at 18, 05:59 falls
 * through.
 */
#include "shell/greeting.h"

QString greetingFor(const QTime& time) {
    if (time.hour() >= 18)
        return QStringLiteral("BOA NOITE !");
    if (time.hour() >= 12)
        return QStringLiteral("BOA TARDE !");
    if (time.hour() >= 6)
        return QStringLiteral("BOM DIA !");
    return QStringLiteral("JÁ É MADRUGADA !");
}
