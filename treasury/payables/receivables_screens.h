#pragma once

#include "ui/screen.h"

// The "Receber" windows of the money menu: receivables have no behaviour
// yet, so each is an empty window that Esc closes.
class TFReceber : public Screen {
    Q_OBJECT
public:
    TFReceber(const QString& screenClass, const QString& caption, QWidget* parent = nullptr);
};

// (class name, caption) of the four windows.
QList<QPair<QString, QString>> receivableWindows();
