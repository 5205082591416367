#include "payables/payable_series_screen.h"

#include "cashbook/entry_widgets.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "payables/payable_rules.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/formats.h"
#include "ui/write_access.h"
#include "widgets/widget_makers.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

using Kind = ClassificationChoices::Kind;

QString TFPgtoPcs::caption() {
    return QStringLiteral("Lançamentos de Pagamentos :: Parcelas");
}

TFPgtoPcs::TFPgtoPcs(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFPgtoPcs"));
    setWindowTitle(caption());
    // Dataset and choices are children of the screen, so Qt deletes them with it.
    Pgto = new Dataset(tab.db(), this);
    choices_ = new ClassificationChoices(tab, nullptr, this);

    auto* main = new QVBoxLayout(this);
    auto* bar = textToolBar(this);
    const auto tool = [bar](const QString& name, const QString& text) {
        return addNamedAction(bar, name, text);
    };
    ToolLimpar = tool(QStringLiteral("ToolLimpar"), QStringLiteral("Limpar Campos"));
    ToolLancar = tool(QStringLiteral("ToolLancar"), QStringLiteral("Lançar Parcelas"));
    bar->addSeparator();
    ToolExit = tool(QStringLiteral("ToolExit"), QStringLiteral("Sair"));
    main->addWidget(bar);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    body->addWidget(box, 2);
    int row = 0;
    // Holds row by reference, so each call fills the next grid line: the order of the calls below
    // is the order of the fields on screen.
    const auto add = [&](QWidget* caption, QWidget* field) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    const auto text = [&](const QString& name, const QString& caption, int length) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(length);
        add(new QLabel(caption, this), e);
        return e;
    };
    SpinParcelas = new QSpinBox(this);
    SpinParcelas->setObjectName(QStringLiteral("SpinParcelas"));
    // The lower bound of 1 means the count handed to writeSeries is not zero.
    SpinParcelas->setRange(1, payables::kMaxInstalments);
    add(new QLabel(QStringLiteral("Parcelas"), this), SpinParcelas);
    EdValor = new DbAmountEdit(this);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    EdValor->setMaximumWidth(140);
    add(new QLabel(QStringLiteral("Valor"), this), EdValor);
    EdTotal = new QLineEdit(this);
    EdTotal->setObjectName(QStringLiteral("EdTotal"));
    EdTotal->setReadOnly(true);
    EdTotal->setFocusPolicy(Qt::NoFocus);
    EdTotal->setMaximumWidth(140);
    EdTotal->setAlignment(Qt::AlignRight);
    add(new QLabel(QStringLiteral("Total"), this), EdTotal);
    EdDoc = text(QStringLiteral("EdDoc"), QStringLiteral("Doc"), 10);
    EdFornecedor = text(QStringLiteral("EdFornecedor"), QStringLiteral("Fornecedor"), 40);
    const auto choice = [&](Kind kind, const QString& name, const QString& caption,
                            const QString& field) {
        // The combo has to be added first, because label(kind) is asked for the caption of that
        // same kind on the next line.
        DbLookupCombo* c = choices_->add(kind, name, caption, field);
        add(choices_->label(kind), c);
    };
    choice(Kind::FormOfPayment, QStringLiteral("CbForPgto"), QStringLiteral("Forma Pgto +"),
           QStringLiteral("CdForPgto"));
    choice(Kind::Department, QStringLiteral("CbDepart"), QStringLiteral("Departamento +"),
           QStringLiteral("CdDepartamento"));
    choice(Kind::ExpenseGroup, QStringLiteral("CbDesp1"), QStringLiteral("Despesa Geral +"),
           QStringLiteral("CdDesp1"));
    choice(Kind::ExpenseItem, QStringLiteral("CbDesp2"), QStringLiteral("Sub Despesa +"),
           QStringLiteral("CdDesp2"));
    choice(Kind::Congregation, QStringLiteral("CbCongreg"), QStringLiteral("Congregação +"),
           QStringLiteral("CdCongreg"));
    EdDataReg = new DbDateEdit(this);
    EdDataReg->setObjectName(QStringLiteral("EdDataReg"));
    EdDataReg->setMaximumWidth(120);
    add(new QLabel(QStringLiteral("Data Registro"), this), EdDataReg);
    EdDataVcto = new DbDateEdit(this);
    EdDataVcto->setObjectName(QStringLiteral("EdDataVcto"));
    EdDataVcto->setMaximumWidth(120);
    add(new QLabel(QStringLiteral("Data 1º Vcto"), this), EdDataVcto);
    EdObs = text(QStringLiteral("EdObs"), QStringLiteral("Obs"), 40);

    auto* list = new QVBoxLayout;
    body->addLayout(list, 3);
    GridPgto = new DbGrid(this);
    GridPgto->setObjectName(QStringLiteral("GridPgto"));
    list->addWidget(GridPgto, 1);
    auto* foot = new QHBoxLayout;
    NavPgto = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    // Navigator and grid are bound to the same dataset, so both follow one current row.
    NavPgto->bind(Pgto);
    foot->addWidget(NavPgto);
    foot->addStretch(1);
    foot->addWidget(new QLabel(QStringLiteral("Parcelas do Fornecedor"), this));
    LbParcelas = new QLabel(this);
    LbParcelas->setObjectName(QStringLiteral("LbParcelas"));
    LbParcelas->setFrameShape(QFrame::Panel);
    LbParcelas->setFrameShadow(QFrame::Sunken);
    LbParcelas->setMinimumWidth(40);
    LbParcelas->setAlignment(Qt::AlignCenter);
    foot->addWidget(LbParcelas);
    list->addLayout(foot);

    setTabOrder(SpinParcelas, EdValor);
    connect(ToolLimpar, &QAction::triggered, this, &TFPgtoPcs::ToolLimparClick);
    connect(ToolLancar, &QAction::triggered, this, &TFPgtoPcs::ToolLancarClick);
    connect(ToolExit, &QAction::triggered, this, &Screen::close);
    // Count and amount are the two factors of the total, so a change in either one redraws it at
    // once.
    connect(SpinParcelas, &QSpinBox::valueChanged, this, [this] {
        countChange();
        showTotal();
    });
    connect(EdValor, &QLineEdit::textChanged, this, [this] {
        countChange();
        showTotal();
    });
    // textEdited fires for typing but not for clear() or setText(), so emptying these fields from
    // the tool buttons is not counted as an edit.
    for (QLineEdit* e : {EdDoc, EdObs})
        connect(e, &QLineEdit::textEdited, this, [this] { countChange(); });
    // textChanged also fires when code changes the text, so dates put in by setDate are counted
    // too. That is why FormCreate and ToolLimparClick zero the counter after setting them.
    for (QLineEdit* e : {static_cast<QLineEdit*>(EdDataReg), static_cast<QLineEdit*>(EdDataVcto)})
        connect(e, &QLineEdit::textChanged, this, [this] { countChange(); });
    // Also textEdited: clearing the name in ToolLimparClick does not run the supplier filter, and
    // that method restores the full list itself.
    connect(EdFornecedor, &QLineEdit::textEdited, this, [this] {
        countChange();
        EdFornecedorChange();
    });
    // A pick of payment form, department or congregation empties the sub-expense. The item itself
    // is left out because clearing it here would wipe the pick just made.
    connect(choices_, &ClassificationChoices::picked, this, [this](Kind kind) {
        countChange();
        // Another classification may need another sub-expense.
        if (kind != Kind::ExpenseItem && kind != Kind::ExpenseGroup)
            choices_->combo(Kind::ExpenseItem)->setKey(QVariant());
    });
    resize(1100, 560);
}

