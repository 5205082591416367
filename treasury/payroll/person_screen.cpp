#include "payroll/person_screen.h"

#include "ui/db_mask_edit.h"

#include "payroll/payroll_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/text_fold.h"
#include "database/tab.h"
#include "query/text_match.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"
#include "ui/write_access.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

TFHorelitePessoa::TFHorelitePessoa(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FHorelitePessoa"));
    setWindowTitle(QStringLiteral("Horelite - Cadastro de Pessoas / Funcionários"));
    TbFunc = new Dataset(tab_.db(), this);
    TbFunc->setTable(QStringLiteral("HoleriteFunc"));
    TbFunc->setOrder(QStringLiteral("Nome"));
    TbFunc->setCaption(QStringLiteral("IdFunc"), QStringLiteral("Cod"));
    TbFunc->setCaption(QStringLiteral("Cpf"), QStringLiteral("C P F"));
    TbFunc->addCalculated(QStringLiteral("C_PF"), ColType::Text, QStringLiteral("C P F"));
    TbFunc->calcFields = [](Dataset& row) {
        row.setCalculated(QStringLiteral("C_PF"),
                          payroll::cpfShown(row.value(QStringLiteral("Cpf")).toString()));
    };
    useOwn(TbFunc);

    RegisterArea* area = addArea(TbFunc);
    body()->addWidget(area, 1);
    area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
    // Typed under its mask, stored as the eleven digits, listed masked again.
    auto* cpf = new DbMaskEdit(this);
    cpf->setObjectName(QStringLiteral("EdtCpf"));
    cpf->setEditMask(QStringLiteral("999.999.999-99;0;_"));
    cpf->bind(TbFunc, QStringLiteral("Cpf"));
    area->addRow(QStringLiteral("C P F"), cpf);
    area->addText(QStringLiteral("Identidade"), QStringLiteral("Identidade"));
    area->addDate(QStringLiteral("Data Nascimento"), QStringLiteral("DataNasc"));
    area->addText(QStringLiteral("Mãe"), QStringLiteral("Mae"));
    area->addText(QStringLiteral("Pai"), QStringLiteral("Pai"));
    for (const QString& field : {QStringLiteral("Inss"), QStringLiteral("Fgts")}) {
        auto* edit = new DbAmountEdit(TbFunc, field);
        edit->setObjectName(QStringLiteral("Edt") + field);
        area->addRow(field, edit);
    }
    area->setNewRowValue(QStringLiteral("Ativo"), true);
    area->setRefusalCaption([](const QString&) { return QStringLiteral("Atenção"); });

    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("Localizar"), this));
    EdtLocalizar = new QLineEdit(this);
    EdtLocalizar->setObjectName(QStringLiteral("EdtLocalizar"));
    find->addWidget(EdtLocalizar, 1);
    auto* localizar = new QPushButton(QStringLiteral("Localizar"), this);
    localizar->setObjectName(QStringLiteral("BtnLocalizar"));
    connect(localizar, &QPushButton::clicked, this, &TFHorelitePessoa::BtnLocalizarClick);
    auto* todos = new QPushButton(QStringLiteral("Todos"), this);
    todos->setObjectName(QStringLiteral("BtnTodos"));
    connect(todos, &QPushButton::clicked, this, &TFHorelitePessoa::BtnTodosClick);
    find->addWidget(localizar);
    find->addWidget(todos);
    body()->addLayout(find);
    area->setList({QStringLiteral("IdFunc"), QStringLiteral("Nome"), QStringLiteral("C_PF")});
    bindStateButtons(TbFunc, {EdtLocalizar, localizar, todos}, {});

    // "Salvar" asks about a name already registered; "Remover" takes the
    // person's slips along.
    setTools(New | Cancel | Exit);
    QAction* salvar = addTool(
        QStringLiteral("Salvar"), [this] { ToolSalvarClick(); }, false);
    salvar->setObjectName(QStringLiteral("ToolSalvar"));
    salvar->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    QAction* remover = addTool(QStringLiteral("Remover"), [this] { ToolRemoverClick(); });
    remover->setObjectName(QStringLiteral("ToolRemover"));
    remover->setIcon(standardIcon(QStyle::SP_TrashIcon));
    addEditTool();
    for (QAction* a : {remover, salvar}) {
        toolBar()->removeAction(a);
        toolBar()->insertAction(tool(Exit), a);
    }
    bindStateButtons(TbFunc, {remover}, {salvar});
}

void TFHorelitePessoa::ToolSalvarClick() {
    if (!TbFunc->isEditing())
        return;
    try {
        if (payroll::preparePersonForSave(tab_.db(), *TbFunc)) {
            const Desktop::Button answer = desktop().message(
                Desktop::Kind::Warning, QStringLiteral("ATENÇÃO"),
                QStringLiteral("Já tem cadastro com este nome, deseja continuar?"),
                Desktop::Yes | Desktop::No | Desktop::Cancel, Desktop::No, this);
            if (answer == Desktop::No)
                return;
            if (answer != Desktop::Yes) {
                mainArea()->cancelEdit();
                return;
            }
        }
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QStringLiteral("Atenção"), this);
        focusField(e.field());
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    mainArea()->save();
}

void TFHorelitePessoa::ToolRemoverClick() {
    if (TbFunc->isEmpty() || !WriteAccess::check(tab_.db(), this))
        return;
    if (desktop().message(Desktop::Kind::Warning, QStringLiteral("ATENÇÃO"),
                          QStringLiteral("Tem certeza que deseja remover este cadastro ?\n"
                                         "Todos os registros relacionados a este cadastros serão "
                                         "removidos !\nNão será possivel recuperar as informações "
                                         "posteriormente !"),
                          Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
        return;
    attempt([this] {
        payroll::removePerson(tab_.db(), TbFunc->value(QStringLiteral("IdFunc")));
        TbFunc->refresh();
    });
}

void TFHorelitePessoa::BtnLocalizarClick() {
    const SqlCondition match =
        textMatch(QStringLiteral("Nome"), MatchForm::Contains, EdtLocalizar->text());
    attempt([this, &match] {
        TbFunc->setFilter(match.text, match.params);
        TbFunc->open();
    });
}

// Drops the filter left by BtnLocalizarClick and reopens the list; the text in EdtLocalizar stays.
void TFHorelitePessoa::BtnTodosClick() {
    attempt([this] {
        TbFunc->setFilter(QString());
        TbFunc->open();
    });
}
