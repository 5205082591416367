#pragma once

#include <QLabel>

// A label that answers a click: the login windows' "Esqueceu sua senha?" and
// the site and mail addresses of the about and credits windows.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
