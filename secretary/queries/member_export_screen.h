#pragma once

#include "ui/screen.h"

class DbGrid;
class DbNavigator;
class MemberExportList;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class SpreadsheetExport;
class TTab;

// "Exportar Lista de Membros": the current members, or those of one main
// situation, by registration number or by name, sent to a spreadsheet
// with every column of the member record.
class TFExportaMembros : public Screen {
    Q_OBJECT
public:
    // On the program's data module.
    explicit TFExportaMembros(TTab& tab, QWidget* parent = nullptr);

    MemberExportList& list() const { return *list_; }
    SpreadsheetExport& exporter() const { return *export_; }

    QCheckBox* ChkTodos;
    QComboBox* CmbSituacao;
    QRadioButton* RbRegistro;
    QRadioButton* RbNome;
    DbGrid* GridMembros;
    DbNavigator* Navegador;
    QLabel* PnlContagem;
    QLabel* PnlPesquisa;
    QProgressBar* ProgressBar1;
    QAction* ToolExportar;
    QAction* ToolSair;

    void ChkTodosClick();
    void CmbSituacaoChange();
    void RgOrdemClick();
    void ToolExportarClick();

private:
    void FormCreate();
    void fillSituations();
    void showCount();

    TTab& tab_;
    MemberExportList* list_;
    SpreadsheetExport* export_;
};
