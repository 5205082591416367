#include "cashbook/pending_screen.h"

#include "cashbook/expense_items.h"
#include "cashbook/open_period.h"
#include "cashbook/pending_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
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
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");

}  // namespace

QString TFPendencia::caption() {
    return QStringLiteral("Cadastro de Pendências");
}

// The dataset is configured before the controls bind to it, and FormCreate runs last because it
// opens that dataset and writes into the period edits and the counter, which must exist by then.
TFPendencia::TFPendencia(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFPendencia"));
    setWindowTitle(caption());

    TbPend = new Dataset(tab.db(), this);
    TbPend->setObjectName(QStringLiteral("TbPend"));
    TbPend->setTable(QStringLiteral("Pend"));
    TbPend->setOrder(QStringLiteral("Data, Cod"));
    TbPend->setDisplayFormat(QStringLiteral("Valor"), QStringLiteral(",0.00"));
    // This first filter has to agree with the radio button checked below: Baixa false is the
    // pending view.
    TbPend->setFilter(QStringLiteral("Baixa = ?"), {false});
    // Runs for each new row, so an item starts dated today and unsettled, which is what the
    // pending view shows.
    TbPend->afterInsert = [this](Dataset& ds) {
        ds.setValue(QStringLiteral("Data"), tab_.today());
        ds.setValue(QStringLiteral("Baixa"), false);
    };

    auto* main = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Navigator = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                    DbNavigator::Insert | DbNavigator::Post | DbNavigator::Cancel,
                                this);
    Navigator->setObjectName(QStringLiteral("Navigator"));
    bar->addWidget(Navigator);
    bar->addSeparator();
    ToolExit = bar->addAction(QStringLiteral("Sair"));
    ToolExit->setObjectName(QStringLiteral("ToolExit"));
    main->addWidget(bar);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);

    // The item being typed.
    auto* entry = new QGroupBox(this);
    auto* g = new QGridLayout(entry);
    const auto line = [this, entry](const char* name, const QString& field) {
        auto* e = new DbLineEdit(TbPend, field, entry);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    const auto lookup = [this, entry](const char* name, Dataset* list, const QString& field) {
        auto* c = new DbLookupCombo(entry);
        c->setObjectName(QString::fromLatin1(name));
        c->setListSource(list, kCod, kNome);
        c->bind(TbPend, field);
        return c;
    };
    EdDoc = line("EdDoc", QStringLiteral("Doc"));
    EdData = new DbDateEdit(TbPend, QStringLiteral("Data"), entry);
    EdData->setObjectName(QStringLiteral("EdData"));
    EdData->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab and Enter
    EdHistorico = line("EdHistorico", QStringLiteral("Historico"));
    EdObs = line("EdObs", QStringLiteral("Obs"));
    EdValor = new DbAmountEdit(TbPend, QStringLiteral("Valor"), entry);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    EdValor->setMaxLength(15);
    CbDesp1 = lookup("CbDesp1", tab.TbDesp1, QStringLiteral("CdDesp1"));
    // The drop-down can name only items that its list currently holds, so the filter on TbDesp2
    // affects what it shows for the current row as well as what it offers.
    CbDesp2 = lookup("CbDesp2", tab.TbDesp2, QStringLiteral("CdDesp2"));
    CbDepart = lookup("CbDepart", tab.TbDepart, QStringLiteral("CdDepart"));
    CbCongreg = lookup("CbCongreg", tab.TbCongreg, QStringLiteral("CdCongreg"));
    EdDataBaixa = new DbDateEdit(TbPend, QStringLiteral("DataBaixa"), entry);
    EdDataBaixa->setObjectName(QStringLiteral("EdDataBaixa"));

    // The lambda advances this counter by reference, and the period box, the check box and the
    // final stretch carry on from where it stops.
    int row = 0;
    const auto add = [g, &row, entry](const QString& caption, QWidget* field) {
        g->addWidget(new QLabel(caption, entry), row, 0);
        g->addWidget(field, row, 1);
        ++row;
    };
    add(QStringLiteral("Doc"), EdDoc);
    add(QStringLiteral("Data Lançamento"), EdData);
    add(QStringLiteral("Histórico"), EdHistorico);
    add(QStringLiteral("Obs"), EdObs);
    add(QStringLiteral("Valor"), EdValor);
    add(QStringLiteral("Despesa Geral"), CbDesp1);
    add(QStringLiteral("Sub Despesa"), CbDesp2);
    add(QStringLiteral("Departamento"), CbDepart);
    add(QStringLiteral("Congregação"), CbCongreg);
    add(QStringLiteral("Data Baixa"), EdDataBaixa);

    // The open period the settlement date must fall in.
    auto* period = new QGroupBox(QStringLiteral("Período"), entry);
    auto* p = new QHBoxLayout(period);
    EdPeriodoIni = new QLineEdit(period);
    EdPeriodoIni->setObjectName(QStringLiteral("EdPeriodoIni"));
    EdPeriodoFim = new QLineEdit(period);
    EdPeriodoFim->setObjectName(QStringLiteral("EdPeriodoFim"));
    // These two only display the period read in FormCreate, and stay empty when no period is open.
    for (QLineEdit* e : {EdPeriodoIni, EdPeriodoFim}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        p->addWidget(e);
    }
    g->addWidget(period, row++, 0, 1, 2);
    ChkLancar = new QCheckBox(QStringLiteral("&Baixar e Lançar no Cadastro de Débitos"), entry);
    ChkLancar->setObjectName(QStringLiteral("ChkLancar"));
    g->addWidget(ChkLancar, row++, 0, 1, 2);
    g->setRowStretch(row, 1);
    body->addWidget(entry, 2);

    // The list of the view chosen.
    auto* listBox = new QGroupBox(this);
    auto* l = new QVBoxLayout(listBox);
    auto* views = new QHBoxLayout;
    RbPendencias = new QRadioButton(QStringLiteral("&Pendências"), listBox);
    RbPendencias->setObjectName(QStringLiteral("RbPendencias"));
    RbPendencias->setChecked(true);
    RbArquivo = new QRadioButton(QStringLiteral("&Arquivo"), listBox);
    RbArquivo->setObjectName(QStringLiteral("RbArquivo"));
    views->addWidget(RbPendencias);
    views->addWidget(RbArquivo);
    views->addStretch(1);
    LbCounter = new QLabel(listBox);
    LbCounter->setObjectName(QStringLiteral("counter"));
    LbCounter->setToolTip(QStringLiteral("Quantidade de Registros"));
    views->addWidget(LbCounter);
    l->addLayout(views);
    GridPend = new DbGrid(listBox);
    GridPend->setObjectName(QStringLiteral("GridPend"));
    GridPend->setToolTip(QStringLiteral("Lançamentos Aguardando Confirmação"));
    GridPend->bind(TbPend, {QStringLiteral("Doc"), QStringLiteral("Data"),
                            QStringLiteral("Historico"), QStringLiteral("Valor")});
    l->addWidget(GridPend, 1);
    body->addWidget(listBox, 3);

    Navigator->bind(TbPend);
    // Insert, post and cancel are routed to the screen's own methods, so that the write-access
    // check and the settlement rules apply to the navigator's buttons.
    Navigator->setAction(DbNavigator::Insert, [this] { ToolInsertClick(); });
    Navigator->setAction(DbNavigator::Post, [this] { ToolPostClick(); });
    Navigator->setAction(DbNavigator::Cancel, [this] { ToolCancelClick(); });
    watchForUnsavedChanges(TbPend);
    bindStateButtons(TbPend, {GridPend, RbPendencias, RbArquivo}, {});

    // The chain follows the grid from top to bottom but leaves out EdData, which takes the focus
    // only by a click.
    setTabOrder(EdDoc, EdHistorico);
    setTabOrder(EdHistorico, EdObs);
    setTabOrder(EdObs, EdValor);
    setTabOrder(EdValor, CbDesp1);
    setTabOrder(CbDesp1, CbDesp2);
    setTabOrder(CbDesp2, CbDepart);
    setTabOrder(CbDepart, CbCongreg);
    setTabOrder(CbCongreg, EdDataBaixa);
    setTabOrder(EdDataBaixa, ChkLancar);

    // The screen watches the focus of this drop-down in eventFilter, to narrow its list on entry
    // and widen it on leaving.
    CbDesp2->installEventFilter(this);
    connect(CbDesp1, &DbLookupCombo::keyPicked, this, &TFPendencia::CbDesp1Click);
    connect(RbPendencias, &QRadioButton::clicked, this, &TFPendencia::RbViewClick);
    connect(RbArquivo, &QRadioButton::clicked, this, &TFPendencia::RbViewClick);
    connect(ToolExit, &QAction::triggered, this, &TFPendencia::close);
    connect(TbPend, &Dataset::rowsReset, this, &TFPendencia::showCounter);
    connect(this, &Screen::closed, this, &TFPendencia::FormClose);
    resize(900, 460);
    FormCreate();
}