// The result of attempt() tells openPayableSeriesScreen whether the window may run at all.
bool TFPgtoPcs::FormCreate() {
    return attempt([this] {
        choices_->openLists();
        choices_->clear();
        Pgto->setTable(QStringLiteral("Pgto"));
        Pgto->setFilter(QStringLiteral("PgtoOk = ?"), {false});
        Pgto->setOrder(QStringLiteral("DataVcto"));
        Pgto->open();
        GridPgto->bind(
            Pgto, {QStringLiteral("Doc"), QStringLiteral("Fornecedor"), QStringLiteral("DataVcto"),
                   QStringLiteral("Parcela"), QStringLiteral("Valor")});
        GridPgto->setColumnWidths({80, 200, 90, 60, 90});
        EdDataReg->setDate(tab_.today());
        showTotal();
        showCounter();
        // Stays after the field setup above, whose signals have already raised the counter;
        // otherwise an untouched screen would start with edits.
        changes_ = 0;
        // Connected as the last step, so it is reached only when none of the opens above has
        // thrown.
        connect(this, &Screen::closed, this, [this] {
            Pgto->close();
            choices_->closeLists();
        });
    });
}

void TFPgtoPcs::showTotal() {
    // An empty amount counts as zero, so the total shows zero instead of keeping an old figure.
    const Money each = EdValor->amount().value_or(Money());
    Money total;
    // Adds the value once per instalment: 3 instalments of 50.00 give 150.00.
    for (int k = 0; k < SpinParcelas->value(); ++k)
        total += each;
    EdTotal->setText(total.format());
}

void TFPgtoPcs::showCounter() {
    LbParcelas->setText(QString::number(Pgto->recordCount()));
}

