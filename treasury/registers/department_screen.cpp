#include "registers/department_rules.h"
#include "registers/registers.h"

#include "data/dataset.h"
#include "database/tab.h"

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kAtivo = QStringLiteral("Ativo");

}  // namespace

TFDepartamento::TFDepartamento(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FDepartamento"));
    setWindowTitle(QStringLiteral("Cadastro de Departamentos"));
    // Its own object: the data module's shows only the active departments,
    // this register shows them all.
    TbDepart = new Dataset(tab.db(), this);
    TbDepart->setTable(QStringLiteral("Depart"));
    TbDepart->setOrder(kNome);
    useOwn(TbDepart);
    // What the other screens list is read again when this one closes.
    refreshWhenLeaving(tab.TbDepart);
    refreshWhenLeaving(tab.TbDepSal);

    RegisterArea* area = addArea(TbDepart);
    area->addText(QStringLiteral("Departamento"), kNome);
    area->addCheck(QStringLiteral("Ativo"), kAtivo);
    area->require(kNome);
    area->beforeNew([&tab] { checkCanAddDepartment(tab.db()); });
    area->setNewRowValue(kAtivo, true);
    // A department saved while a period is open has its balance row there,
    // written with the department itself.
    area->afterWrite([](Dataset& department) {
        ensureDepartmentBalance(department.database(),
                                department.value(QStringLiteral("Cod")).toInt());
    });
    area->setNavigator();
    area->table()->setCaption(QStringLiteral("Cod"), QStringLiteral("Código"));
    area->setList({QStringLiteral("Cod"), kNome});
    // "Sair" lets a pending change go without asking.
    setAskToSave(false);
}
