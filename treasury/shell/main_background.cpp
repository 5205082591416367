#include "shell/main_background.h"

#include "shell/background_picture.h"
#include "shell/main_window.h"

#include <QPointer>
#include <QWidget>

MainBackground mainBackgroundOf(QWidget* parent) {
    QPointer<TFMenu> menu = parent ? qobject_cast<TFMenu*>(parent->window()) : nullptr;
    if (!menu)
        return {};
    return MainBackground{[menu](const QString& file) {
                              if (menu && menu->setBackgroundPicture(file))
                                  menu->backgroundPicture()->show();
                          },
                          // Until the program starts again the window shows no picture at all
                          // (not even the built-in one).
                          [menu] {
                              if (menu)
                                  menu->backgroundPicture()->hide();
                          }};
}
