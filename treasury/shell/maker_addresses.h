#pragma once

#include <QString>

class AppSettings;

// The maker's web site, help and video pages and contact address, from the
// settings file; the status bar, the Help items and the about window show
// and open them.
struct MakerAddresses {
    QString site;
    QString email;
    QString help;
    QString video;

    static MakerAddresses fromSettings(const AppSettings& settings);
    // Those of this run, set by the main window.
    static const MakerAddresses& current();
    static void setCurrent(const MakerAddresses& addresses);
};
