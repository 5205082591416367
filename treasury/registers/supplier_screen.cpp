#include "registers/supplier_screen.h"

#include "database/tab.h"
#include "database/treasury_church.h"
#include "register/register_area.h"
#include "registers/register_openers.h"
#include "ui/db_navigator.h"

#include <QToolButton>

namespace {

ContactBookSetup supplierBook(TTab& tab) {
    ContactBookSetup setup;
    setup.table = QStringLiteral("Fornec");
    setup.activityTable = QStringLiteral("FornecAtividade");
    setup.bairros = tab.TbBairro;
    setup.cidades = tab.TbCidade;
    setup.openBairro = [&tab](QWidget* p) { openBairroRegister(tab, p); };
    setup.openCidade = [&tab](QWidget* p) { openCidadeRegister(tab, p); };
    setup.openActivity = [&tab](QWidget* p) { openFornecedorAtividadeRegister(tab, p); };
    setup.stateLookup = QStringLiteral("UF_Est");
    setup.church = treasuryChurch(*tab.TbZelvara);
    return setup;
}

}  // namespace

TFFornec::TFFornec(TTab& tab, QWidget* parent)
    : ContactBookScreen(tab.db(), supplierBook(tab), parent) {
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
