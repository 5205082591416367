#include "members/register_links.h"

#include "host/screen_registry.h"

RegisterOpener openerOf(const QString& screenId) {
    return [screenId](QWidget*) {
        if (ScreenHost* host = screenHost())
            host->openScreen(screenId);
    };
}
