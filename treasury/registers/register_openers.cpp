/*
 * Opens each register through a plain function, so a caller needs neither the screen's class nor
 * its header. All share the signature void(QWidget*), which lets them be passed as values: the
 * donor and congregation forms give them to Choice::opening, and the patrimony setup stores one in
 * openGroup. Changing one signature would break such uses.
 */
#include "registers/register_openers.h"

#include "database/modal_screen.h"
#include "registers/donor_screen.h"
#include "registers/registers.h"

void openBairroRegister(QWidget* parent) {
    showModal<TFBairro>(parent);
}
void openCidadeRegister(QWidget* parent) {
    showModal<TFCidade>(parent);
}
void openMinisterioRegister(QWidget* parent) {
    showModal<TFMinisterios>(parent);
}
void openCampoRegister(QWidget* parent) {
    showModal<TFCampo>(parent);
}
void openCongregRegister(QWidget* parent) {
    showModal<TFCongreg>(parent);
}
void openOfertaRegister(QWidget* parent) {
    showModal<TFOfertas>(parent);
}
void openDepartamentoRegister(QWidget* parent) {
    showModal<TFDepartamento>(parent);
}
void openDespesaRegister(QWidget* parent) {
    showModal<TFDespesas>(parent);
}
void openFormaPgtoRegister(QWidget* parent) {
    showModal<TFFormaPgto>(parent);
}
void openFornecedorAtividadeRegister(QWidget* parent) {
    showModal<TFFornecedorAtividade>(parent);
}
void openAgeFonRegister(QWidget* parent) {
    showModal<TFAgeFon>(parent);
}
void openDoadorRegister(QWidget* parent) {
    showModal<TFDoadores>(parent);
}
