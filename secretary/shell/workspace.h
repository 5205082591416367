#pragma once

#include <QMdiArea>
#include <QPixmap>

// The main window's work area: the screens open in it as MDI children, over
// the program's background picture stretched to fill it.
class MdiWorkspace : public QMdiArea {
    Q_OBJECT
public:
    explicit MdiWorkspace(QWidget* parent = nullptr);

    // The picture delivered with the program (drawn, not read from a file).
    static QPixmap builtInPicture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap scaled_;
};
