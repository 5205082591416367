#include "closing/transfer_screen.h"

#include "closing/closing_data.h"
#include "closing/transfer_rules.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/formats.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// One column of a list in its own colour.
class ColumnColor : public QStyledItemDelegate {
public:
    ColumnColor(const QColor& color, QObject* parent)
        : QStyledItemDelegate(parent), color_(color) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        // The base call fills the palette from the view and the model, so the colour has to be set
        // after it or it could be overwritten.
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette.setColor(QPalette::Text, color_);
    }

private:
    QColor color_;
};

// Makes a box for computed figures: it can't be typed in, and it takes no focus, so Tab passes
// from one real entry field to the next.
QLineEdit* amountBox(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// Keeps an empty field apart from a typed zero. The forecasts count an empty amount as zero, while
// check() refuses both.
std::optional<Money> amountOf(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return Money::fromDouble(v.toDouble());
}

}  // namespace

TFDepTransf::TFDepTransf(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFDepTransf"));
    setWindowTitle(QStringLiteral("Transferência Entre Departamentos"));
    TbDepTrans = ClosingData::transferEntry(tab_, this);
    TbDepTrans->setObjectName(QStringLiteral("TbDepTrans"));
    QryDepTrans = ClosingData::periodTransfers(tab_, this);
    QryDepTrans->setObjectName(QStringLiteral("QryDepTrans"));
    QrySaldoDep = ClosingData::departmentBalances(tab_, QStringLiteral("Dep_artamento"), this);
    QrySaldoDep->setObjectName(QStringLiteral("QrySaldoDep"));
    QrySaldoDep->setCaption(QStringLiteral("Saldo_Fim"), QStringLiteral("Saldo"));
    QryDoadores = ClosingData::givingDepartments(tab_, this);
    QryDoadores->setObjectName(QStringLiteral("QryDoadores"));

    auto* main = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto action = [this, bar](const QString& name, const QString& text) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        return a;
    };
    ToolInsert = action(QStringLiteral("ToolInsert"), QStringLiteral("Novo"));
    ToolCancel = action(QStringLiteral("ToolCancel"), QStringLiteral("Cancelar"));
    ToolPost = action(QStringLiteral("ToolPost"), QStringLiteral("Salvar"));
    ToolPrint = action(QStringLiteral("ToolPrint"), QStringLiteral("Imprimir"));
    ToolPrint->setVisible(false);
    bar->addSeparator();
    ToolExit = action(QStringLiteral("ToolExit"), QStringLiteral("Sair"));
    main->addWidget(bar);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    auto* entry = new QGroupBox(this);
    auto* g = new QGridLayout(entry);
    body->addWidget(entry, 3);

    EdCod = new DbLineEdit(TbDepTrans, QStringLiteral("Cod"), entry);
    EdCod->setObjectName(QStringLiteral("EdCod"));
    EdCod->setFieldReadOnly(true);
    EdCod->setFocusPolicy(Qt::NoFocus);
    EdData = new DbDateEdit(TbDepTrans, QStringLiteral("Data"), entry);
    EdData->setObjectName(QStringLiteral("EdData"));
    CbDepDebi = new DbLookupCombo(entry);
    CbDepDebi->setObjectName(QStringLiteral("CbDepDebi"));
    CbDepCred = new DbLookupCombo(entry);
    CbDepCred->setObjectName(QStringLiteral("CbDepCred"));
    CbDepDebi->setListSource(QryDoadores, QStringLiteral("Cod"), QStringLiteral("Giver"));
    CbDepCred->setListSource(tab_.TbDepart, QStringLiteral("Cod"), QStringLiteral("Nome"));
    CbDepDebi->bind(TbDepTrans, QStringLiteral("CdDepDebi"));
    CbDepCred->bind(TbDepTrans, QStringLiteral("CdDepCred"));
    EdCdDepDebi = amountBox(entry, QStringLiteral("EdCdDepDebi"));
    EdCdDepCred = amountBox(entry, QStringLiteral("EdCdDepCred"));
    EdMotivo = new DbLineEdit(TbDepTrans, QStringLiteral("Motivo"), entry);
    EdMotivo->setObjectName(QStringLiteral("EdMotivo"));
    EdValor = new DbAmountEdit(TbDepTrans, QStringLiteral("Valor"), entry);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    EdSaldoDebi = amountBox(entry, QStringLiteral("EdSaldoDebi"));
    EdPrevDebi = amountBox(entry, QStringLiteral("EdPrevDebi"));
    EdSaldoCred = amountBox(entry, QStringLiteral("EdSaldoCred"));
    EdPrevCred = amountBox(entry, QStringLiteral("EdPrevCred"));

    int row = 0;
    g->addWidget(new QLabel(QStringLiteral("Cod"), entry), row, 0);
    g->addWidget(EdCod, row, 1);
    g->addWidget(new QLabel(QStringLiteral("Data"), entry), row, 2);
    g->addWidget(EdData, row++, 3);
    g->addWidget(new QLabel(QStringLiteral("Departamento para Débito"), entry), row, 0);
    g->addWidget(CbDepDebi, row, 1, 1, 2);
    g->addWidget(EdCdDepDebi, row++, 3);
    g->addWidget(new QLabel(QStringLiteral("Saldo"), entry), row, 0);
    g->addWidget(EdSaldoDebi, row, 1);
    g->addWidget(new QLabel(QStringLiteral("Previsão"), entry), row, 2);
    g->addWidget(EdPrevDebi, row++, 3);
    g->addWidget(new QLabel(QStringLiteral("Departamento para Crédito"), entry), row, 0);
    g->addWidget(CbDepCred, row, 1, 1, 2);
    g->addWidget(EdCdDepCred, row++, 3);
    g->addWidget(new QLabel(QStringLiteral("Saldo"), entry), row, 0);
    g->addWidget(EdSaldoCred, row, 1);
    g->addWidget(new QLabel(QStringLiteral("Previsão"), entry), row, 2);
    g->addWidget(EdPrevCred, row++, 3);
    g->addWidget(new QLabel(QStringLiteral("Motivo"), entry), row, 0);
    g->addWidget(EdMotivo, row++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Valor"), entry), row, 0);
    g->addWidget(EdValor, row++, 1);

    EdPerIni = new DbDateEdit(entry);
    EdPerIni->setObjectName(QStringLiteral("EdPerIni"));
    EdPerFim = new DbDateEdit(entry);
    EdPerFim->setObjectName(QStringLiteral("EdPerFim"));
    for (DbDateEdit* e : {EdPerIni, EdPerFim}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    g->addWidget(new QLabel(QStringLiteral("Período:"), entry), row, 0);
    g->addWidget(EdPerIni, row, 1);
    g->addWidget(EdPerFim, row++, 2);

    GridSaldo = new DbGrid(this);
    GridSaldo->setObjectName(QStringLiteral("GridSaldo"));
    GridSaldo->bind(QrySaldoDep, {QStringLiteral("Dep_artamento"), QStringLiteral("TransCred"),
                                  QStringLiteral("TransDebi"), QStringLiteral("Saldo_Fim")});
    GridSaldo->setColumnWidths({150, 85, 85, 90});
    body->addWidget(GridSaldo, 2);

    auto* listBox = new QGroupBox(QStringLiteral("Transferências no Período"), this);
    auto* list = new QVBoxLayout(listBox);
    GridTransf = new DbGrid(listBox);
    GridTransf->setObjectName(QStringLiteral("GridTransf"));
    GridTransf->bind(QryDepTrans, {QStringLiteral("Data"), QStringLiteral("Dep_Debi"),
                                   QStringLiteral("Dep_Cred"), QStringLiteral("Valor")});
    GridTransf->setColumnWidths({90, 200, 200, 90});
    GridTransf->setItemDelegateForColumn(1, new ColumnColor(Qt::red, GridTransf));
    GridTransf->setItemDelegateForColumn(2, new ColumnColor(Qt::blue, GridTransf));
    GridTransf->setItemDelegateForColumn(3, new ColumnColor(Qt::darkGreen, GridTransf));
    list->addWidget(GridTransf);
    main->addWidget(listBox, 1);

    bindStateButtons(TbDepTrans, {ToolInsert}, {ToolCancel, ToolPost});
    watchForUnsavedChanges(TbDepTrans);
    connect(ToolInsert, &QAction::triggered, this, &TFDepTransf::ToolInsertClick);
    connect(ToolCancel, &QAction::triggered, this, &TFDepTransf::ToolCancelClick);
    connect(ToolPost, &QAction::triggered, this, &TFDepTransf::ToolPostClick);
    connect(ToolExit, &QAction::triggered, this, &TFDepTransf::close);
    connect(TbDepTrans, &Dataset::valueChanged, this, &TFDepTransf::TbDepTransValueChanged);

    resize(900, 600);
    FormCreate();
}

// Closes the department table only if this screen opened it. If it was open before, someone else
// may still be using it.
TFDepTransf::~TFDepTransf() {
    if (openedDepart_)
        tab_.TbDepart->close();
}

void TFDepTransf::FormCreate() {
    attempt([this] {
        if (!tab_.TbDepart->isOpen()) {
            tab_.TbDepart->open();
            openedDepart_ = true;
        }
        period_ = CashPeriods::open(tab_.db());
        const int cdPeriodo = period_ ? period_->periodo : 0;
        if (period_) {
            EdPerIni->setDate(period_->first);
            EdPerFim->setDate(period_->last);
        }
        ToolInsert->setEnabled(period_.has_value());
        TbDepTrans->open();
        ClosingData::showPeriod(*QryDepTrans, cdPeriodo);
        ClosingData::showPeriod(*QrySaldoDep, cdPeriodo);
        ClosingData::showGivers(*QryDoadores, cdPeriodo);
        resetAmounts();
    });
}

// The period is dereferenced further down, so without an open one the click does nothing, whatever
// state the button is in.
void TFDepTransf::ToolInsertClick() {
    if (!period_)
        return;
    attempt([this] {
        // The new row has to exist before the values below can be put into it.
        TbDepTrans->append();
        // Today is only a starting value. The user can change it, and check() compares the final
        // date with the period when saving.
        TbDepTrans->setValue(QStringLiteral("Data"), tab_.today());
        TbDepTrans->setValue(QStringLiteral("CdPeriodo"), period_->periodo);
        TbDepTrans->setValue(QStringLiteral("CdMes"), period_->month);
        TbDepTrans->setValue(QStringLiteral("Blz"), true);
        // Clears the figures of the previous entry, since no department has been chosen for this
        // one yet.
        resetAmounts();
        EdData->setFocus();
    });
}

void TFDepTransf::ToolCancelClick() {
    TbDepTrans->cancel();
    resetAmounts();
}

// Returning true lets the screen close, which happens at once when nothing is being entered.
bool TFDepTransf::queryClose() {
    if (!TbDepTrans->isEditing())
        return true;
    const Desktop::Button answer =
        desktop().message(Desktop::Kind::Question, QGuiApplication::applicationDisplayName(),
                          saveQuestion(), Desktop::Yes | Desktop::Cancel, Desktop::NoButton, this);
    if (answer == Desktop::Yes) {
        ToolPostClick();
        return false;
    }
    // Any answer other than Yes arrives here: the entry is dropped, the figures go back to zero
    // and the screen closes.
    discardChanges();
    resetAmounts();
    return true;
}

bool TFDepTransf::ToolPostClick() {
    if (!TbDepTrans->isEditing())
        return true;
    TransferInput t;
    t.date = TbDepTrans->value(QStringLiteral("Data")).toDate();
    if (const QVariant debi = TbDepTrans->value(QStringLiteral("CdDepDebi")); !debi.isNull())
        t.cdDepDebi = debi.toInt();
    t.cdDepCred = TbDepTrans->asInt(QStringLiteral("CdDepCred"));
    t.motivo = TbDepTrans->text(QStringLiteral("Motivo"));
    t.valor = amountOf(TbDepTrans->value(QStringLiteral("Valor")));
    try {
        Transfers::save(tab_.db(), t);
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Plain);
        return false;
    } catch (const DbError& e) {
        showDbError(e);
        return false;
    }
    // The transfer is written with its balances; the entry row is let go.
    TbDepTrans->cancel();
    resetAmounts();
    attempt([this] {
        TbDepTrans->refresh();
        QryDepTrans->refresh();
        QrySaldoDep->refresh();
        QryDoadores->refresh();
    });
    return true;
}

