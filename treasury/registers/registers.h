#pragma once

#include "register/register_screen.h"

class Dataset;
class QLabel;
class RecordSearch;
class TTab;

// The treasury's simple registers, each declared over RegisterScreen in a
// few lines. Caption and table beside each class; the donors are in
// donor_screen.h, the functions that open each register in
// register_openers.h.

// "Cadastro de Bairros" — Bairro (shared TbBairro).
class TFBairro : public RegisterScreen {
    Q_OBJECT
public:
    TFBairro(TTab& tab, QWidget* parent = nullptr);
};

// "Cadastro de Cidades" — Cidade (shared TbCidade).
class TFCidade : public RegisterScreen {
    Q_OBJECT
public:
    TFCidade(TTab& tab, QWidget* parent = nullptr);
};

// "Função Eclesiástica" — Ministerio (shared TbMinisterio).
class TFMinisterios : public RegisterScreen {
    Q_OBJECT
public:
    TFMinisterios(TTab& tab, QWidget* parent = nullptr);
};

// "Campo / Distrito" — Campo (shared TbCampo).
class TFCampo : public RegisterScreen {
    Q_OBJECT
public:
    TFCampo(TTab& tab, QWidget* parent = nullptr);
};

// "Congregações" — Congreg (shared TbCongreg), with the number of congregations.
class TFCongreg : public RegisterScreen {
    Q_OBJECT
public:
    TFCongreg(TTab& tab, QWidget* parent = nullptr);
    QLabel* PanelTotal;

private:
    void showTotal();
    TTab& tab_;
};

// "Cadastro de Ofertas" — Oferta (shared TbOferta); inactive kinds in red.
class TFOfertas : public RegisterScreen {
    Q_OBJECT
public:
    TFOfertas(TTab& tab, QWidget* parent = nullptr);
};

// "Cadastro de Departamentos" — Depart (own object, active and inactive);
// a department saved while a period is open gets its balance row there.
class TFDepartamento : public RegisterScreen {
    Q_OBJECT
public:
    TFDepartamento(TTab& tab, QWidget* parent = nullptr);
    Dataset* TbDepart;
};

// "Despesas" — Desp1 (groups) and Desp2 (their items), own objects.
class TFDespesas : public RegisterScreen {
    Q_OBJECT
public:
    TFDespesas(TTab& tab, QWidget* parent = nullptr);
    Dataset* TbDesp1;
    Dataset* TbDesp2;
    RegisterArea* Geral;
    RegisterArea* Sub;
};

// "Forma Pagto / Recto" — FormaPgto (shared TbFormaPgto).
class TFFormaPgto : public RegisterScreen {
    Q_OBJECT
public:
    TFFormaPgto(TTab& tab, QWidget* parent = nullptr);
};

// "Atividade Fornecedor" — FornecAtividade (shared TbFornecAtiv).
class TFFornecedorAtividade : public RegisterScreen {
    Q_OBJECT
public:
    TFFornecedorAtividade(TTab& tab, QWidget* parent = nullptr);
};

// "Agenda Telefônica" — AgeFon (own object), with a search and its report.
class TFAgeFon : public RegisterScreen {
    Q_OBJECT
public:
    TFAgeFon(TTab& tab, QWidget* parent = nullptr);
    Dataset* TbAgeFon;
    RecordSearch* CmbPesquisa;

private:
    void printPhoneBook();
    TTab& tab_;
};
