#include "shell/sibling_programs.h"

#include <QDir>

namespace SiblingPrograms {

const QList<SiblingProgram>& all() {
    static const QList<SiblingProgram> programs = {
        {QStringLiteral("Credencial"), QStringLiteral("Orvel_Credencial"),
         QStringLiteral("Credencial")},
        {QStringLiteral("Cartas"), QStringLiteral("Orvel_Cartas"), QStringLiteral("Cartas")},
        {QStringLiteral("Certificado de Batismo"), QStringLiteral("Orvel_CerBat"),
         QStringLiteral("Certificado")},
        {QStringLiteral("Certificados Diversos"), QStringLiteral("Orvel_Certific"),
         QStringLiteral("Certific")},
    };
    return programs;
}

QString path(const QString& folder, const SiblingProgram& program) {
#ifdef Q_OS_WIN
    const QString suffix = QStringLiteral(".exe");
#else
    const QString suffix;
#endif
    return QDir(folder).filePath(program.name + suffix);
}

QString startFailedMessage() {
    return QStringLiteral("Erro ao executar o programa.");
}

}  // namespace SiblingPrograms
