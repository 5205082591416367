#pragma once

#include <QString>
#include <QTime>

// The login windows' greeting by the hour: "JÁ É MADRUGADA !" before 06:00,
// "BOM DIA !" from 06:00, "BOA TARDE !" from 12:00, "BOA NOITE !" from 18:00.
QString greetingFor(const QTime& time);
