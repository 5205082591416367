#include "receipts/firstfruits_screen.h"

#include "receipts/firstfruits_report.h"
#include "receipts/firstfruits_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "query/lookup_choice_combo.h"
#include "query/month_year_picker.h"
#include "registers/register_openers.h"
#include "report/report.h"
#include "ui/click_label.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/write_access.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");

}  // namespace

QString TFPrimicias::caption() {
    return QStringLiteral("Primícias");
}

// Builds the dataset before the widgets, because the editors, grid and navigator bind to it.
// Signals are connected after the widgets exist, and the first listing comes last, when everything
// it writes to is in place.
TFPrimicias::TFPrimicias(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFPrimicias"));
    setWindowTitle(caption());

    QryPrimicias = new Dataset(tab.db(), this);
    QryPrimicias->setObjectName(QStringLiteral("QryPrimicias"));
    QryPrimicias->setTable(QStringLiteral("Primicias"));
    // Cod settles the order of offerings made on the same date.
    QryPrimicias->setOrder(QStringLiteral("Data, Cod"));
    // No_me is not a column of Primicias: it is the donor's Nome, found by matching CdDoador with
    // Cod in Doador. The grid and the report's name column both read it.
    QryPrimicias->addKeyLookup(QStringLiteral("No_me"), QStringLiteral("CdDoador"),
                               QStringLiteral("Doador"), QStringLiteral("Cod"),
                               QStringLiteral("Nome"), QStringLiteral("Nome"));
    QryPrimicias->setDisplayFormat(QStringLiteral("Valor"), QStringLiteral(",0.00"));
    QryPrimicias->setCaption(QStringLiteral("CdDoador"), QStringLiteral("Cod"));
    // Runs for each new row and reads period_ at that moment, so the date follows the latest
    // listing and not the period in force when the screen was built.
    QryPrimicias->afterInsert = [this](Dataset& ds) {
        if (ChkAutoData->isChecked())
            ds.setValue(QStringLiteral("Data"), firstfruits::autoDate(tab_.today(), period_));
    };

    auto* main = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto action = [this, bar](const char* name, const QString& text) {
        QAction* a = bar->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    ToolInsert = action("ToolInsert", QStringLiteral("Novo"));
    ToolDelete = action("ToolDelete", QStringLiteral("Remover"));
    ToolCancel = action("ToolCancel", QStringLiteral("Cancelar"));
    ToolPost = action("ToolPost", QStringLiteral("Salvar"));
    ToolReport = action("ToolReport", QStringLiteral("Relatório"));
    auto* reports = new QMenu(this);
    QAction* byDate = reports->addAction(QStringLiteral("Data Valor"));
    byDate->setObjectName(QStringLiteral("MenuDataValor"));
    QAction* byName = reports->addAction(QStringLiteral("Data Nome Valor"));
    byName->setObjectName(QStringLiteral("MenuDataNomeValor"));
    ToolReport->setMenu(reports);
    // The report action has no handler of its own, only its two menu entries do, so a click on the
    // button must open the menu at once.
    if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(ToolReport)))
        b->setPopupMode(QToolButton::InstantPopup);
    bar->addSeparator();
    ToolExit = action("ToolExit", QStringLiteral("Sair"));
    main->addWidget(bar);

    // The offering being typed.
    auto* entry = new QGroupBox(this);
    auto* e = new QGridLayout(entry);
    EdCod = new DbLineEdit(QryPrimicias, QStringLiteral("CdDoador"), entry);
    EdCod->setObjectName(QStringLiteral("EdCod"));
    EdCod->setMaximumWidth(80);
    CbNome = new DbLookupCombo(entry);
    CbNome->setObjectName(QStringLiteral("CbNome"));
    CbNome->setListSource(tab.TbDoador, QStringLiteral("Cod"), QStringLiteral("Nome"));
    // This drop-down and EdCod are bound to the same field, CdDoador, so the donor can be given by
    // code or by name.
    CbNome->bind(QryPrimicias, QStringLiteral("CdDoador"));
    EdData = new DbDateEdit(QryPrimicias, QStringLiteral("Data"), entry);
    EdData->setObjectName(QStringLiteral("EdData"));
    ChkAutoData = new QCheckBox(QStringLiteral("Auto Data"), entry);
    ChkAutoData->setObjectName(QStringLiteral("ChkAutoData"));
    ChkAutoData->setToolTip(QStringLiteral("Inclui data de hoje"));
    ChkAutoData->setChecked(true);
    EdValor = new DbAmountEdit(QryPrimicias, QStringLiteral("Valor"), entry);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    BtnNovoCadastro = new QPushButton(QStringLiteral("[+]"), entry);
    BtnNovoCadastro->setObjectName(QStringLiteral("BtnNovoCadastro"));
    BtnNovoCadastro->setToolTip(QStringLiteral("Novo Cadastro"));
    // In a dialog, Qt lets Enter press an auto-default button. Turning that off keeps Enter in a
    // field from saving the row and starting another.
    BtnNovoCadastro->setAutoDefault(false);
    e->addWidget(new QLabel(QStringLiteral("Cod"), entry), 0, 0);
    auto* LbNome = new ClickLabel(QStringLiteral("Nome +"), entry);
    LbNome->setObjectName(QStringLiteral("LbNome"));
    LbNome->setCursor(Qt::PointingHandCursor);
    e->addWidget(LbNome, 0, 1);
    e->addWidget(new QLabel(QStringLiteral("Data"), entry), 0, 2);
    e->addWidget(new QLabel(QStringLiteral("Valor"), entry), 0, 4);
    e->addWidget(EdCod, 1, 0);
    e->addWidget(CbNome, 1, 1);
    e->addWidget(EdData, 1, 2);
    e->addWidget(ChkAutoData, 1, 3);
    e->addWidget(EdValor, 1, 4);
    e->addWidget(BtnNovoCadastro, 1, 5);
    e->setColumnStretch(1, 1);
    main->addWidget(entry);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);

    // The list with its navigator, counter and information line.
    auto* listBox = new QVBoxLayout;
    GridPrimicias = new DbGrid(this);
    GridPrimicias->setObjectName(QStringLiteral("GridPrimicias"));
    GridPrimicias->bind(QryPrimicias, {QStringLiteral("CdDoador"), QStringLiteral("No_me"),
                                       QStringLiteral("Data"), QStringLiteral("Valor")});
    GridPrimicias->setColumnWidths({60, 260, 90, 100});
    // Sends the grid's key presses through eventFilter, which handles F5.
    GridPrimicias->installEventFilter(this);
    listBox->addWidget(GridPrimicias, 1);
    auto* under = new QHBoxLayout;
    Navigator = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    Navigator->setObjectName(QStringLiteral("Navigator"));
    Navigator->bind(QryPrimicias);
    LbCounter = new QLabel(this);
    LbCounter->setObjectName(QStringLiteral("counter"));
    LbCounter->setToolTip(QStringLiteral("Quantidade de Registros"));
    LbInfo = new QLabel(this);
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    under->addWidget(Navigator);
    under->addWidget(LbCounter);
    under->addWidget(LbInfo, 1);
    listBox->addLayout(under);
    body->addLayout(listBox, 3);

    // The period listed.
    auto* periodBox = new QGroupBox(this);
    periodBox->setObjectName(QStringLiteral("PeriodPanel"));
    auto* p = new QGridLayout(periodBox);
    CbMes = new MonthYearPicker(QStringLiteral("Geral"), periodBox);
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->setCaptions(QStringLiteral("Mês"), QStringLiteral("Ano"));
    EdDataInicial = new DbDateEdit(periodBox);
    EdDataInicial->setObjectName(QStringLiteral("EdDataInicial"));
    EdDataFinal = new DbDateEdit(periodBox);
    EdDataFinal->setObjectName(QStringLiteral("EdDataFinal"));
    CbDoador = new LookupChoiceCombo(tab.db(), QStringLiteral("Doador"), QStringLiteral("Cod"),
                                     QStringLiteral("Nome"), periodBox);
    CbDoador->setObjectName(QStringLiteral("CbDoador"));
    CbDoador->installEventFilter(this);
    BtnPeriodo = new QPushButton(QStringLiteral("<!>"), periodBox);
    BtnPeriodo->setObjectName(QStringLiteral("BtnPeriodo"));
    BtnPeriodo->setToolTip(QStringLiteral("Ver Período"));
    BtnPeriodo->setAutoDefault(false);
    LbTotal = new QLabel(periodBox);
    LbTotal->setObjectName(QStringLiteral("Total"));
    LbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The counter moves on with the last widget of each grid row, so a label and its field share a
    // number. It ends at 7, one past the total in row 6, and that empty row takes the spare
    // height.
    int row = 0;
    p->addWidget(CbMes, row++, 0, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Data Inicial"), periodBox), row, 0);
    p->addWidget(EdDataInicial, row++, 1);
    p->addWidget(new QLabel(QStringLiteral("Data Final"), periodBox), row, 0);
    p->addWidget(EdDataFinal, row++, 1);
    p->addWidget(new QLabel(QStringLiteral("Doador"), periodBox), row, 0);
    p->addWidget(new QLabel(QStringLiteral("F7 = Limpar"), periodBox), row++, 1);
    p->addWidget(CbDoador, row++, 0, 1, 2);
    p->addWidget(BtnPeriodo, row++, 1);
    p->addWidget(new QLabel(QStringLiteral("Total"), periodBox), row, 0);
    p->addWidget(LbTotal, row++, 1);
    p->setRowStretch(row, 1);
    body->addWidget(periodBox, 1);

    // The period box is bound to the editing state along with the list. Changing the period would
    // reopen the dataset under a row that is still being typed.
    watchForUnsavedChanges(QryPrimicias);
    bindStateButtons(QryPrimicias,
                     {ToolInsert, ToolDelete, ToolReport, GridPrimicias, Navigator, periodBox},
                     {ToolCancel, ToolPost, BtnNovoCadastro});

    connect(ToolInsert, &QAction::triggered, this, &TFPrimicias::ToolInsertClick);
    connect(ToolDelete, &QAction::triggered, this, &TFPrimicias::ToolDeleteClick);
    connect(ToolCancel, &QAction::triggered, this, &TFPrimicias::ToolCancelClick);
    connect(ToolPost, &QAction::triggered, this, &TFPrimicias::ToolPostClick);
    connect(ToolExit, &QAction::triggered, this, &TFPrimicias::close);
    connect(byDate, &QAction::triggered, this,
            [this] { ToolReportClick(FirstfruitsLayout::DateValue); });
    connect(byName, &QAction::triggered, this,
            [this] { ToolReportClick(FirstfruitsLayout::DateNameValue); });
    connect(BtnNovoCadastro, &QPushButton::clicked, this, &TFPrimicias::BtnNovoCadastroClick);
    connect(LbNome, &ClickLabel::clicked, this, &TFPrimicias::LbNomeClick);
    connect(CbMes, &MonthYearPicker::monthChosen, this, &TFPrimicias::CbMesChange);
    connect(CbMes, &MonthYearPicker::yearChanged, this, &TFPrimicias::CbMesChange);
    connect(BtnPeriodo, &QPushButton::clicked, this, &TFPrimicias::BtnPeriodoClick);
    connect(EdDataFinal, &DbDateEdit::exited, this, &TFPrimicias::EdDataFinalExit);
    connect(ChkAutoData, &QCheckBox::toggled, this, &TFPrimicias::ChkAutoDataClick);
    // Keeps the counter and total in step when the dataset reloads its rows by itself.
    connect(QryPrimicias, &Dataset::rowsReset, this, &TFPrimicias::showTotals);

    setTabOrder(EdCod, CbNome);
    setTabOrder(CbNome, EdData);
    setTabOrder(EdData, ChkAutoData);
    setTabOrder(ChkAutoData, EdValor);
    // The box was ticked before its signal was connected, so the focus rule has to be applied once
    // by hand.
    ChkAutoDataClick();
    resize(900, 520);

    attempt([this] {
        // Noted before opening, because afterwards the table is open in either case and the
        // destructor could not tell who opened it. A table that was already open is only
        // refreshed, so that recent donors appear.
        donorsOpenedHere_ = !tab_.TbDoador->isOpen();
        if (donorsOpenedHere_)
            tab_.TbDoador->open();
        else
            tab_.TbDoador->refresh();
        CbDoador->reload();
        CbDoador->clearChoice();
    });
    const QDate today = tab.today();
    CbMes->setCurrent(today.year(), today.month());
    // Called directly so that the first listing does not depend on setCurrent emitting a signal.
    CbMesChange();
}

