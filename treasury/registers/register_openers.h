#pragma once

class QWidget;
class TTab;

// Each register opened modally and freed when it closes: the menu items and
// the " +" captions of other screens call these.
void openBairroRegister(TTab& tab, QWidget* parent);               // TFBairro
void openCidadeRegister(TTab& tab, QWidget* parent);               // TFCidade
void openMinisterioRegister(TTab& tab, QWidget* parent);           // TFMinisterios
void openCampoRegister(TTab& tab, QWidget* parent);                // TFCampo
void openCongregRegister(TTab& tab, QWidget* parent);              // TFCongreg
void openOfertaRegister(TTab& tab, QWidget* parent);               // TFOfertas
void openDepartamentoRegister(TTab& tab, QWidget* parent);         // TFDepartamento
void openDespesaRegister(TTab& tab, QWidget* parent);              // TFDespesas
void openFormaPgtoRegister(TTab& tab, QWidget* parent);            // TFFormaPgto
void openFornecedorAtividadeRegister(TTab& tab, QWidget* parent);  // TFFornecedorAtividade
void openAgeFonRegister(TTab& tab, QWidget* parent);               // TFAgeFon
void openDoadorRegister(TTab& tab, QWidget* parent);               // TFDoadores
