#pragma once

#include "ui/screen.h"

class DbGrid;
class QAction;
class QSpinBox;
class TTab;

// "Atas : Votos do Ano": every vote of the minutes of one year, printed as
// "Votos das Atas de"; "Ir para Ata" shows the vote's minute on "Cadastro de
// Atas".
class TFAtasPesVoto : public Screen {
    Q_OBJECT
public:
    explicit TFAtasPesVoto(TTab& tab, QWidget* parent = nullptr);

    Dataset* votes() const { return votes_; }

    QSpinBox* EdAno;
    DbGrid* Grade;
    QAction* ToolIrAta;
    QAction* ToolImprimir;
    QAction* ToolSair;

    void ToolIrAtaClick();
    void ToolImprimirClick();

private:
    void EdAnoChange();

    TTab& tab_;
    Dataset* votes_;
};
