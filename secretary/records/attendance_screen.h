#pragma once

#include "register/register_screen.h"

class DbDateEdit;
class DbGrid;
class QLineEdit;
class TTab;

// "Presença nos Cultos": the head counts of each service by age group,
// members and visitors apart, with their totals.
class TFPresencaCulto : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFPresencaCulto(TTab& tab, QWidget* parent = nullptr);

    Dataset* services() const { return services_; }
    QLineEdit* EdInicio;
    QLineEdit* EdFinal;
    DbGrid* GridServicos;

    void BtnFiltroClick();
    void ToolImprimirClick();

private:
    TTab& tab_;
    Dataset* services_;
};
