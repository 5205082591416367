#include "bank/statement_file.h"

#include "data/db_error.h"

#include <QFile>
#include <QFileInfo>

namespace StatementFile {

QString notAFileText(const QString& path) {
    return QStringLiteral("\"%1\" não é um arquivo de extrato: escolha o arquivo baixado do banco.")
        .arg(path);
}

QString tooLargeText(const QString& path) {
    return QStringLiteral(
               "O arquivo \"%1\" é grande demais para um extrato (mais de %2 MB). Baixe do banco "
               "o extrato de um mês só.")
        .arg(path)
        .arg(kLargestBytes / (1024 * 1024));
}

QString unreadableText(const QString& path) {
    return QStringLiteral("Não foi possível ler o arquivo \"%1\"!").arg(path);
}

QByteArray read(const QString& path) {
    // Asked before anything opens the path: opening a FIFO blocks.
    const QFileInfo info(path);
    if (!info.exists())
        throw RuleError(unreadableText(path));
    if (!info.isFile())
        throw RuleError(notAFileText(path));
    if (info.size() > kLargestBytes)
        throw RuleError(tooLargeText(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuleError(unreadableText(path));
    // The file may have grown since it was looked at: never read past the limit.
    QByteArray bytes = file.read(kLargestBytes + 1);
    if (bytes.size() > kLargestBytes)
        throw RuleError(tooLargeText(path));
    if (file.error() != QFileDevice::NoError)
        throw RuleError(unreadableText(path));
    return bytes;
}

}  // namespace StatementFile
