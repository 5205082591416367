#include "registers/patrimony_register.h"

#include "database/tab.h"
#include "database/treasury_church.h"
#include "registers/register_openers.h"

namespace {

PatrimonySetup treasuryPatrimony() {
    PatrimonySetup setup;
    setup.book = {QStringLiteral("Patrim"), QStringLiteral("CdDepart"), true};
    setup.groups = Tab->TbDepart;
    setup.groupLookup = QStringLiteral("Departamen_to");
    setup.groupCaption = QStringLiteral("Departamento");
    setup.openGroup = openDepartamentoRegister;
    setup.groupOpensOnF5 = true;
    setup.sharedNavigator = true;
    setup.print.church = treasuryChurch(*Tab->TbZelvara);
    setup.print.groupLookup = setup.groupLookup;
    setup.print.noGroupCaption = QStringLiteral("Sem Departamento");
    setup.print.nameCaptionAndCode = true;
    setup.previewApart = true;
    return setup;
}

}  // namespace

TFPatrimonio::TFPatrimonio(QWidget* parent)
    : PatrimonyScreen(Tab->db(), treasuryPatrimony(), parent) {
    setObjectName(QStringLiteral("FPatrimonio"));
    setWindowTitle(QStringLiteral("Cadastro do Patrimônio"));
}