// Drops a row still being typed and gives back the donor table. The dataset is a child object,
// which Qt deletes only after this body has run, so it can still be used here. An exception
// leaving a destructor would end the program, hence the catch.
TFPrimicias::~TFPrimicias() {
    try {
        if (QryPrimicias->isEditing())
            QryPrimicias->cancel();
        if (donorsOpenedHere_)
            tab_.TbDoador->close();
    } catch (const DbError&) {
        // Closing: nothing left to tell the user.
    }
}

// The single path by which a new period or donor reaches the list. The three recorded values
// change only after the dataset has opened. If opening fails, the function leaves early, and the
// period, total condition and information line stay those of the last successful listing.
void TFPrimicias::listPeriod(const DateRange& period, const QVariant& donor,
                             const QString& information) {
    const SqlCondition where = firstfruits::listCondition(period, donor);
    const bool listed = attempt([this, &where] {
        QryPrimicias->setFilter(where.text, where.params);
        QryPrimicias->open();
    });
    if (!listed)
        return;
    period_ = period;
    listed_ = where;
    information_ = information;
    LbInfo->setText(information);
    // Must follow the assignment of listed_, which it reads. A rowsReset signal sent while the
    // dataset was opening would have totalled with the earlier condition, so the figures are
    // worked out again here.
    showTotals();
}

