/*
 * Tests the hour against rising limits; an invalid time, whose hour is -1, gets the first
 * greeting.
 */
#include "ui/greeting.h"

QString greetingFor(const QTime& time) {
    if (time.hour() < 6)
        return QStringLiteral("JÁ É MADRUGADA !");
    if (time.hour() < 12)
        return QStringLiteral("BOM DIA !");
    if (time.hour() < 18)
        return QStringLiteral("BOA TARDE !");
    return QStringLiteral("BOA NOITE !");
}
