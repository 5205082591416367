#include "shell/background_picture.h"

#include "shell/shell_resources.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

BackgroundPicture::BackgroundPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    showBuiltIn();
}

void BackgroundPicture::showBuiltIn() {
    initShellResources();
    pixmap_ = QPixmap(QStringLiteral(":/shell/background.jpg"));
    builtIn_ = true;
    update();
}

bool BackgroundPicture::load(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    pixmap_ = QPixmap::fromImage(image);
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
    const QSize covered = pixmap_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    QRect target(QPoint(0, 0), covered);
    target.moveCenter(rect().center());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, pixmap_);
}
