#include "registers/supplier_screen.h"

#include "database/tab.h"
#include "database/treasury_church.h"
#include "registers/register_openers.h"

namespace {

ContactBookSetup supplierBook() {
    ContactBookSetup setup;
    setup.table = QStringLiteral("Fornec");
    setup.activityTable = QStringLiteral("FornecAtividade");
    setup.bairros = Tab->TbBairro;
    setup.cidades = Tab->TbCidade;
    setup.openBairro = openBairroRegister;
    setup.openCidade = openCidadeRegister;
    setup.openActivity = openFornecedorAtividadeRegister;
    setup.stateLookup = QStringLiteral("UF_Est");
    setup.church = treasuryChurch(*Tab->TbZelvara);
    return setup;
}

}  // namespace

TFFornec::TFFornec(QWidget* parent) : ContactBookScreen(Tab->db(), supplierBook(), parent) {
    setObjectName(QStringLiteral("FFornec"));
    setWindowTitle(QStringLiteral("Agenda: Contatos / Fornecedores"));
}
