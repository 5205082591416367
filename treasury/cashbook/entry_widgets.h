#pragma once

#include <QLabel>

// A caption ending in " +": clicking it opens the register of what the
// control beside it lists.
class RegisterLabel : public QLabel {
    Q_OBJECT
public:
    explicit RegisterLabel(const QString& caption, const QString& hint = QString(),
                           QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
