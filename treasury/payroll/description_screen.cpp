#include "payroll/description_screen.h"

#include "payroll/payroll_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"
#include "ui/write_access.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>

TFHoreliteDesc::TFHoreliteDesc(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FHoreliteDesc"));
    setWindowTitle(QStringLiteral("Horelite - Descrição de Lançamentos"));
    TbDesc = new Dataset(tab_.db(), this);
    TbDesc->setTable(QStringLiteral("HoleriteDesc"));
    TbDesc->setFilter(QStringLiteral("Ativo = ?"), {true});
    TbDesc->setOrder(QStringLiteral("Descricao"));
    TbDesc->setCaption(QStringLiteral("IdDesc"), QStringLiteral("Cod"));
    useOwn(TbDesc);

    RegisterArea* area = addArea(TbDesc);
    body()->addWidget(area, 1);
    area->addText(QStringLiteral("Descrição"), QStringLiteral("Descricao"));
    area->addCheck(QStringLiteral("Ativo"), QStringLiteral("Ativo"));
    area->setList({QStringLiteral("IdDesc"), QStringLiteral("Descricao")});
    area->setNewRowValue(QStringLiteral("Ativo"), true);
    area->setRefusalCaption([](const QString& message) {
        return message == QStringLiteral("Preencha o Campo Descrição!") ? QStringLiteral("Aviso")
                                                                        : QStringLiteral("Atenção");
    });
    area->beforeSave([this](Dataset& row) { payroll::prepareDescriptionForSave(tab_.db(), row); },
                     Desktop::Kind::Warning);

    QAction* remover = addTool(QStringLiteral("Remover"), [this] { ToolRemoverClick(); });
    remover->setObjectName(QStringLiteral("ToolRemover"));
    remover->setIcon(standardIcon(QStyle::SP_TrashIcon));
    toolBar()->removeAction(remover);
    toolBar()->insertAction(tool(Cancel), remover);
    addEditTool();
}

void TFHoreliteDesc::ToolRemoverClick() {
    if (TbDesc->isEmpty() || !WriteAccess::check(tab_.db(), this))
        return;
    attempt([this] {
        if (payroll::descriptionInUse(tab_.db(), TbDesc->value(QStringLiteral("IdDesc")))) {
            desktop().message(Desktop::Kind::Warning, QStringLiteral("Aviso"),
                              QStringLiteral("Este Item não pode ser removido, pois já relacionado "
                                             "em outras tabelas"),
                              Desktop::Ok, Desktop::Ok, this);
            return;
        }
        if (desktop().message(Desktop::Kind::Question, QStringLiteral("ATENÇÃO"),
                              QStringLiteral("Tem certeza que deseja remover este cadastro ?"),
                              Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
            return;
        TbDesc->remove();
    });
}
