#include "patrimony/patrimony_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "report/label_sheet.h"
#include "report/report.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");
const QString kNumero = QStringLiteral("Numero");
constexpr int kFieldWidth = 150;

QButtonGroup* radioGroup(QWidget* owner, QGroupBox* box, const QString& name,
                         const QStringList& captions, int checked) {
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i) {
        auto* radio = new QRadioButton(captions.at(i), box);
        radio->setObjectName(QStringLiteral("%1%2").arg(name).arg(i));
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    group->button(checked)->setChecked(true);
    return group;
}

// F5 in the groups' drop-down opens their register.
class F5Opener : public QObject {
public:
    // The control is the parent, so the filter is destroyed with it and the code that creates one
    // need not keep the pointer.
    F5Opener(QWidget* control, RegisterOpener open) : QObject(control), open_(std::move(open)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
            // The opener gets the control's top-level window rather than the drop-down itself;
            // returning true then keeps the key from reaching the drop-down.
            open_(static_cast<QWidget*>(watched)->window());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    RegisterOpener open_;
};

}  // namespace

PatrimonyScreen::PatrimonyScreen(Database& db, const PatrimonySetup& setup, QWidget* parent)
    : RegisterScreen(parent), db_(db), setup_(setup) {
    useShared(setup_.groups);

    TbPatrim = new Dataset(db_, this);
    TbPatrim->setObjectName(QStringLiteral("TbPatrim"));
    TbPatrim->setTable(setup_.book.table);
    TbPatrim->setFilter(QStringLiteral("Ativo = ?"), {true});
    TbPatrim->setOrder(kNome);
    TbPatrim->addLookup(setup_.groupLookup, setup_.book.groupColumn, setup_.groups, kCod, kNome);
    TbPatrim->addCalculated(QStringLiteral("Tot_al"), ColType::Double);
    TbPatrim->setDisplayFormat(QStringLiteral("Valor"), QStringLiteral(",0.00"));
    TbPatrim->setDisplayFormat(QStringLiteral("Tot_al"), QStringLiteral(",0.00"));
    // Counted things: shown as the numbers they are (101, 2), not as amounts.
    for (const QString& counted : {kNumero, QStringLiteral("Quantidade")})
        TbPatrim->setDisplayFormat(counted, QStringLiteral("0"));
    TbPatrim->calcFields = [](Dataset& row) {
        row.setCalculated(QStringLiteral("Tot_al"),
                          itemTotal(row.asDouble(QStringLiteral("Quantidade")),
                                    row.asDouble(QStringLiteral("Valor")))
                              .toDouble());
    };
    useOwn(TbPatrim);

    QryRelatorio = new Dataset(db_, this);
    QryRelatorio->setObjectName(QStringLiteral("QryRelatorio"));
    QryRelatorio->setTable(setup_.book.table);
    QryRelatorio->addLookup(setup_.groupLookup, setup_.book.groupColumn, setup_.groups, kCod,
                            kNome);
    QryRelatorio->setOrder(reportOrder_);
    reopenReportList();
    useOwn(QryRelatorio);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    body()->addWidget(PageControl1, 1);

    // ---- "Patrimônio": one item
    auto* itemPage = new QWidget;
    itemPage->setObjectName(QStringLiteral("TabPatrimonio"));
    auto* itemLayout = new QHBoxLayout(itemPage);
    PageControl1->addTab(itemPage, QStringLiteral("Patrimônio"));
    RegisterArea* area = addArea(TbPatrim);
    itemLayout->addWidget(area, 1, Qt::AlignTop);
    area->addShown(QStringLiteral("Cod"), kCod);
    area->addText(QStringLiteral("Número"), kNumero);
    area->addText(QStringLiteral("Nome"), kNome);
    area->addText(QStringLiteral("Quantidade"), QStringLiteral("Quantidade"));
    auto* valor = new DbAmountEdit(TbPatrim, QStringLiteral("Valor"));
    valor->setObjectName(QStringLiteral("EdtValor"));
    area->addRow(QStringLiteral("Valor"), valor);
    area->addShown(QStringLiteral("Total"), QStringLiteral("Tot_al"));
    area->addText(QStringLiteral("Estado de Conservação"), QStringLiteral("Estado"));
    Choice groupChoice(setup_.groups);
    if (!setup_.groupOpensOnF5)
        groupChoice.opening(setup_.openGroup);
    DbLookupCombo* group =
        area->addChoice(setup_.groupCaption, setup_.book.groupColumn, groupChoice);
    if (setup_.groupOpensOnF5 && setup_.openGroup) {
        group->setToolTip(QStringLiteral("F5 = Novo"));
        new F5Opener(group, setup_.openGroup);
    }
    // Where the item is and where it came from, beside what it is.
    area->startNextColumn();
    area->addText(QStringLiteral("Responsável"), QStringLiteral("Responsavel"));
    area->addText(QStringLiteral("Local"), QStringLiteral("Local"));
    area->addDate(QStringLiteral("Data Entrada"), QStringLiteral("DataEntrada"));
    area->addDate(QStringLiteral("Data Saida"), QStringLiteral("DataSaida"));
    area->addText(QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"));
    area->addText(QStringLiteral("Motivo"), QStringLiteral("Motivo"));
    area->addText(QStringLiteral("Marca"), QStringLiteral("Marca"));
    area->addText(QStringLiteral("Modelo"), QStringLiteral("Modelo"));
    area->addText(QStringLiteral("Serie"), QStringLiteral("Serie"));
    area->onNewRow([this](Dataset&) { PageControl1->setCurrentIndex(0); });
    area->beforeSave([this](Dataset& item) { prepareItemForSave(db_, setup_.book, item); },
                     Desktop::Kind::Warning);
    // The same number saved a moment before at another workstation.
    area->onUniqueKeyRefusal(
        [this](const Dataset& item) {
            const QVariant cod =
                item.state() == Dataset::State::Insert ? QVariant() : item.value(kCod);
            return numberTakenMessage(itemWithNumber(db_, setup_.book, item.value(kNumero), cod));
        },
        kNumero, Desktop::Kind::Warning);
    area->afterSave([this](Dataset&) {
        reopenReportList();
        for (Dataset* list : searchLists_)
            list->refresh();
        showCount();
    });
    DbNavigator::Buttons buttons = DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                   DbNavigator::Insert | DbNavigator::Edit | DbNavigator::Post |
                                   DbNavigator::Cancel;
    if (setup_.canDelete)
        buttons |= DbNavigator::Delete;
    DbNavigator* navigator = area->setNavigator(buttons);
    // Two columns of fields fit the short screens only if neither is
    // squeezed: every field keeps room for what it shows.
    area->keepFieldWidth(kFieldWidth);
    const QList<QPair<DbNavigator::Button, QString>> hints = {
        {DbNavigator::First, QStringLiteral("Inicio")},
        {DbNavigator::Prior, QStringLiteral("Voltar")},
        {DbNavigator::Next, QStringLiteral("Avançar")},
        {DbNavigator::Last, QStringLiteral("Final")},
        {DbNavigator::Insert, QStringLiteral("Novo")},
        {DbNavigator::Edit, QStringLiteral("Alterar")},
        {DbNavigator::Post, QStringLiteral("Salvar")},
        {DbNavigator::Cancel, QStringLiteral("Cancelar")}};
    for (const auto& [which, hint] : hints)
        if (QToolButton* b = navigator->button(which))
            b->setToolTip(hint);

    auto* side = new QVBoxLayout;
    itemLayout->addLayout(side);
    PanelCount = new QLabel(itemPage);
    PanelCount->setObjectName(QStringLiteral("PanelCount"));
    PanelCount->setToolTip(QStringLiteral("Quantidade de Registros"));
    PanelCount->setFrameShape(QFrame::Panel);
    PanelCount->setFrameShadow(QFrame::Sunken);
    side->addWidget(PanelCount);
    auto* ordem = new QGroupBox(QStringLiteral("Ordem Dados"), itemPage);
    RgOrdem = radioGroup(this, ordem, QStringLiteral("RbOrdem"),
                         {QStringLiteral("Código"), QStringLiteral("Nome")}, 1);
    connect(RgOrdem, &QButtonGroup::idClicked, this, &PatrimonyScreen::RgOrdemClick);
    side->addWidget(ordem);
    auto* filtro = new QGroupBox(QStringLiteral("Filtro"), itemPage);
    RgFiltro = radioGroup(
        this, filtro, QStringLiteral("RbFiltro"),
        {QStringLiteral("Ativos"), QStringLiteral("Removidos"), QStringLiteral("Todos")}, 0);
    connect(RgFiltro, &QButtonGroup::idClicked, this, &PatrimonyScreen::RgFiltroClick);
    side->addWidget(filtro);
    auto* pesquisa = new QGroupBox(QStringLiteral(" Pesquisa "), itemPage);
    auto* pesquisaForm = new QFormLayout(pesquisa);
    addSearchBox(pesquisaForm, QStringLiteral("Nome"), kNome);
    addSearchBox(pesquisaForm, QStringLiteral("Número"), kNumero);
    side->addWidget(pesquisa);
    side->addStretch(1);
    bindStateButtons(TbPatrim, {ordem, filtro, pesquisa}, {});

    // ---- "Etiqueta/Relatório": the items the printouts take
    auto* reportPage = new QWidget;
    reportPage->setObjectName(QStringLiteral("TabRelatorio"));
    auto* reportLayout = new QVBoxLayout(reportPage);
    PageControl1->addTab(reportPage, QStringLiteral("Etiqueta/Relatório"));
    auto* choices = new QHBoxLayout;
    RbTodosDepart = new QRadioButton(QStringLiteral("Todos Departamentos"), reportPage);
    RbTodosDepart->setObjectName(QStringLiteral("RbTodosDepart"));
    RbTodosDepart->setAutoExclusive(false);
    RbTodosDepart->setChecked(true);
    connect(RbTodosDepart, &QRadioButton::clicked, this, &PatrimonyScreen::RbTodosDepartClick);
    CmbDepart = new DbLookupCombo(reportPage);
    CmbDepart->setObjectName(QStringLiteral("CmbDepart"));
    CmbDepart->setListSource(setup_.groups, kCod, kNome);
    CmbDepart->setKey(QVariant());
    connect(CmbDepart, &DbLookupCombo::keyPicked, this, &PatrimonyScreen::CmbDepartChange);
    ChkTodos = new QCheckBox(QStringLiteral("Imprimir todos registros"), reportPage);
    ChkTodos->setObjectName(QStringLiteral("ChkTodos"));
    choices->addWidget(RbTodosDepart);
    choices->addWidget(CmbDepart, 1);
    choices->addWidget(ChkTodos);
    reportLayout->addLayout(choices);
    GridRelatorio = new DbGrid(reportPage);
    GridRelatorio->setObjectName(QStringLiteral("GridRelatorio"));
    GridRelatorio->bind(QryRelatorio, {kCod, kNumero, kNome});
    connect(GridRelatorio->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &PatrimonyScreen::GridRelatorioTitleClick);
    reportLayout->addWidget(GridRelatorio, 1);
    auto* reportFoot = new QHBoxLayout;
    if (setup_.sharedNavigator) {
        // Under the tabs, following the tab shown; over the report list it
        // only moves.
        area->layout()->removeWidget(navigator);
        navigator->setParent(this);
        body()->insertWidget(body()->indexOf(PageControl1) + 1, navigator);
        connect(PageControl1, &QTabWidget::currentChanged, this, [this, navigator, reportPage] {
            const bool report = PageControl1->currentWidget() == reportPage;
            navigator->bind(report ? QryRelatorio : TbPatrim);
            for (DbNavigator::Button which :
                 {DbNavigator::Insert, DbNavigator::Edit, DbNavigator::Post, DbNavigator::Cancel,
                  DbNavigator::Delete})
                if (QToolButton* b = navigator->button(which))
                    b->setVisible(!report);
        });
    } else {
        auto* reportNavigator =
            new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), reportPage);
        reportNavigator->setObjectName(QStringLiteral("NavRelatorio"));
        reportNavigator->bind(QryRelatorio);
        reportFoot->addWidget(reportNavigator);
    }
    reportFoot->addStretch(1);
    reportLayout->addLayout(reportFoot);

    // ---- "Lista": every item of the current filter
    if (setup_.listTab) {
        auto* listPage = new QWidget;
        listPage->setObjectName(QStringLiteral("TabLista"));
        auto* listLayout = new QVBoxLayout(listPage);
        PageControl1->addTab(listPage, QStringLiteral("Lista"));
        auto* grid = new DbGrid(listPage);
        grid->setObjectName(QStringLiteral("GridLista"));
        grid->bind(TbPatrim, {kCod, kNumero, kNome});
        listLayout->addWidget(grid, 1);
        auto* listNavigator =
            new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), listPage);
        listNavigator->setObjectName(QStringLiteral("NavLista"));
        listNavigator->bind(TbPatrim);
        listLayout->addWidget(listNavigator);
    }

    // ---- printouts
    setTools(Exit);
    if (setup_.printButtons) {
        auto* report = new QPushButton(QStringLiteral("Imprimir Relatório"), reportPage);
        report->setObjectName(QStringLiteral("BtnRelatorio"));
        connect(report, &QPushButton::clicked, this, &PatrimonyScreen::printReport);
        auto* labels =
            new QPushButton(QStringLiteral("Imprimir Etiquetas do Patrimônio"), reportPage);
        labels->setObjectName(QStringLiteral("BtnEtiquetas"));
        connect(labels, &QPushButton::clicked, this,
                [this] { printLabels(PatrimonyLabelModel::Plain, 2); });
        reportFoot->addWidget(report);
        reportFoot->addWidget(labels);
        bindStateButtons(TbPatrim, {report, labels}, {});
    } else {
        QAction* print = addTool(QStringLiteral("Imprimir"), [] {});
        print->setObjectName(QStringLiteral("ToolImprimir"));
        print->setIcon(standardIcon(QStyle::SP_FileDialogContentsView));
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("MenuImprimir"));
        const auto labelEntry = [this, menu](const QString& caption, PatrimonyLabelModel model,
                                             int columns) {
            QAction* entry = menu->addAction(caption);
            connect(entry, &QAction::triggered, this,
                    [this, model, columns] { printLabels(model, columns); });
        };
        labelEntry(QStringLiteral("Etiqueta 2 Colunas - A"), PatrimonyLabelModel::A, 2);
        labelEntry(QStringLiteral("Etiqueta 2 Colunas - B"), PatrimonyLabelModel::B, 2);
        labelEntry(QStringLiteral("Etiqueta 2 Colunas - C"), PatrimonyLabelModel::C, 2);
        labelEntry(QStringLiteral("Etiqueta 3 Colunas - A"), PatrimonyLabelModel::A, 3);
        labelEntry(QStringLiteral("Etiqueta 3 Colunas - B"), PatrimonyLabelModel::B, 3);
        labelEntry(QStringLiteral("Etiqueta 3 Colunas - C"), PatrimonyLabelModel::C, 3);
        QAction* report = menu->addAction(QStringLiteral("Relatório"));
        connect(report, &QAction::triggered, this, &PatrimonyScreen::printReport);
        print->setMenu(menu);
        if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(print)))
            button->setPopupMode(QToolButton::InstantPopup);
        toolBar()->removeAction(print);
        toolBar()->insertAction(tool(Exit), print);
        if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(print)))
            button->setPopupMode(QToolButton::InstantPopup);
    }

    // The item registered last is the one on show first.
    attempt([this] {
        const QVariant last = db_.scalar(
            QStringLiteral("SELECT MAX(Cod) FROM %1 WHERE Ativo = ?").arg(setup_.book.table),
            {true});
        if (!last.isNull())
            TbPatrim->locate(kCod, last);
    });
    showCount();
}

