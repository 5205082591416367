#pragma once

#include <QString>
#include <QTime>

// The login window's greeting by the hour: "BOM DIA !" from 06:00, "BOA
// TARDE !" from 12:00, "BOA NOITE !" from 18:00, "JÁ É MADRUGADA !" before
// 06:00.
QString greetingFor(const QTime& time);
