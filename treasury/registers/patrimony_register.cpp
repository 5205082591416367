#include "registers/patrimony_register.h"

#include "database/tab.h"
#include "database/treasury_church.h"
#include "registers/register_openers.h"

namespace {

PatrimonySetup treasuryPatrimony(TTab& tab) {
    PatrimonySetup setup;
    setup.book = {QStringLiteral("Patrim"), QStringLiteral("CdDepart"), true};
    setup.groups = tab.TbDepart;
    setup.groupLookup = QStringLiteral("Departamen_to");
    setup.groupCaption = QStringLiteral("Departamento");
    setup.openGroup = [&tab](QWidget* p) { openDepartamentoRegister(tab, p); };
    setup.groupOpensOnF5 = true;
    setup.sharedNavigator = true;
    setup.print.church = treasuryChurch(*tab.TbZelvara);
    setup.print.groupLookup = setup.groupLookup;
    setup.print.noGroupCaption = QStringLiteral("Sem Departamento");
    setup.print.nameCaptionAndCode = true;
    setup.previewApart = true;
    return setup;
}

}  // namespace

TFPatrimonio::TFPatrimonio(TTab& tab, QWidget* parent)
    : PatrimonyScreen(tab.db(), treasuryPatrimony(tab), parent) {
    setObjectName(QStringLiteral("FPatrimonio"));
    setWindowTitle(QStringLiteral("Cadastro do Patrimônio"));
}
