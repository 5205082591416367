#pragma once

#include <QString>
#include <QVariant>

class Database;

QString campoNameMissingMessage();
QString campoNameTakenMessage();

// Refuses (RuleError on "Nome") a field or district name that another row
// already has, whatever the letter case and accents: "centro" and "Centro"
// are one district to the people who pick it from a list.
void checkCampoName(Database& db, const QString& name, const QVariant& ownCod);
