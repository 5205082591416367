/*
 * Turns clicked calendar days and a typed hour into the text of a week row, reads such text back
 * as a moment, and words the hints and refusals. Nothing here keeps state.
 */
#include "cells/meeting_launcher.h"

#include <QLocale>

namespace launcher {

int weekOfDay(int day) {
    // Day 1 gives 0 / 7 = 0 and day 31 gives 30 / 7 = 4; the bound holds any other number inside
    // the rows.
    return qBound(0, (day - 1) / 7, kWeeks - 1);
}

bool isBlankTime(const QString& text) {
    QString digits = text;
    digits.remove(QLatin1Char(':'));
    return digits.trimmed().isEmpty();
}

QTime parseTime(const QString& text) {
    return QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
}

QDateTime parseMoment(const QString& text) {
    const QString t = text.simplified();
    // The padded form demands two digits, so "5/3/2024 9:30" falls through to the short one.
    QDateTime moment = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy HH:mm"));
    if (!moment.isValid())
        moment = QDateTime::fromString(t, QStringLiteral("d/M/yyyy H:mm"));
    return moment;
}

QString momentText(const QDate& day, const QString& timeText) {
    return day.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + timeText.trimmed();
}

QString hintText() {
    return QStringLiteral(
        "Entre com o horário de reunião e clique no calendário para preenchimento automático.");
}

QString noTimeText() {
    return QStringLiteral("Entre com o Horario antes de continuar!");
}

QString badTimeText(const QString& text) {
    return text + QStringLiteral(" = HORA Inválida! Entre com uma Hora válida!");
}

QString badTimeOnLeaveText(const QString& text) {
    return text + QStringLiteral(" = Data ou hora Inválida!");
}

}  // namespace launcher
