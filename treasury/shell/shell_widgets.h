#pragma once

#include <QLabel>

class QLineEdit;

// A label that answers a click (the login window's "Esqueceu sua senha?",
// the about window's addresses).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A password edit that shows each typed character as "#", holding at most
// `maxLength` characters.
void makePasswordEdit(QLineEdit* edit, int maxLength = 12);
