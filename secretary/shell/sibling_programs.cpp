/*
 * Holds the fixed list of sibling programs, builds the file path of one and words the message for
 * a failed start. The path and the message share path(), so the message names the very file that
 * was tried.
 */
#include "shell/sibling_programs.h"

#include <QDir>
#include <QFileInfo>

namespace SiblingPrograms {

const QList<SiblingProgram>& all() {
    // Built at the first call and kept, so the returned reference stays valid.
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

QString startFailedMessage(const QString& folder, const SiblingProgram& program) {
    // Splits the full path again: the name includes the system's suffix, and the folder is made
    // absolute even when the settings give a relative one.
    const QFileInfo file(path(folder, program));
    return QStringLiteral("Erro ao executar o programa.\nPrograma: %1\nProcurado na pasta: %2")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

}  // namespace SiblingPrograms
