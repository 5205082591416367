#pragma once

#include <QLabel>
#include <QPixmap>

class Dataset;
class FieldLink;

// A picture kept as a file path (a photo, a logo, a scanned voucher). The
// file is read each time the path is shown; an empty path or a file that
// cannot be read leaves the place blank, with no message.
class DbPicture : public QLabel {
    Q_OBJECT
public:
    explicit DbPicture(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }

    // Shows the picture of a path (unbound use).
    void setPath(const QString& path);
    QString path() const { return path_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // Scaled to the box keeping its proportions (the default), or drawn as it is.
    void setScaled(bool scaled);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showValue();
    void showPicture();

    FieldLink* link_;
    QString path_;
    QPixmap picture_;
    bool scaled_ = true;
};
