#pragma once

class QWidget;

// Each register opened modally and freed when it closes: the menu items and
// the " +" captions of other screens call these.
void openBairroRegister(QWidget* parent);               // TFBairro
void openCidadeRegister(QWidget* parent);               // TFCidade
void openMinisterioRegister(QWidget* parent);           // TFMinisterios
void openCampoRegister(QWidget* parent);                // TFCampo
void openCongregRegister(QWidget* parent);              // TFCongreg
void openOfertaRegister(QWidget* parent);               // TFOfertas
void openDepartamentoRegister(QWidget* parent);         // TFDepartamento
void openDespesaRegister(QWidget* parent);              // TFDespesas
void openFormaPgtoRegister(QWidget* parent);            // TFFormaPgto
void openFornecedorAtividadeRegister(QWidget* parent);  // TFFornecedorAtividade
void openAgeFonRegister(QWidget* parent);               // TFAgeFon
void openDoadorRegister(QWidget* parent);               // TFDoadores
