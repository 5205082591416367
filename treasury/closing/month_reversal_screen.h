#pragma once

#include "ui/screen.h"

class DbGrid;
class QPushButton;
class TTab;

// "Alterar Valores": the months the cash book has had, the chosen month's
// department balances and the confirmed entries from it on, and the
// "Extorno" that returns them to waiting and reopens the months.
class TFExtornaMes : public Screen {
    Q_OBJECT
public:
    explicit TFExtornaMes(TTab& tab, QWidget* parent = nullptr);

    DbGrid* GridMeses;
    DbGrid* GridDepSal;
    DbGrid* GridCreditos;
    DbGrid* GridDebitos;
    QPushButton* BtnLiberar;

    Dataset* TbCaixaFech;
    Dataset* QryDepSal;
    Dataset* QryCreditos;
    Dataset* QryDebitos;

private:
    void FormCreate();
    void GridMesesCellClick();
    void TbCaixaFechAfterScroll();
    void BtnLiberarClick();
    // What closing the connection did in the old program: every list of the
    // screen empties and the shared objects are read again by whoever needs
    // them, the open period at once.
    void releaseData();

    TTab& tab_;
};