void PatrimonyScreen::addSearchBox(QFormLayout* form, const QString& caption,
                                   const QString& field) {
    // Every item, by name or by number; choosing one shows it as far as the
    // current filter holds it.
    auto* list = new Dataset(db_, this);
    // No filter is set, so removed items can be found here too. Each box sorts its list by the
    // field it shows.
    list->setTable(setup_.book.table);
    list->setOrder(field);
    useOwn(list);
    // Registered so that afterSave refreshes it along with the other search lists.
    searchLists_ << list;
    auto* box = new DbLookupCombo;
    box->setObjectName(QStringLiteral("CmbPesquisa") + field);
    box->setListSource(list, kCod, field);
    box->setKey(QVariant());
    connect(box, &DbLookupCombo::keyPicked, this, [this, box](const QVariant& cod) {
        // Locating another item would move the dataset off the row being edited, so a pick made
        // during an edit is ignored.
        if (!TbPatrim->isEditing())
            attempt([this, &cod] { TbPatrim->locate(kCod, cod); });
        // Emptied after every pick, found or not: the box is a way to jump to an item and does not
        // display the current one.
        box->setKey(QVariant());
    });
    form->addRow(caption, box);
}

PatrimonyFilter PatrimonyScreen::currentFilter() const {
    // A missing button group counts as choice 0, which lets the constructor open the report list
    // before the buttons exist. An id other than 1 or 2 also means Active.
    switch (RgFiltro ? RgFiltro->checkedId() : 0) {
        case 1:
            return PatrimonyFilter::Removed;
        case 2:
            return PatrimonyFilter::All;
        default:
            return PatrimonyFilter::Active;
    }
}

