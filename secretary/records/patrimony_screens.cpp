#include "records/patrimony_screens.h"

#include "database/tab.h"
#include "host/screen_registry.h"
#include "host/secretary_church.h"

namespace {

PatrimonySetup secretaryPatrimony(TTab& tab) {
    PatrimonySetup setup;
    setup.book = {QStringLiteral("Patrimonio"), QStringLiteral("CdFunEcles"), false};
    setup.groups = tab.TbFuncEcles1;
    setup.groupLookup = QStringLiteral("Func_Ecles");
    setup.groupCaption = QStringLiteral("Departamento +");
    // Captures nothing and looks the host up when called; without a host it does nothing.
    setup.openGroup = [](QWidget*) {
        if (ScreenHost* host = screenHost())
            host->openScreen(QStringLiteral("TFFuncEcles"));
    };
    setup.groupOpensOnF5 = false;
    setup.canDelete = true;
    setup.listTab = true;
    setup.printButtons = true;
    setup.print.church = secretaryChurch(*tab.TbOrvel);
    setup.print.secretaryHeader = true;
    // Copied from the field set above, so it has to come after it.
    setup.print.groupLookup = setup.groupLookup;
    setup.print.noGroupCaption = QStringLiteral("Sem Função Eclesiástica");
    setup.print.nameCaptionAndCode = false;
    return setup;
}

}  // namespace

TFPatrimonio::TFPatrimonio(TTab& tab, QWidget* parent)
    : PatrimonyScreen(tab.db(), secretaryPatrimony(tab), parent) {
    setObjectName(QStringLiteral("FPatrimonio"));
    setWindowTitle(QStringLiteral("Cadastro do Patrimônio"));
}

void installPatrimonyScreens() {
    ScreenRegistry::define(QStringLiteral("TFPatrimonio"),
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFPatrimonio>, {}});
}
