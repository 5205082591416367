#include "ui/db_picture.h"

#include "ui/field_link.h"
#include "ui/picture_file.h"

#include <QImageReader>

DbPicture::DbPicture(QWidget* parent)
    : QLabel(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(1, 1);
    // The box keeps the size the layout gives it; the picture fits into it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void DbPicture::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbPicture::showValue() {
    // Unbound, a picture given through setPath must stay.
    if (!link_->dataset())
        return;
    setPath(link_->value().toString());
}

void DbPicture::setPath(const QString& path) {
    path_ = path;
    picture_ = QPixmap();
    // Only a plain file that is not the open database is opened: a FIFO
    // stored as a photo would wait for a writer forever, a device would read
    // without end, the database would lose its locks.
    if (PictureFile::mayRead(path)) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (!image.isNull())
            picture_ = QPixmap::fromImage(image);
    }
    showPicture();
}

void DbPicture::setScaled(bool scaled) {
    scaled_ = scaled;
    showPicture();
}

void DbPicture::showPicture() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    // Pictures are only ever shrunk: 100x80 in a 200x200 box is drawn as it is, 400x200 becomes
    // 200x100.
    if (!scaled_ || picture_.size().boundedTo(size()) == picture_.size())
        setPixmap(picture_);
    else
        setPixmap(picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DbPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (!picture_.isNull() && scaled_)
        showPicture();
}
