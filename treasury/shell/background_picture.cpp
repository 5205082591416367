#include "shell/background_picture.h"

#include "shell/shell_resources.h"

#include "ui/picture_file.h"

#include <QImageReader>
#include <QPainter>

namespace {

// Decoded once per run: each main window and each return to the built-in
// picture share it.
const QPixmap& builtInPicture() {
    static const QPixmap picture = [] {
        initShellResources();
        return QPixmap(QStringLiteral(":/shell/background.jpg"));
    }();
    return picture;
}

}  // namespace

BackgroundPicture::BackgroundPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    showBuiltIn();
}

void BackgroundPicture::showBuiltIn() {
    pixmap_ = builtInPicture();
    scaled_ = QPixmap();
    builtIn_ = true;
    update();
}

bool BackgroundPicture::load(const QString& path) {
    if (!PictureFile::mayRead(path))
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    pixmap_ = QPixmap::fromImage(image);
    scaled_ = QPixmap();
    builtIn_ = false;
    update();
    return true;
}

void BackgroundPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (pixmap_.isNull()) {
        p.fillRect(rect(), palette().window());
        return;
    }
    // Stretched to the window, as the church chose it: nothing is cut off.
    if (scaled_.size() != size())
        scaled_ = pixmap_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap(0, 0, scaled_);
}
