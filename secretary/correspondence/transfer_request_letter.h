#pragma once

#include "correspondence/letter_screen.h"

#include <memory>

class QLabel;
class Report;

// "Pedido Transferência de Membro": asks another church for the transfer
// letters of a family; printed twice on one sheet with a dashed cut line.
class TFCartaPedTrans : public LetterScreen {
    Q_OBJECT
public:
    explicit TFCartaPedTrans(TTab& tab, QWidget* parent = nullptr);

    QLabel* LbContaObs;
    void ToolVisualizarClick();
    std::unique_ptr<Report> document() const;

    static constexpr int kObsLimit = 500;
};
