#pragma once

#include "register/register_screen.h"

class QCheckBox;
class QGroupBox;
class QSpinBox;
class RichTextEditor;
class TTab;

// "Cadastro de Eventos": the history of the church's events, year by year
// ("Tudo" for every year), each printed on a page of its own.
class TFEventos : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFEventos(TTab& tab, QWidget* parent = nullptr);

    Dataset* events() const { return events_; }

    QSpinBox* EdAno;
    QCheckBox* CkTudo;
    RichTextEditor* EdEvento;
    QGroupBox* PnPesquisa;
    QAction* ToolPesquisa;

    void EdAnoChange();
    void ToolPesquisaClick();
    // "Atual" (false) or "Todos" (true).
    void print(bool all);

private:
    TTab& tab_;
    Dataset* events_;
};
