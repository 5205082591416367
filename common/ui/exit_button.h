#pragma once

class QPushButton;
class QWidget;

// The "Sair" button of a screen without a tool bar: it closes the window it
// sits in (through close(), so the closing question still comes).
QPushButton* makeExitButton(QWidget* screen);