// Covers a screen destroyed without having been closed. TbPend is a child object, so it still
// exists here; QObject deletes children only after this body has run. After a normal close the
// call finds nothing open and returns at once.
TFPendencia::~TFPendencia() {
    FormClose();
}

void TFPendencia::FormCreate() {
    attempt([this] {
        // Lists that are already open belong to someone else and are only read again; the ones
        // opened here are remembered in opened_, so that FormClose closes those and no others.
        for (Dataset* shared : {tab_.TbDepart, tab_.TbDesp1, tab_.TbCongreg}) {
            if (shared->isOpen()) {
                shared->refresh();
            } else {
                shared->open();
                opened_ << shared;
            }
        }
        // Every item, so that each pending item shows its item's name.
        itemsOpenedHere_ = !tab_.TbDesp2->isOpen();
        narrowExpenseItems(*tab_.TbDesp2, QVariant(), false);
        // Read once and kept while the screen is open; ToolPostClick passes this same value to
        // each save.
        period_ = currentOpenPeriod(tab_);
        if (period_) {
            EdPeriodoIni->setText(period_->first.toString(QStringLiteral("dd/MM/yyyy")));
            EdPeriodoFim->setText(period_->last.toString(QStringLiteral("dd/MM/yyyy")));
        }
        TbPend->open();
        showCounter();
    });
}

