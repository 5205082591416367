#pragma once

#include "register/register_screen.h"

class DbGrid;
class QLabel;
class QLineEdit;
class QTabWidget;
class RecordSearch;
class TTab;

// "Doadores": every donor, active or not, registered and corrected one at a
// time on "Cadastro", listed and found by name on "Lista", and printed.
// Works on its own donor object; the data module's (active donors only) is
// read again when the register closes.
class TFDoadores : public RegisterScreen {
    Q_OBJECT
public:
    TFDoadores(TTab& tab, QWidget* parent = nullptr);

    Dataset* TbDoador;
    QTabWidget* PageControl1;
    QLabel* PanelTotal;
    RecordSearch* CmbConsulta;
    QLineEdit* EdtLocalizar;
    DbGrid* DBGrid1;
    QAction* ToolLista;
    QAction* ToolImportar;

    void ToolListaClick();
    void EdtLocalizarChange(const QString& text);

private:
    void showTotal();
    TTab& tab_;
};
