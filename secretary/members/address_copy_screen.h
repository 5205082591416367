#pragma once

#include "ui/screen.h"

#include <QPointer>

class DatasetJump;
class DbGrid;
class QPushButton;
class TFCadMem;
class TTab;

// "Copiar Endereço": the addresses already typed for other members, one of
// which is copied (street, neighbourhood, city, postal code) into the
// member being typed in the register.
class TFCopiaEndereco : public Screen {
    Q_OBJECT
public:
    explicit TFCopiaEndereco(TTab& tab, QWidget* parent = nullptr);
    ~TFCopiaEndereco() override;

    // The register that receives the address; without one, the open member
    // register of the main window.
    void setTarget(TFCadMem* target);
    Dataset& addresses() const { return *addresses_; }

    DatasetJump* CmbEndereco;
    DbGrid* Grid;
    QPushButton* BtnCopiar;
    QPushButton* BtnFechar;

    void BtnCopiarClick();

private:
    TTab& tab_;
    Dataset* addresses_;
    QPointer<TFCadMem> target_;
};