void TFDepTransf::TbDepTransValueChanged(int field) {
    const QString name = TbDepTrans->fieldInfo(field).name;
    const int cdPeriodo = period_ ? period_->periodo : 0;
    if (name.compare(QLatin1String("CdDepDebi"), Qt::CaseInsensitive) == 0)
        attempt([&] {
            const QVariant debi = TbDepTrans->value(QStringLiteral("CdDepDebi"));
            saldoDebi_ =
                debi.isNull() ? Money() : Transfers::balance(tab_.db(), cdPeriodo, debi.toInt());
        });
    else if (name.compare(QLatin1String("CdDepCred"), Qt::CaseInsensitive) == 0)
        attempt([&] {
            saldoCred_ = Transfers::balance(tab_.db(), cdPeriodo,
                                            TbDepTrans->asInt(QStringLiteral("CdDepCred")));
        });
    else if (name.compare(QLatin1String("Valor"), Qt::CaseInsensitive) != 0)
        return;
    showAmounts();
}

void TFDepTransf::showAmounts() {
    const std::optional<Money> valor = amountOf(TbDepTrans->value(QStringLiteral("Valor")));
    const QVariant debi = TbDepTrans->value(QStringLiteral("CdDepDebi"));
    const QVariant cred = TbDepTrans->value(QStringLiteral("CdDepCred"));
    EdCdDepDebi->setText(debi.isNull() ? QString() : debi.toString());
    EdCdDepCred->setText(cred.toInt() > 0 ? cred.toString() : QString());
    EdSaldoDebi->setText(formats::amount(saldoDebi_.toDouble()));
    EdPrevDebi->setText(formats::amount(Transfers::givingForecast(saldoDebi_, valor).toDouble()));
    EdSaldoCred->setText(formats::amount(saldoCred_.toDouble()));
    EdPrevCred->setText(
        formats::amount(Transfers::receivingForecast(saldoCred_, valor).toDouble()));
}

// The cached balances are zeroed along with the boxes. Otherwise, typing an amount in the next
// entry before choosing a department would bring back the balances of the previous one.
void TFDepTransf::resetAmounts() {
    saldoDebi_ = Money();
    saldoCred_ = Money();
    EdCdDepDebi->clear();
    EdCdDepCred->clear();
    for (QLineEdit* e : {EdSaldoDebi, EdPrevDebi, EdSaldoCred, EdPrevCred})
        e->setText(formats::amount(0.0));
}