void PatrimonyScreen::showCount() {
    // Padded with zeros to three digits: 7 shows as "007", while 1234 is shown whole.
    PanelCount->setText(QStringLiteral("%1").arg(TbPatrim->recordCount(), 3, 10, QLatin1Char('0')));
}

void PatrimonyScreen::reopenReportList() {
    const QVariant group =
        (RbTodosDepart && !RbTodosDepart->isChecked() && CmbDepart) ? CmbDepart->key() : QVariant();
    attempt([this, &group] {
        // Condition and order are both set again on each call, so a caller only changes the
        // control or reportOrder_ and then calls this. With "Removidos" and group 4 chosen, the
        // list holds the items of group 4 that have left.
        const SqlCondition which = patrimonyReportCondition(setup_.book, group, currentFilter());
        QryRelatorio->setFilter(which.text, which.params);
        QryRelatorio->setOrder(reportOrder_);
        QryRelatorio->open();
    });
}

void PatrimonyScreen::RgFiltroClick(int) {
    if (TbPatrim->isEditing())
        return;
    // The clicked id is not used: the button group has already changed by the time the signal
    // arrives, and currentFilter reads it there.
    const SqlCondition filter = patrimonyFilterCondition(currentFilter());
    attempt([this, &filter] {
        TbPatrim->setFilter(filter.text, filter.params);
        TbPatrim->open();
    });
    // The report list uses the same filter, so it has to follow, and the count must be taken after
    // TbPatrim is open with the new condition.
    reopenReportList();
    showCount();
}

