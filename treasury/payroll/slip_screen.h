#pragma once

#include "register/register_screen.h"

class Dataset;
class TTab;
class DbLookupCombo;
class QGroupBox;
class QLineEdit;

// "Horelite - Folha de Pagamento": the slips, newest first, with their
// lines of earnings and deductions and the totals; the "CONSULTA" panel
// lists slips by code, by reference month or by person.
class TFHorelite : public RegisterScreen {
    Q_OBJECT
public:
    TFHorelite(TTab& tab, QWidget* parent = nullptr);
    ~TFHorelite() override;

    Dataset* slips() const { return TbFolha; }
    Dataset* lines() const { return TbItem; }
    RegisterArea* linesArea() const { return AreaItens; }

    // --- handlers -----------------------------------------------------------
    void ToolConsultaClick();
    void ToolRemoverClick();
    void BtnListaCodClick();
    void BtnListaRefClick();
    void BtnListaPessoaClick();
    void BtnPadraoClick();
    void printSlips(bool all);  // "Imprimir Selecionado", "Imprimir Todos"
    void showTotals();

    QGroupBox* PanelConsulta;
    QLineEdit* EdtCod;
    QLineEdit* EdtAte;
    QLineEdit* EdtMes;
    QLineEdit* EdtAno;
    DbLookupCombo* CmbPessoa;
    QLineEdit* EdtCred;
    QLineEdit* EdtDeb;
    QLineEdit* EdtTotal;

private:
    TTab& tab_;
    void listSlips(const class SqlCondition& which, const QString& notFound);

    Dataset* TbFunc;
    Dataset* TbDesc;
    Dataset* TbFolha;
    Dataset* TbItem;
    RegisterArea* AreaItens;
};