// The counter comes from the dataset, but the total is a query of its own over the table with
// listed_. A row still being typed is therefore not in the total until it has been posted, which
// is why saving and deleting both call this.
void TFPrimicias::showTotals() {
    LbCounter->setText(QString::number(QryPrimicias->isOpen() ? QryPrimicias->recordCount() : 0));
    Money sum;
    attempt([this, &sum] { sum = firstfruits::total(tab_.db(), listed_); });
    LbTotal->setText(sum.format());
}

// Serves both the month and the year signal. Month 0 stands for the whole year and goes on; a
// negative month means there is nothing to list.
void TFPrimicias::CbMesChange() {
    if (CbMes->month() < 0)
        return;
    const DateRange period = firstfruits::monthPeriod(CbMes->year(), CbMes->month());
    // Copies the month's bounds into the date fields, so that a custom period starts from what is
    // on screen. For March 2024 they become 01/03/2024 and 31/03/2024.
    EdDataInicial->setDate(period.first);
    EdDataFinal->setDate(period.last);
    // The null donor lists everyone: a name chosen in CbDoador counts only when the period button
    // is pressed.
    listPeriod(period, QVariant(),
               firstfruits::monthDescription(CbMes->periodWord(), CbMes->year()));
}

// Lists the typed dates for the chosen donor. The first problem found shows a message, puts the
// focus on the field to correct and stops, leaving the current listing as it was.
void TFPrimicias::BtnPeriodoClick() {
    // The typed dates are checked before they are used.
    for (DbDateEdit* edit : {EdDataInicial, EdDataFinal}) {
        // Tested before the empty case so that mistyped text gets the message about an invalid
        // date and not the request to fill one in.
        if (edit->hasInvalidDate()) {
            desktop().error(DbDateEdit::invalidDateMessage(edit->text()), QString(), this);
            edit->setFocus();
            return;
        }
        if (edit->date().isNull()) {
            desktop().warning(edit == EdDataInicial ? QStringLiteral("Defina a data inicial")
                                                    : QStringLiteral("Defina a data final"),
                              QString(), this);
            edit->setFocus();
            return;
        }
    }
    const DateRange period{EdDataInicial->date(), EdDataFinal->date()};
    // Both dates are known to be present here, so only their order is left to check.
    if (!period.isOrdered()) {
        desktop().warning(QStringLiteral("Data Inicial maior que a data final"), QString(), this);
        EdDataInicial->setFocus();
        return;
    }
    // A null key means no donor is chosen. The listing then covers all donors, and the empty name
    // keeps " de: " out of the information line.
    const QVariant donor = CbDoador->key();
    listPeriod(period, donor,
               firstfruits::datesDescription(EdDataInicial->text(), EdDataFinal->text(),
                                             donor.isNull() ? QString() : CbDoador->name()));
}

