#include "registers/register_openers.h"

#include "database/modal_screen.h"
#include "registers/donor_screen.h"
#include "registers/registers.h"

void openBairroRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFBairro>(tab, parent);
}
void openCidadeRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFCidade>(tab, parent);
}
void openMinisterioRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFMinisterios>(tab, parent);
}
void openCampoRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFCampo>(tab, parent);
}
void openCongregRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFCongreg>(tab, parent);
}
void openOfertaRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFOfertas>(tab, parent);
}
void openDepartamentoRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFDepartamento>(tab, parent);
}
void openDespesaRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFDespesas>(tab, parent);
}
void openFormaPgtoRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFFormaPgto>(tab, parent);
}
void openFornecedorAtividadeRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFFornecedorAtividade>(tab, parent);
}
void openAgeFonRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFAgeFon>(tab, parent);
}
void openDoadorRegister(TTab& tab, QWidget* parent) {
    showModalOnTab<TFDoadores>(tab, parent);
}
