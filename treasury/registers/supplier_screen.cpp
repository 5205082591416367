#include "registers/supplier_screen.h"

#include "database/tab.h"
#include "database/treasury_church.h"
#include "register/register_area.h"
#include "registers/register_openers.h"
#include "ui/db_navigator.h"

#include <QToolButton>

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
    // This register's navigator speaks its own words.
    if (DbNavigator* navigator = mainArea() ? mainArea()->navigator() : nullptr)
        for (const auto& [which, hint] : {std::pair{DbNavigator::Insert, QStringLiteral("Novo")},
                                          std::pair{DbNavigator::Delete, QStringLiteral("Delete")},
                                          std::pair{DbNavigator::Edit, QStringLiteral("Edite")}})
            if (QToolButton* button = navigator->button(which)) {
                button->setToolTip(hint);
                button->setAccessibleName(hint);
            }
}