void PatrimonyScreen::RgOrdemClick(int choice) {
    if (TbPatrim->isEditing())
        return;
    attempt([this, choice] {
        // Only the register's order changes here; the report list keeps its own in reportOrder_.
        TbPatrim->setOrder(choice == 0 ? kCod : kNome);
        TbPatrim->refresh();
    });
}

void PatrimonyScreen::RbTodosDepartClick() {
    // Clicking a checked button that is not exclusive unchecks it, so it is set again: a click
    // here always ends with all groups chosen. The key is cleared before the list is reopened so
    // that both controls agree.
    RbTodosDepart->setChecked(true);
    CmbDepart->setKey(QVariant());
    reopenReportList();
}

void PatrimonyScreen::CmbDepartChange() {
    // An emptied drop-down means all groups, so the button follows the key. It must be set before
    // reopening, since reopenReportList reads it to decide whether the key counts.
    RbTodosDepart->setChecked(CmbDepart->key().isNull());
    reopenReportList();
}

void PatrimonyScreen::GridRelatorioTitleClick(int column) {
    static const QStringList fields = {kCod, kNumero, kNome};
    // Guards the lookup below against a section number outside the three bound columns.
    if (column < 0 || column >= fields.size())
        return;
    // Kept in a member, so the order chosen by a title click survives later changes of filter or
    // group. Clicking column 1 sorts by `Numero`.
    reportOrder_ = fields.at(column);
    reopenReportList();
}