// Leaving the final date pulls an initial date in the future back to today. With today at 10
// March, 15 March becomes 10 March, while 5 March stays. An empty initial date is left alone.
void TFPrimicias::EdDataFinalExit() {
    const QDate first = EdDataInicial->date();
    if (first.isValid() && first > tab_.today())
        EdDataInicial->setDate(tab_.today());
}

void TFPrimicias::ChkAutoDataClick() {
    // While ticked, Enter and Tab pass the date by.
    EdData->setFocusPolicy(ChkAutoData->isChecked() ? Qt::ClickFocus : Qt::StrongFocus);
}

void TFPrimicias::ToolInsertClick() {
    if (!WriteAccess::check(*QryPrimicias, this))
        return;
    // Appending also runs afterInsert, so with "Auto Data" ticked the date is already filled in
    // when the focus reaches the donor's code.
    if (attempt([this] { QryPrimicias->append(); }))
        EdCod->setFocus();
}

// Returns true when the row was saved or when there was nothing to save, and false when access, a
// rule or the database stopped it. BtnNovoCadastroClick relies on this to decide whether to go on.
bool TFPrimicias::ToolPostClick() {
    if (!QryPrimicias->isEditing())
        return true;
    if (!WriteAccess::check(*QryPrimicias, this))
        return false;
    try {
        // The bounds are those of the listing, not of the date fields. If March is listed and
        // April dates are typed without pressing the period button, only March dates can be saved.
        // This also keeps a saved row's date within the period on screen.
        firstfruits::checkSave(QryPrimicias->value(QStringLiteral("Data")),
                               QryPrimicias->value(QStringLiteral("Valor")), period_);
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Warning);
        return false;
    }
    if (!post(*QryPrimicias))
        return false;
    showTotals();
    return true;
}

