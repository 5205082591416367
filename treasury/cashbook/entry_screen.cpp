#include "cashbook/entry_screen.h"

#include "database/treasury_church.h"

#include "cashbook/entry_data.h"
#include "cashbook/register_links.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "report/report.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

QLabel* summaryValue(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Focus comes back to a control once the focus change under way is over.
void refocusLater(QWidget* control) {
    // A zero timer fires on the next pass of the event loop, after the pending focus change has
    // landed. Passing the control as context drops the call if the control is destroyed first.
    QTimer::singleShot(0, control, [control] { control->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

QString EntryScreen::noPeriodMessage() {
    return QStringLiteral("Não existe período aberto no caixa!");
}

EntryScreen::EntryScreen(EntryData* data, const QString& caption, QWidget* parent)
    : Screen(parent), data_(data), caption_(caption) {
    // The screen becomes the Qt parent of the data object and so deletes it. The caller must not
    // delete it as well.
    data_->setParent(this);
    setWindowTitle(caption);
    Dataset* ds = data_->entries();

    auto* main = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto action = [this, bar](const QString& name, const QString& text) {
        auto* a = bar->addAction(text);
        a->setObjectName(name);
        return a;
    };
    ToolInsert = action(QStringLiteral("ToolInsert"), QStringLiteral("Novo"));
    ToolDelete = action(QStringLiteral("ToolDelete"), QStringLiteral("Remover"));
    ToolCancel = action(QStringLiteral("ToolCancel"), QStringLiteral("Cancelar"));
    ToolPost = action(QStringLiteral("ToolPost"), QStringLiteral("Salvar"));
    bar->addSeparator();
    // Created without a text. FormCreate measures the tool bar, so the text has to be set before
    // that.
    ToolPrint = action(QStringLiteral("ToolPrint"), QString());
    ToolConfirm = action(QStringLiteral("ToolConfirm"), QStringLiteral("Confirmar Lançamentos"));
    registersMenu_ = new QMenu(this);
    registersMenu_->setObjectName(QStringLiteral("MenuCadastros"));
    auto* registers = new QToolButton(bar);
    registers->setObjectName(QStringLiteral("ToolCadastros"));
    registers->setText(QStringLiteral("Cadastros"));
    registers->setMenu(registersMenu_);
    // The button has no action of its own, so a click opens the menu at once.
    registers->setPopupMode(QToolButton::InstantPopup);
    registers->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addWidget(registers);
    bar->addSeparator();
    ToolExit = action(QStringLiteral("ToolExit"), QStringLiteral("Sair"));
    main->addWidget(bar);
    toolBar_ = bar;

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);

    // Left: the entry's fields and the large "Novo".
    auto* left = new QVBoxLayout;
    body->addLayout(left, 3);
    auto* fieldsBox = new QGroupBox(this);
    // The grid is left empty here: the edits below are created and bound, but not placed in it.
    fields_ = new QGridLayout(fieldsBox);
    left->addWidget(fieldsBox);

    EdData = new DbDateEdit(this);
    EdData->setObjectName(QStringLiteral("EdData"));
    EdData->bind(ds, QStringLiteral("Data"));
    EdMesRef = new DbMaskEdit(this);
    EdMesRef->setObjectName(QStringLiteral("EdMesRef"));
    // Two digits, a slash and four digits, as in 03/2024, the text that referenceMonthOnLeaving
    // parses when the field is left.
    EdMesRef->setEditMask(QStringLiteral("!00/0000;1;_"));
    EdMesRef->bind(ds, QStringLiteral("MesRef"));
    EdDoc = new DbLineEdit(ds, QStringLiteral("Doc"), this);
    EdDoc->setObjectName(QStringLiteral("EdDoc"));
    EdObs = new DbLineEdit(ds, QStringLiteral("Obs"), this);
    EdObs->setObjectName(QStringLiteral("EdObs"));
    CbForma = new DbLookupCombo(this);
    CbForma->setObjectName(QStringLiteral("CbForma"));
    // The user picks a Nome from TbFormaPgto, and the matching Cod is what goes into CdForPagto.
    CbForma->setListSource(data_->tab().TbFormaPgto, QStringLiteral("Cod"), QStringLiteral("Nome"));
    CbForma->bind(ds, QStringLiteral("CdForPagto"));
    ChkAutoData = new QCheckBox(QStringLiteral("Auto Data"), this);
    ChkAutoData->setObjectName(QStringLiteral("ChkAutoData"));
    ChkAutoData->setToolTip(QStringLiteral("Inclui data de hoje"));
    // Ticked before the toggled signal is connected, so no handler runs here. FormCreate passes
    // this starting value on to the data.
    ChkAutoData->setChecked(true);

    BtnNovo = new QPushButton(QStringLiteral("Novo"), this);
    BtnNovo->setObjectName(QStringLiteral("BtnNovo"));
    BtnNovo->setMinimumHeight(48);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter typed in a field
    // could then press it.
    BtnNovo->setAutoDefault(false);
    left->addWidget(BtnNovo);
    left->addStretch(1);

    // Right: the period summary and the two lists.
    auto* right = new QVBoxLayout;
    body->addLayout(right, 2);
    auto* summary = new QGroupBox(QStringLiteral(" RESUMO DO PERÍODO "), this);
    summary->setObjectName(QStringLiteral("GrpResumo"));
    auto* sums = new QGridLayout(summary);
    LbPeriodo = summaryValue(summary, QStringLiteral("LbPeriodo"));
    LbSaldoIni = summaryValue(summary, QStringLiteral("LbSaldoIni"));
    LbCreditos = summaryValue(summary, QStringLiteral("LbCreditos"));
    LbDebitos = summaryValue(summary, QStringLiteral("LbDebitos"));
    LbSaldoHoje = summaryValue(summary, QStringLiteral("LbSaldoHoje"));
    const QList<QPair<QString, QLabel*>> rows = {{QStringLiteral("Período:"), LbPeriodo},
                                                 {QStringLiteral("Saldo Ini"), LbSaldoIni},
                                                 {QStringLiteral("Créditos"), LbCreditos},
                                                 {QStringLiteral("Débitos"), LbDebitos},
                                                 {QStringLiteral("Saldo Hoje"), LbSaldoHoje}};
    for (int i = 0; i < rows.size(); ++i) {
        sums->addWidget(new QLabel(rows[i].first, summary), i, 0);
        sums->addWidget(rows[i].second, i, 1);
    }
    right->addWidget(summary);

    auto* general = new QGroupBox(QStringLiteral("Lista Geral"), this);
    auto* generalLayout = new QVBoxLayout(general);
    GridGeral = new DbGrid(general);
    GridGeral->setObjectName(QStringLiteral("GridGeral"));
    GridGeral->setToolTip(QStringLiteral("Lançamentos Aguardando Confirmação"));
    // The navigator gets the move buttons alone. Inserting, saving and removing stay with the tool
    // bar, whose handlers do the checks and refresh the summary.
    NavGeral = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), general);
    NavGeral->setObjectName(QStringLiteral("NavGeral"));
    NavGeral->bind(ds);
    generalLayout->addWidget(GridGeral, 1);
    generalLayout->addWidget(NavGeral);
    right->addWidget(general, 2);

    detailBox_ = new QGroupBox(this);
    auto* detailLayout = new QVBoxLayout(detailBox_);
    GridDetalhe = new DbGrid(detailBox_);
    GridDetalhe->setObjectName(QStringLiteral("GridDetalhe"));
    // Without a focus policy, a click in the detail grid leaves the focus in the field being typed
    // and sets off no leaving check.
    GridDetalhe->setFocusPolicy(Qt::NoFocus);
    detailLayout->addWidget(GridDetalhe);
    right->addWidget(detailBox_, 1);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // Hidden until ToolConfirmClick needs it.
    ProgressBar->setVisible(false);
    main->addWidget(ProgressBar);

    connect(ToolInsert, &QAction::triggered, this, &EntryScreen::ToolInsertClick);
    connect(ToolPost, &QAction::triggered, this, &EntryScreen::ToolPostClick);
    connect(ToolDelete, &QAction::triggered, this, &EntryScreen::ToolDeleteClick);
    connect(ToolCancel, &QAction::triggered, this, &EntryScreen::ToolCancelClick);
    connect(ToolConfirm, &QAction::triggered, this, &EntryScreen::ToolConfirmClick);
    connect(ToolPrint, &QAction::triggered, this, &EntryScreen::ToolPrintClick);
    connect(ToolExit, &QAction::triggered, this, &EntryScreen::ToolExitClick);
    connect(BtnNovo, &QPushButton::clicked, this, &EntryScreen::BtnNovoClick);
    connect(ChkAutoData, &QCheckBox::toggled, this, &EntryScreen::ChkAutoDataClick);
    connect(EdData, &DbDateEdit::exited, this, &EntryScreen::EdDataExit);
    connect(EdMesRef, &DbMaskEdit::exited, this, &EntryScreen::EdMesRefExit);
    connect(this, &Screen::closed, this, &EntryScreen::onClosed);

    watchForUnsavedChanges(ds);
    // Confirming while an entry is half typed would confirm it as it was
    // last saved, so it waits for the row to be saved or cancelled too.
    bindStateButtons(ds, {ToolInsert, ToolDelete, ToolConfirm, GridGeral, NavGeral},
                     {ToolCancel, ToolPost});
}

EntryScreen::~EntryScreen() {
    // Covers a screen that is destroyed without having been closed. The data object is still alive
    // here, because Qt deletes child objects later, in the base class destructor.
    onClosed();
}

void EntryScreen::onClosed() {
    // The test for open data makes a second call harmless, as happens when the closed signal is
    // followed by the destructor.
    if (data_ && data_->isOpen())
        data_->close();
}

// Returns false in two cases: opening failed with an error, which attempt catches, or it succeeded
// but found no open period, which is told to the user here.
bool EntryScreen::FormCreate() {
    bool opened = false;
    if (!attempt([this, &opened] { opened = data_->open(); }))
        return false;
    if (!opened) {
        desktop().information(noPeriodMessage(), appTitle(), this);
        return false;
    }
    // The box was ticked before its signal was connected, so the data has not heard of it yet.
    data_->setAutoData(ChkAutoData->isChecked());
    // Bound drop-downs take the focus only once their data is open, and Qt
    // leaves controls without focus out of a tab order set before.
    const QList<QWidget*> order = tabOrder();
    // Links neighbours pair by pair: A, B, C becomes A to B, then B to C. A list of fewer than two
    // controls changes nothing.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Each screen has named its buttons by now: the window is kept wide
    // enough for all of them, so "Sair" never hides behind the overflow arrow.
    toolBar_->setMinimumWidth(toolBar_->sizeHint().width());
    // The lists are read best wide: the window opens as wide as a 1366-pixel
    // screen comfortably holds, never narrower than its controls ask.
    // As tall as its lists want, within what a 1366 x 768 screen leaves.
    resize(qMax(sizeHint().width(), 1100),
           qMax(minimumSizeHint().height(), qBound(600, sizeHint().height(), 660)));
    showSummary();
    // No entry is in edit yet, so the focus starts on "Novo" and not in a field.
    BtnNovo->setFocus(Qt::OtherFocusReason);
    return true;
}

// ------------------------------------------------------------------ messages

void EntryScreen::showNotice(const Notice& notice) {
    // Translates the notice's kind into the desktop's own; Information is the value left when
    // neither test matches.
    Desktop::Kind kind = Desktop::Kind::Information;
    if (notice.kind == Notice::Kind::Warning)
        kind = Desktop::Kind::Warning;
    else if (notice.kind == Notice::Kind::Plain)
        kind = Desktop::Kind::Plain;
    // The box comes before the focus change, so the control gets the focus after the user has
    // answered.
    desktop().message(kind, notice.title.isEmpty() ? appTitle() : notice.title, notice.message,
                      Desktop::Ok, Desktop::Ok, this);
    if (notice.field.isEmpty())
        return;
    // The screen's own mapping from field to control is asked first; focusField is the fallback,
    // searching by field and dataset.
    if (QWidget* control = controlFor(notice.field))
        control->setFocus(Qt::OtherFocusReason);
    else
        focusField(notice.field, data_->entries());
}

// Nothing refreshes these labels by itself. Code that changes entries or the period's amounts has
// to call this afterwards.
void EntryScreen::showSummary() {
    const PeriodSummary s = data_->summary();
    LbPeriodo->setText(data_->period().describe());
    LbSaldoIni->setText(s.opening.format());
    LbCreditos->setText(s.credits.format());
    LbDebitos->setText(s.debits.format());
    LbSaldoHoje->setText(s.balanceToday().format());
}

// ------------------------------------------------------------------ tool bar

void EntryScreen::ToolInsertClick() {
    // An entry in edit is left alone. BtnNovoClick is the way that saves it first and then comes
    // here.
    if (data_->entries()->isEditing())
        return;
    // The focus moves before the new entry is started, so a check on the field being left still
    // sees the old row.
    firstField()->setFocus(Qt::OtherFocusReason);
    attempt([this] { data_->startNew(); });
}

bool EntryScreen::ToolPostClick() {
    // An impossible date typed in "Data" leaves the field empty: its own
    // message stands until the text is mended, never the period's check.
    const bool impossibleDate = EdData->hasInvalidDate();
    const bool leaving = leavesTheFieldBeforeSaving() && EdData->hasFocus();
    if (leavesTheFieldBeforeSaving())
        BtnNovo->setFocus(Qt::OtherFocusReason);
    Dataset* ds = data_->entries();
    if (!ds->isEditing())
        return true;
    if (impossibleDate) {
        // Leaving the field has just said so.
        if (!leaving)
            desktop().warning(DbDateEdit::invalidDateMessage(EdData->text()), QString(), this);
        EdData->setFocus(Qt::OtherFocusReason);
        return false;
    }
    std::optional<Notice> refused;
    try {
        refused = data_->save();
    } catch (const RuleError& e) {
        // A required field the checks do not cover, or a row confirmed
        // elsewhere: the data layer's own message.
        desktop().error(e.message(), appTitle(), this);
        if (QWidget* control = e.field().isEmpty() ? nullptr : controlFor(e.field()))
            control->setFocus(Qt::OtherFocusReason);
        return false;
    } catch (const DbError& e) {
        showDbError(e);
        return false;
    }
    if (refused) {
        showNotice(*refused);
        return false;
    }
    showSummary();
    showReminder();
    return true;
}

void EntryScreen::ToolDeleteClick() {
    Dataset* ds = data_->entries();
    if (ds->isEditing())
        return;
    if (ds->isEmpty()) {
        desktop().information(QStringLiteral("Não existe Registro para Deletar!"), appTitle(),
                              this);
        return;
    }
    if (desktop().message(Desktop::Kind::Warning, appTitle(),
                          QStringLiteral("Tem certeza que deseja Deletar este Registro?"),
                          Desktop::Yes | Desktop::No, Desktop::NoButton, this) != Desktop::Yes)
        return;
    bool removed = true;
    if (!attempt([this, &removed] { removed = data_->removeCurrent(); }))
        return;
    if (!removed)
        desktop().information(entries::noLongerWaitingMessage(), appTitle(), this);
    showSummary();
    showReminder();
}

void EntryScreen::ToolCancelClick() {
    attempt([this] { data_->cancelCurrent(); });
}

// Drops the changes just as "Cancelar" does, without asking.
void EntryScreen::discardChanges() {
    attempt([this] { data_->cancelCurrent(); });
}

void EntryScreen::BtnNovoClick() {
    // Saving comes first because ToolInsertClick does nothing while an entry is in edit. If the
    // save is refused, the user stays on the old entry.
    if (data_->entries()->isEditing() && !ToolPostClick())
        return;
    ToolInsertClick();
}

void EntryScreen::ToolExitClick() {
    close();
}

void EntryScreen::ToolConfirmClick() {
    if (data_->entries()->isEditing())
        return;
    int waiting = 0;
    if (!attempt([this, &waiting] { waiting = data_->waitingCount(); }))
        return;
    if (waiting == 0) {
        showNotice(noWaitingNotice());
        return;
    }
    if (desktop().message(Desktop::Kind::Question, QStringLiteral("Confirmação"),
                          QStringLiteral("Tem certeza que deseja confirmar lançamentos ?"),
                          Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
        return;
    ProgressBar->setRange(0, waiting);
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
    const bool done = attempt([this] {
        data_->confirm([this](int count, int total) {
            if (ProgressBar->maximum() != total)
                ProgressBar->setMaximum(total);
            ProgressBar->setValue(count);
        });
    });
    if (done)
        desktop().information(QStringLiteral("Confirmação Concluída!"), appTitle(), this);
    ProgressBar->setVisible(false);
    showSummary();
    showReminder();
}

void EntryScreen::ToolPrintClick() {
    attempt([this] { previewWaitingList(); });
}

void EntryScreen::preview(Report& report) {
    desktop().preview(report, this);
}

ChurchIdentity EntryScreen::churchIdentity() const {
    // Read again: the settings may have changed since the program started.
    Dataset* church = data_->tab().TbZelvara;
    church->refresh();
    return treasuryChurch(*church);
}

// ------------------------------------------------------------------ fields

void EntryScreen::ChkAutoDataClick() {
    // The box has a second effect: skippedByTab reads it directly to pass over the date field.
    data_->setAutoData(ChkAutoData->isChecked());
}

void EntryScreen::EdDataExit() {
    Dataset* ds = data_->entries();
    // With no entry in edit and none in the list, there is no row to check or correct.
    if (!ds->isEditing() && ds->isEmpty())
        return;
    // If today is 10 March, 11 March is refused and replaced by 10 March, while 10 March itself
    // passes. An empty or impossible date also passes here, since dateOnLeaving looks only at
    // valid dates.
    if (const std::optional<Notice> refused =
            entries::dateOnLeaving(EdData->date(), data_->today())) {
        desktop().information(refused->message, appTitle(), this);
        attempt([this, ds] { ds->setValue(QStringLiteral("Data"), data_->today()); });
        // Setting the focus directly would be undone, as this handler runs while the focus is
        // still on its way to another control.
        refocusLater(EdData);
    }
}

void EntryScreen::EdMesRefExit() {
    Dataset* ds = data_->entries();
    if (!ds->isEditing() && ds->isEmpty())
        return;
    // For a period starting on 1 May, a month in February or earlier brings a warning, April
    // passes, and June brings a warning as later than the period.
    const std::optional<Notice> notice =
        entries::referenceMonthOnLeaving(EdMesRef->maskedValue(), data_->period());
    if (!notice)
        return;
    desktop().information(notice->message, appTitle(), this);
    // Only the notice for an unreadable month carries a field. The two warnings about a distant
    // month leave the value and the focus as they are.
    if (!notice->field.isEmpty())
        refocusLater(EdMesRef);
}

bool EntryScreen::checkCodeOnLeaving(DbLineEdit* code, DbLookupCombo* list, const QString& field,
                                     const QString& notFound) {
    // True is returned only for a code found in the list while the entry is in edit. The caller
    // can then go on with that code; in the other cases there is nothing to follow up.
    Dataset* ds = data_->entries();
    const QString typed = code->text().trimmed();
    // The focus goes to the drop-down at once, before the focus change under
    // way lands anywhere else (a "Salvar" moving it to "Novo" included).
    if (typed.isEmpty()) {
        list->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Passing over the code of an entry that is only being looked at changes nothing.
    if (!ds->isEditing())
        return false;
    // Text that is not a number turns into 0 and is looked up as key 0.
    if (!list->containsKey(typed.toInt())) {
        desktop().information(notFound, appTitle(), this);
        // The unknown code is emptied before the drop-down gets the focus, so the choice starts
        // from no value.
        attempt([ds, field] { ds->setValue(field, QVariant()); });
        list->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void EntryScreen::openRegisterThenReopen(const RegisterLinks::Opener& opener,
                                         const QList<Dataset*>& reopen) {
    openRegister(opener, data_->tab(), this);
    attempt([this, &reopen] { data_->reopenShared(reopen); });
}

// ------------------------------------------------------------------ focus and caption

bool EntryScreen::skippedByTab(QWidget* control) const {
    // With "Auto Data" ticked the date needs no typing, so Tab passes over it. The mouse still
    // reaches it.
    return control == EdData && ChkAutoData->isChecked();
}

bool EntryScreen::focusNextPrevChild(bool next) {
    // The walk needs a starting point inside this screen. With the focus elsewhere, Qt's own
    // handling takes over.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start))
        return Screen::focusNextPrevChild(next);
    QWidget* w = start;
    // Walks the tab chain as Qt does, passing over the controls this screen skips.
    for (int guard = 0; guard < 1000; ++guard) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        // Back at the start means no other control qualifies. The limit of 1000 steps ends the
        // walk even if the chain does not return to it.
        if (!w || w == start)
            break;
        // Passed over are controls outside the screen, without Tab focus, disabled or hidden, and
        // those that hand their focus to a proxy.
        if (!isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() ||
            !w->isVisibleTo(this) || w->focusProxy())
            continue;
        if (skippedByTab(w))
            continue;
        // The reason tells the control it was reached by Tab; a line edit, for example, then
        // selects its text.
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return Screen::focusNextPrevChild(next);
}

void EntryScreen::changeEvent(QEvent* event) {
    Screen::changeEvent(event);
    // Qt sends this event when the window loses activation too, so the second test lets just the
    // gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void EntryScreen::FormActivate() {
    if (!data_->isOpen())
        return;
    // Another workstation, or a screen opened from here, may have changed
    // the period since.
    showSummary();
    showReminder();
}

void EntryScreen::showReminder() {
    Dataset* ds = data_->entries();
    if (ds->state() == Dataset::State::Insert)
        return;
    // Once nothing old waits (all confirmed), the caption says so no more.
    const bool due =
        !ds->isEmpty() && entries::confirmationReminderDue(
                              ds->value(QStringLiteral("Data")).toDate(), data_->today());
    setWindowTitle(due ? entries::reminderCaption(caption_) : caption_);
}