void TFPgtoPcs::EdFornecedorChange() {
    // The supplier's open instalments, on the whole name; the name travels
    // as a bound value.
    attempt([this] {
        // Runs on every keystroke in the supplier field. The PgtoOk part has to be repeated
        // because the new filter replaces the earlier one, and the counter is read after open() so
        // that it counts the new rows.
        Pgto->setFilter(QStringLiteral("PgtoOk = ? AND Fornecedor = ?"),
                        {false, EdFornecedor->text()});
        Pgto->open();
        showCounter();
    });
}

// Copies the controls into a plain record, so later changes to the form cannot reach it. An empty
// amount goes in as zero and is left to the rules to judge.
PayableEntry TFPgtoPcs::entry() const {
    PayableEntry e;
    e.congregation = choices_->key(Kind::Congregation);
    e.department = choices_->key(Kind::Department);
    e.expenseGroup = choices_->key(Kind::ExpenseGroup);
    e.expenseItem = choices_->key(Kind::ExpenseItem);
    e.formOfPayment = choices_->key(Kind::FormOfPayment);
    e.doc = EdDoc->text();
    e.supplier = EdFornecedor->text();
    e.obs = EdObs->text();
    e.registered = EdDataReg->date();
    e.due = EdDataVcto->date();
    e.value = EdValor->amount().value_or(Money());
    return e;
}

void TFPgtoPcs::focusFieldOf(const QString& field) {
    // Classification combos are asked first, then the table of the remaining fields. A name found
    // in neither leaves the focus where it is.
    QWidget* target = choices_->controlFor(field);
    if (!target) {
        const QList<QPair<QString, QWidget*>> fields{
            {QStringLiteral("Doc"), EdDoc},         {QStringLiteral("Fornecedor"), EdFornecedor},
            {QStringLiteral("DataReg"), EdDataReg}, {QStringLiteral("DataVcto"), EdDataVcto},
            {QStringLiteral("Valor"), EdValor},     {QStringLiteral("Parcelas"), SpinParcelas}};
        for (const auto& [name, control] : fields)
            if (name == field)
                target = control;
    }
    if (target)
        target->setFocus();
}

void TFPgtoPcs::ToolLancarClick() {
    if (!WriteAccess::check(tab_.db(), this))
        return;
    // A date typed but not a real day is not taken for an empty one.
    for (DbDateEdit* d : {EdDataReg, EdDataVcto})
        if (d->hasInvalidDate()) {
            desktop().warning(DbDateEdit::invalidDateMessage(d->text()), QString(), this);
            d->setFocus();
            return;
        }
    const PayableEntry e = entry();
    const int count = SpinParcelas->value();
    try {
        payables::writeSeries(tab_.db(), e, count);
    } catch (const RuleError& error) {
        desktop().warning(error.message(), QString(), this);
        focusFieldOf(error.field());
        return;
    } catch (const DbError& error) {
        showDbError(error);
        return;
    }
    desktop().information(payables::seriesWrittenText(count), QString(), this);
    EdDoc->clear();
    choices_->combo(Kind::Congregation)->setKey(QVariant());
    EdValor->setAmount(std::nullopt);
    EdDataVcto->setDate(payables::seriesDue(e.due, count));
    showTotal();
    attempt([this] {
        Pgto->refresh();
        showCounter();
    });
    changes_ = 0;  // launched: nothing is left to conclude
    SpinParcelas->setFocus();
}

// Brings fields, list and counter back to the state FormCreate leaves, with the registration date
// on today.
void TFPgtoPcs::ToolLimparClick() {
    SpinParcelas->setValue(1);
    for (QLineEdit* e : {EdDoc, EdFornecedor, EdObs})
        e->clear();
    choices_->clear();
    EdDataVcto->setDate(QDate());
    EdValor->setAmount(std::nullopt);
    EdDataReg->setDate(tab_.today());
    showTotal();
    attempt([this] {
        // Drops the supplier condition that EdFornecedorChange may have set.
        Pgto->setFilter(QStringLiteral("PgtoOk = ?"), {false});
        Pgto->open();
        showCounter();
    });
    // Has to follow the resets above, since setting the count, the dates and the amount runs the
    // counting handlers.
    changes_ = 0;
    SpinParcelas->setFocus();
}

// Up to three counted edits close without a question. Each typed character counts, so a document
// "1234" alone makes four and asks. Yes means the user wants to finish the entries first, so it
// returns false and keeps the window open; any other answer closes it.
bool TFPgtoPcs::queryClose() {
    if (changes_ <= 3)
        return true;
    return desktop().message(Desktop::Kind::Question, windowTitle(),
                             QStringLiteral("Deseja concluir os lançamentos antes de sair ?"),
                             Desktop::Yes | Desktop::Cancel, Desktop::Yes, this) != Desktop::Yes;
}

void openPayableSeriesScreen(TTab& tab, QWidget* parent) {
    TFPgtoPcs screen(tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
