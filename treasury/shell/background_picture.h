#pragma once

#include <QPixmap>
#include <QWidget>

// The picture behind the main window's work area. It fills the whole area,
// scaled to cover it without being distorted (the middle stays in view).
class BackgroundPicture : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundPicture(QWidget* parent = nullptr);

    // The built-in picture.
    void showBuiltIn();
    // Loads a picture file; false (and the picture shown stays) when it
    // is missing or cannot be read.
    bool load(const QString& path);
    bool showsBuiltIn() const { return builtIn_; }
    const QPixmap& pixmap() const { return pixmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    // pixmap_ scaled to the last size painted: scaling a large picture
    // smoothly on every paint would cost more than the rest of the window.
    QPixmap scaled_;
    bool builtIn_ = true;
};