void TFPrimicias::BtnNovoCadastroClick() {
    // A row that could not be saved stays open for correction, and no new one is started. When no
    // row is being edited, this simply begins a new one.
    if (ToolPostClick())
        ToolInsertClick();
}

void TFPrimicias::LbNomeClick() {
    openDoadorRegister(tab_, this);
    // Donors added or renamed there show in both drop-downs.
    attempt([this] {
        if (tab_.TbDoador->isOpen())
            tab_.TbDoador->refresh();
        else
            tab_.TbDoador->open();
        CbDoador->reload();
    });
}

void TFPrimicias::ToolCancelClick() {
    attempt([this] { QryPrimicias->cancel(); });
}

// The empty list is dealt with first, then write access, and the question comes last, so the user
// is not asked to confirm a deletion that could not go ahead.
void TFPrimicias::ToolDeleteClick() {
    if (QryPrimicias->isEmpty()) {
        desktop().information(firstfruits::nothingToDeleteText(), QString(), this);
        return;
    }
    if (!WriteAccess::check(*QryPrimicias, this))
        return;
    // Only Yes goes on to delete; every other answer leaves the row in place.
    if (desktop().message(Desktop::Kind::Warning, QString(), firstfruits::deleteQuestion(),
                          Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
        return;
    attempt([this] { QryPrimicias->remove(); });
    showTotals();
}

void TFPrimicias::ToolReportClick(FirstfruitsLayout layout) {
    Dataset* settings = tab_.TbZelvara;
    // Reads the settings again so that the heading shows the church's data as now stored.
    attempt([settings] { settings->refresh(); });
    std::unique_ptr<Report> report =
        firstfruitsReport(*QryPrimicias, treasuryChurch(*settings), information_, layout);
    desktop().preview(*report, this);
}

// F7 in the donor box clears the choice, and F5 in the grid reads the rows again and updates the
// figures. Returning true ends the handling of those keys; everything else goes to the base class.
bool TFPrimicias::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // The cast is valid only because the event type was checked first.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == CbDoador && key == Qt::Key_F7) {
            CbDoador->clearChoice();
            return true;
        }
        if (watched == GridPrimicias && key == Qt::Key_F5) {
            attempt([this] { QryPrimicias->refresh(); });
            showTotals();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void openFirstfruitsScreen(TTab& tab, QWidget* parent) {
    TFPrimicias screen(tab, parent);
    screen.exec();
}
