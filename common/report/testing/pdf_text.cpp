#include "report/testing/pdf_text.h"

#include "ui/printable_document.h"

#include <QProcess>
#include <QRegularExpression>

namespace pdftest {

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program),
                 qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The Latin ligatures U+FB00 to U+FB06, spelt out.
QString spellLigatures(QString text) {
    static const char* const letters[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
    for (int i = 0; i < 7; ++i)
        text.replace(QChar(char16_t(0xFB00 + i)), QLatin1String(letters[i]));
    return text;
}

}  // namespace

QString pdfText(const QString& pdfPath) {
    return spellLigatures(run(QStringLiteral("pdftotext"),
                              {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")}));
}

QStringList pageTexts(const QString& pdfPath) {
    QStringList pages = pdfText(pdfPath).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int imageCount(const QString& pdfPath) {
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfPath})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then one line per picture.
    return std::max<int>(0, static_cast<int>(lines.size()) - 2);
}

QSizeF pageSize(const QString& pdfPath) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdfPath});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")).match(info);
    if (!match.hasMatch())
        return {};
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QStringList writeAndRead(PrintableDocument& document, const QString& path) {
    QString error;
    if (!document.writePdf(path, &error)) {
        qWarning("writePdf failed: %s", qPrintable(error));
        return {};
    }
    return pageTexts(path);
}

QString lineWith(const QString& pageText, const QString& needle) {
    for (const QString& line : pageText.split(QLatin1Char('\n')))
        if (line.contains(needle))
            return line;
    return QString();
}

}  // namespace pdftest
