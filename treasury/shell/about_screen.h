#pragma once

#include "shell/maker_addresses.h"
#include "ui/screen.h"

class ClickLabel;

// "Desenvolvimento": who made the program and how to reach them.
class TFAutor : public Screen {
    Q_OBJECT
public:
    explicit TFAutor(QWidget* parent = nullptr);

public slots:
    void ImgLogoClick();
    void LblSiteClick();
    void LblEmailClick();

private:
    MakerAddresses maker_;
};