bool PatrimonyScreen::readyToPrint() {
    // The printouts take their rows from QryRelatorio, not from the fields on the first tab, so
    // nothing is printed while an edit is pending. An empty or closed list also stops here,
    // without a message.
    if (TbPatrim->isEditing())
        return false;
    return QryRelatorio->isOpen() && !QryRelatorio->isEmpty();
}

void PatrimonyScreen::printReport() {
    if (!readyToPrint())
        return;
    const QString subtitle =
        RbTodosDepart->isChecked()
            ? QStringLiteral("Lista de ") + RbTodosDepart->text()
            : QStringLiteral("Lista do Departamento: ") + CmbDepart->currentText();
    auto report =
        patrimonyReport(patrimonyPrintRows(*QryRelatorio, ChkTodos->isChecked(), setup_.print),
                        setup_.print, subtitle);
    preview(std::move(report));
}

void PatrimonyScreen::printLabels(PatrimonyLabelModel model, int columns) {
    if (!readyToPrint())
        return;
    auto sheet =
        patrimonyLabels(patrimonyPrintRows(*QryRelatorio, ChkTodos->isChecked(), setup_.print),
                        model, columns, setup_.print);
    preview(std::move(sheet));
}

void PatrimonyScreen::preview(std::unique_ptr<PrintableDocument> printout) {
    // The printouts hold a copy of the rows: the screen may go on changing.
    if (setup_.previewApart)
        desktop().previewApart(std::move(printout), this);
    else
        desktop().preview(*printout, this);
}
