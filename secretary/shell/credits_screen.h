#pragma once

#include "shell/maker_addresses.h"
#include "ui/screen.h"

class ClickLabel;

// "Créditos": the maker's logo and links; the logo and the web link open
// the maker's site, the mail link a new mail to the maker.
class TFCreditos : public Screen {
    Q_OBJECT
public:
    explicit TFCreditos(const MakerAddresses& maker, QWidget* parent = nullptr);

    ClickLabel* logo() const { return ImgLogo; }
    ClickLabel* siteLink() const { return LblSite; }
    ClickLabel* mailLink() const { return LblEmail; }

public slots:
    void ImgLogoClick();
    void LblEmailClick();

private:
    MakerAddresses maker_;
    ClickLabel* ImgLogo;
    ClickLabel* LblSite;
    ClickLabel* LblEmail;
};
