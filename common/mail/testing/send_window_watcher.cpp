#include "send_window_watcher.h"

#include "mail/mail_send_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

SendWindowWatcher::SendWindowWatcher() {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<TFEnvioEmail*>(top);
            if (!window || !window->isVisible())
                continue;
            if (current_ != window) {
                current_ = window;
                ++opened_;
            }
            if (!window->started()) {
                window->BtnEnviar->click();
                continue;
            }
            if (!window->finished())
                continue;
            QStringList lines;
            for (int i = 0; i < window->LvResultado->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = window->LvResultado->topLevelItem(i);
                lines << item->text(0) + QStringLiteral(" | ") + item->text(1) +
                             QStringLiteral(" | ") + item->text(2);
            }
            lists_ << lines;
            summaries_ << window->LbResumo->text();
            current_ = nullptr;
            window->BtnFechar->click();
        }
    });
    poll_.start();
}

SendWindowWatcher::~SendWindowWatcher() {
    poll_.stop();
}