// Can be reached twice, from the closed signal and from the destructor; the first test makes the
// second call do nothing once the dataset is closed and opened_ is empty.
void TFPendencia::FormClose() {
    if (!TbPend->isOpen() && opened_.isEmpty())
        return;
    try {
        // An edit still in progress is dropped before the dataset is closed.
        if (TbPend->isEditing())
            TbPend->cancel();
        TbPend->close();
        for (Dataset* shared : opened_)
            shared->close();
        opened_.clear();
        // The data module's own narrowing of the items.
        tab_.TbDesp2->setFilter(QStringLiteral("CdDesp1 = ?"), {2});
        // Items that were open before this screen are opened again under the restored filter, as
        // other users of the shared dataset would otherwise go on seeing the full list.
        if (itemsOpenedHere_)
            tab_.TbDesp2->close();
        else
            tab_.TbDesp2->open();
        itemsOpenedHere_ = false;
    } catch (const DbError&) {
        // Closing: nothing left to tell the user.
    }
}

void TFPendencia::showCounter() {
    // Opening can fail inside attempt(), which leaves the dataset closed; the counter then reads
    // 0.
    LbCounter->setText(QString::number(TbPend->isOpen() ? TbPend->recordCount() : 0));
}

void TFPendencia::ToolInsertClick() {
    if (!WriteAccess::check(*TbPend, this))
        return;
    // The focus moves to the first field only when the row was really added; after a failure it
    // stays where it was.
    if (attempt([this] { TbPend->append(); }))
        EdDoc->setFocus();
}

// Saves the row in edit and answers according to the result. Each failure returns before the
// refresh at the end, so the typed values stay on the screen to be corrected.
void TFPendencia::ToolPostClick() {
    if (!TbPend->isEditing())
        return;
    if (!WriteAccess::check(*TbPend, this))
        return;
    pending::SaveResult result = pending::SaveResult::Saved;
    try {
        result = pending::save(*TbPend, period_, ChkLancar->isChecked());
    } catch (const StaleRowError& e) {
        desktop().warning(e.message(), QString(), this);
        return;
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Warning);
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    // Nothing was stored: the row is still in edit with the moved date and the check box still
    // ticked, so the user can look at the date and save again to post it.
    if (result == pending::SaveResult::DateClamped) {
        desktop().information(pending::dateClampedText(), QString(), this);
        EdDataBaixa->setFocus();
        return;
    }
    if (result == pending::SaveResult::Posted) {
        desktop().information(pending::postedText(), QString(), this);
        // A tick left on would send the next saved item to the debits as well.
        ChkLancar->setChecked(false);
    }
    // A settled item leaves the pending view (and the other way round).
    attempt([this] { TbPend->refresh(); });
    showCounter();
}

void TFPendencia::ToolCancelClick() {
    attempt([this] { TbPend->cancel(); });
}

// The radio buttons have already switched when clicked arrives, so RbArquivo being checked gives
// Baixa = true, the settled items, and otherwise false, the pending ones. The new filter takes
// effect with the open that follows.
void TFPendencia::RbViewClick() {
    attempt([this] {
        TbPend->setFilter(QStringLiteral("Baixa = ?"), {RbArquivo->isChecked()});
        TbPend->open();
    });
    showCounter();
}

// The item chosen before belongs to the former group, so a new group empties it; otherwise the row
// could be saved with an item of another group.
void TFPendencia::CbDesp1Click() {
    if (TbPend->isEditing())
        TbPend->setValue(QStringLiteral("CdDesp2"), QVariant());
}

// The group comes from the row being edited. With CdDesp1 = 3 the list offers the active items of
// group 3; with no group it asks for group 0.
void TFPendencia::CbDesp2Enter() {
    attempt([this] {
        narrowExpenseItems(*tab_.TbDesp2, TbPend->value(QStringLiteral("CdDesp1")), true);
    });
}

// Widens the list again, or moving to a row with an item of another group would leave the
// drop-down without a name to show.
void TFPendencia::CbDesp2Exit() {
    attempt([this] { narrowExpenseItems(*tab_.TbDesp2, QVariant(), false); });
}

bool TFPendencia::eventFilter(QObject* watched, QEvent* event) {
    // The list's own popup takes the focus for a moment; that is neither
    // entering nor leaving the drop-down.
    if (watched == CbDesp2 &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (event->type() == QEvent::FocusIn)
            CbDesp2Enter();
        else
            CbDesp2Exit();
    }
    // The event is passed on in both cases, so the drop-down still handles its own focus changes.
    return Screen::eventFilter(watched, event);
}

void openPendingScreen(TTab& tab, QWidget* parent) {
    TFPendencia screen(tab, parent);
    screen.exec();
}
