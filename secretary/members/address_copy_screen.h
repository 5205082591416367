#pragma once

#include "members/member_links.h"
#include "ui/screen.h"

#include <QPointer>

class DatasetJump;
class DbGrid;
class QPushButton;
class TTab;

// "Copiar Endereço": the addresses already typed for other members, one of
// which is copied (street, neighbourhood, city, postal code) into the
// member being typed in the register.
class TFCopiaEndereco : public Screen, public AddressCopyLink {
    Q_OBJECT
public:
    explicit TFCopiaEndereco(TTab& tab, QWidget* parent = nullptr);
    ~TFCopiaEndereco() override;

    void setTarget(Screen* target) override;
    Dataset& addresses() const { return *addresses_; }

    DatasetJump* CmbEndereco;
    DbGrid* Grid;
    QPushButton* BtnCopiar;
    QPushButton* BtnFechar;

    void BtnCopiarClick();

private:
    TTab& tab_;
    Dataset* addresses_;
    QPointer<Screen> target_;
};
