#pragma once

#include "register/register_screen.h"

class QComboBox;
class RichTextEditor;
class TTab;

// "Cadastro de Documentos": named documents with formatted text (statutes,
// declarations), found by name and printed one at a time.
class TFDocumentos : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFDocumentos(TTab& tab, QWidget* parent = nullptr);

    Dataset* documents() const { return documents_; }

    QComboBox* CmbPesquisa;
    RichTextEditor* EdTexto;

    void CmbPesquisaChange(int index);
    void ToolPrintClick();

private:
    void fillPicker();

    TTab& tab_;
    Dataset* documents_;
};
