#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The four programs of the suite that Especial starts, each with its file
// name and one argument. They lie in the siblings folder of the settings.
struct SiblingProgram {
    QString caption;  // the menu entry
    QString name;     // file name without the system's program suffix
    QString argument;
};

namespace SiblingPrograms {

const QList<SiblingProgram>& all();
// The program file in `folder` ("Orvel_Credencial.exe" on Windows).
QString path(const QString& folder, const SiblingProgram& program);
// "Erro ao executar o programa." followed by the program's file name and
// the folder it was looked for in.
QString startFailedMessage(const QString& folder, const SiblingProgram& program);

}  // namespace SiblingPrograms
