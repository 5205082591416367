#pragma once

#include <QLabel>

// The caption of a field that opens the register of its values when
// clicked ("Bairro +"), so a missing name can be added while typing.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
