#include "report/testing/pdf_text.h"

#include "ui/printable_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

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

// With ZV_KEEP_PDFS naming a folder, every PDF a test reads is copied there so
// that its pages can be looked at afterwards. The copy is named after the test
// program, the test function and the file; a second file of the same name in
// one run gets a number instead of replacing the first.
void keepCopy(const QString& pdfPath) {
    const QString folder = qEnvironmentVariable("ZV_KEEP_PDFS");
    if (folder.isEmpty() || !QFileInfo::exists(pdfPath))
        return;
    QDir().mkpath(folder);
    QStringList parts{QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()};
    if (const char* function = QTest::currentTestFunction())
        parts << QString::fromUtf8(function);
    if (const char* tag = QTest::currentDataTag())
        parts << QString::fromUtf8(tag);
    parts << QFileInfo(pdfPath).completeBaseName();
    QString base = parts.join(QLatin1Char('-'));
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));

    static QSet<QString> used;
    QString name = base;
    for (int n = 2; used.contains(name); ++n)
        name = base + QLatin1Char('_') + QString::number(n);
    used.insert(name);

    const QString target = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(target);
    if (!QFile::copy(pdfPath, target))
        qWarning("could not keep %s in %s", qPrintable(pdfPath), qPrintable(folder));
}

}  // namespace

QString pdfText(const QString& pdfPath) {
    keepCopy(pdfPath);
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

void failOnCutOffText() {
    // The engine reports cut-off texts in its "zv.report.fit" category, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("zv.report.fit.warning=true"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(cut off|overlap): ")));
}

QString lineWith(const QString& pageText, const QString& needle) {
    for (const QString& line : pageText.split(QLatin1Char('\n')))
        if (line.contains(needle))
            return line;
    return QString();
}

}  // namespace pdftest
