#include "report/testing/pdf_text.h"

#include "ui/printable_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPageLayout>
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

QStringList textInMargins(const QString& pdfPath, const QMarginsF& mm) {
    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    // A glyph's box reaches a little above and below its line: half a
    // millimetre of slack keeps a text set right at the margin inside.
    constexpr double ptPerMm = 72.0 / 25.4;
    constexpr double slack = 0.5 * ptPerMm;
    static const QRegularExpression pageTag(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    QStringList out;
    int page = 0;
    double width = 0, height = 0;
    for (const QString& line : boxes.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch p = pageTag.match(line); p.hasMatch()) {
            ++page;
            width = p.captured(1).toDouble();
            height = p.captured(2).toDouble();
            continue;
        }
        const QRegularExpressionMatch w = wordTag.match(line);
        if (!w.hasMatch())
            continue;
        const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
        const double x1 = w.captured(3).toDouble(), y1 = w.captured(4).toDouble();
        if (x0 < mm.left() * ptPerMm - slack || x1 > width - mm.right() * ptPerMm + slack ||
            y0 < mm.top() * ptPerMm - slack || y1 > height - mm.bottom() * ptPerMm + slack)
            out << QStringLiteral("page %1: %2 (x %3-%4 pt, y %5-%6 pt)")
                       .arg(page)
                       .arg(w.captured(5))
                       .arg(x0, 0, 'f', 1)
                       .arg(x1, 0, 'f', 1)
                       .arg(y0, 0, 'f', 1)
                       .arg(y1, 0, 'f', 1);
    }
    return out;
}

QStringList writeAndRead(PrintableDocument& document, const QString& path) {
    QString error;
    if (!document.writePdf(path, &error)) {
        qWarning("writePdf failed: %s", qPrintable(error));
        return {};
    }
    const QStringList outside =
        textInMargins(path, document.pageLayout().margins(QPageLayout::Millimeter));
    if (!outside.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("text inside the page margins: ") +
                                outside.mid(0, 5).join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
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
