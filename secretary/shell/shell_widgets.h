#pragma once

#include <QLabel>
#include <QStyle>

class QLineEdit;
class QToolButton;

// A label that answers a click (the login window's and the credits
// window's links).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A password edit that shows each typed character as "#" and holds at most
// `maxLength` characters.
void makePasswordEdit(QLineEdit* edit, int maxLength);

// A flat tool button with a standard picture and its caption beside it
// ("Novo", "Cancelar", "Salvar").
QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& text,
                            QStyle::StandardPixmap icon);
