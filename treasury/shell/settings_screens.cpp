#include "shell/settings_screens.h"

#include "calendar/calendar_screen.h"
#include "shell/background_screen.h"
#include "shell/church_settings_screen.h"

ScreenEntries settingsScreens() {
    return {
        {QStringLiteral("TFUsuario"),
         [](TTab& tab, QWidget* parent) {
             openChurchSettingsScreen(tab, parent, TFUsuario::Igreja);
         }},
        // "Logo da Igreja": the same screen on its pictures page.
        {QStringLiteral("TFUsuario/Imagens"),
         [](TTab& tab, QWidget* parent) {
             openChurchSettingsScreen(tab, parent, TFUsuario::Imagens);
         }},
        {QStringLiteral("TFFundoTela"), &openBackgroundScreen},
        {QStringLiteral("TFCalendario"),
         [](TTab&, QWidget* parent) { openCalendarScreen(parent); }},
    };
}
