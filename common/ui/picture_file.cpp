#include "ui/picture_file.h"

#include "data/app_settings.h"
#include "data/live_database_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString withSlashes(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QImage readPicture(const QString& file, const QSize& bound) {
    if (!PictureFile::mayRead(file))
        return QImage();
    QImageReader reader(file);
    reader.setAutoTransform(true);
    if (bound.isValid() && !bound.isEmpty()) {
        // The size is bounded as the picture shows, turned by its EXIF data;
        // the reader scales it as it is stored, before turning it.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        QSize size = reader.size();
        if (turned)
            size.transpose();
        if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height())) {
            QSize scaled = size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            if (turned)
                scaled.transpose();
            reader.setScaledSize(scaled);
        }
    }
    return reader.read();
}

}  // namespace

bool PictureFile::mayRead(const QString& file) {
    if (file.trimmed().isEmpty())
        return false;
    // Only a plain file is read: a pipe or a device named by a stored path
    // would hang the screen or read without end.
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return false;
    // Reading the open database (or its companions) and closing it again
    // would drop this program's locks on it.
    return !livedatabase::isLiveFile(file);
}

QString PictureFile::resolve(const QString& storedPath) {
    return resolve(storedPath, AppSettings::programFolder());
}

QString PictureFile::resolve(const QString& storedPath, const QString& programFolder) {
    const QString path = storedPath.trimmed();
    if (path.isEmpty())
        return QString();
    const auto inFolder = [&programFolder](const QString& p) {
        return QDir::cleanPath(QDir::isRelativePath(p) ? QDir(programFolder).filePath(p) : p);
    };
    const QString asTyped = inFolder(path);
    // Paths typed on a Windows workstation use backslashes; a file whose own
    // name holds one is still found as typed.
    if (!path.contains(QLatin1Char('\\')) || QFileInfo::exists(asTyped))
        return asTyped;
    return inFolder(withSlashes(path));
}

bool PictureFile::exists(const QString& storedPath) {
    return exists(storedPath, AppSettings::programFolder());
}

bool PictureFile::exists(const QString& storedPath, const QString& programFolder) {
    const QString file = resolve(storedPath, programFolder);
    return mayRead(file) && QImageReader(file).canRead();
}

QImage PictureFile::load(const QString& storedPath) {
    return load(storedPath, AppSettings::programFolder());
}

QImage PictureFile::load(const QString& storedPath, const QString& programFolder) {
    return readPicture(resolve(storedPath, programFolder), QSize());
}

QImage PictureFile::loadFitted(const QString& storedPath, const QSize& bound) {
    return readPicture(resolve(storedPath), bound);
}

QPixmap PictureFile::loadPixmap(const QString& storedPath) {
    const QImage image = load(storedPath);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
