#pragma once

#include <QStyle>

class QToolButton;

// A flat tool button with a standard picture and its caption beside it
// ("Novo", "Cancelar", "Salvar").
QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& text,
                            QStyle::StandardPixmap icon);
