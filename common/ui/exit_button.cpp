/*
 * Makes the button a child of the screen, which thereby owns it, with autoDefault off so that
 * Enter in a dialog does not pick it.
 */
#include "ui/exit_button.h"

#include "ui/standard_icons.h"

#include <QPushButton>
#include <QStyle>

QPushButton* makeExitButton(QWidget* screen) {
    auto* button =
        new QPushButton(standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Sair"), screen);
    button->setObjectName(QStringLiteral("BtnSair"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, screen, &QWidget::close);
    return button;
}
