#pragma once

#include <QMdiArea>
#include <QPixmap>

class QMdiSubWindow;

// The main window's work area: the screens open in it as MDI children, over
// the program's background picture stretched to fill it.
class MdiWorkspace : public QMdiArea {
    Q_OBJECT
public:
    explicit MdiWorkspace(QWidget* parent = nullptr);

    // Opens `sub` where it is whole in view: a screen taller or wider than the
    // work area is shrunk to it (down to what its layout needs) and moved so
    // that its close button and bottom row show.
    void placeSubWindow(QMdiSubWindow* sub);

    // The picture delivered with the program (drawn, not read from a file).
    static QPixmap builtInPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap scaled_;
};
