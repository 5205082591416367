#pragma once

#include <QString>

class AppSettings;

// The maker's addresses from the settings file: the status bar shows the
// mail and web addresses; the Help entries, the credits window and the
// closing of the main window open them.
struct MakerAddresses {
    QString site;
    QString email;
    QString help;
    QString contact;  // the contact page

    static MakerAddresses fromSettings(const AppSettings& settings);
};
