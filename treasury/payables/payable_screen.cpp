#include "payables/payable_screen.h"

#include "cashbook/entry_widgets.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "widgets/widget_makers.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

PayableScreen::PayableScreen(TTab& tab, const QString& caption, QWidget* parent)
    : Screen(parent), tab_(tab) {
    setWindowTitle(caption);
    // Created before the drop-downs and the navigator, which are handed this pointer. The screen
    // is its parent and deletes it.
    Pgto = new Dataset(tab.db(), this);
    Pgto->setObjectName(QStringLiteral("Pgto"));
    choices_ = new ClassificationChoices(tab, Pgto, this);

    auto* main = new QVBoxLayout(this);
    toolBar_ = textToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    main->addWidget(toolBar_);

    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);
    fieldsBox_ = new QGroupBox(this);
    fields_ = new QGridLayout(fieldsBox_);
    body->addWidget(fieldsBox_, 2);

    listArea_ = new QVBoxLayout;
    body->addLayout(listArea_, 3);
    GridPgto = new DbGrid(this);
    GridPgto->setObjectName(QStringLiteral("GridPgto"));
    listArea_->addWidget(GridPgto, 1);
    // Move buttons only: the navigator walks the list, while changes go through the screen's own
    // tools.
    NavPgto = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    NavPgto->setObjectName(QStringLiteral("NavPgto"));
    NavPgto->bind(Pgto);
    footer_ = new QHBoxLayout;
    footer_->addWidget(NavPgto);
    footer_->addStretch(1);
    LbTotal = new QLabel(this);
    LbTotal->setObjectName(QStringLiteral("LbTotal"));
    LbTotal->setFrameShape(QFrame::Panel);
    LbTotal->setFrameShadow(QFrame::Sunken);
    LbTotal->setMinimumWidth(110);
    LbTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footer_->addWidget(new QLabel(QStringLiteral("Total a Pagar"), this));
    footer_->addWidget(LbTotal);
    listArea_->addLayout(footer_);

    watchForUnsavedChanges(Pgto);
    // Tied to the closed signal and not to the destructor, so the lists are released while the
    // screen and its widgets still exist.
    connect(this, &Screen::closed, this, [this] {
        Pgto->close();
        choices_->closeLists();
    });
    resize(1100, 560);
}

PayableScreen::~PayableScreen() = default;

QAction* PayableScreen::addTool(const QString& name, const QString& text) {
    return addNamedAction(toolBar_, name, text);
}

void PayableScreen::addToolSeparator() {
    toolBar_->addSeparator();
}

// Putting the widgets in the grid makes them children of the fields box, so enabling or disabling
// the box reaches them all. The focus policy is tested as it stands at this moment; a later change
// does not alter order_.
void PayableScreen::addRow(QWidget* caption, QWidget* field) {
    fields_->addWidget(caption, fieldRow_, 0);
    fields_->addWidget(field, fieldRow_, 1);
    ++fieldRow_;
    if (field->focusPolicy() != Qt::NoFocus)
        order_ << field;
}

DbLineEdit* PayableScreen::addLine(const QString& name, const QString& caption,
                                   const QString& field) {
    auto* e = new DbLineEdit(Pgto, field, this);
    e->setObjectName(name);
    addRow(new QLabel(caption, this), e);
    return e;
}

DbDateEdit* PayableScreen::addDate(const QString& name, const QString& caption,
                                   const QString& field) {
    auto* e = new DbDateEdit(Pgto, field, this);
    e->setObjectName(name);
    e->setMaximumWidth(120);
    addRow(new QLabel(caption, this), e);
    return e;
}

DbAmountEdit* PayableScreen::addAmount(const QString& name, const QString& caption,
                                       const QString& field) {
    auto* e = new DbAmountEdit(Pgto, field, this);
    e->setObjectName(name);
    e->setMaximumWidth(140);
    addRow(new QLabel(caption, this), e);
    return e;
}

void PayableScreen::addChoice(ClassificationChoices::Kind kind, const QString& name,
                              const QString& caption, const QString& field) {
    // The drop-down must be declared first: label looks the kind up in a hash and gives null for
    // one that is not there.
    DbLookupCombo* combo = choices_->add(kind, name, caption, field);
    addRow(choices_->label(kind), combo);
}

DbLineEdit* PayableScreen::addIdentityRows() {
    DbLineEdit* reg =
        addLine(QStringLiteral("EdReg"), QStringLiteral("Reg"), QStringLiteral("Cod"));
    reg->setFieldReadOnly(true);
    // addLine has already passed this edit through addRow, so setting the policy now does not take
    // it out of order_; focusNextPrevChild tests the policy again and skips it.
    reg->setFocusPolicy(Qt::NoFocus);
    DbLineEdit* doc =
        addLine(QStringLiteral("EdDoc"), QStringLiteral("Doc"), QStringLiteral("Doc"));
    addLine(QStringLiteral("EdFornecedor"), QStringLiteral("Fornecedor"),
            QStringLiteral("Fornecedor"));
    addLine(QStringLiteral("EdParcela"), QStringLiteral("Parcela"), QStringLiteral("Parcela"));
    return doc;
}

void PayableScreen::addClassificationRows() {
    using Kind = ClassificationChoices::Kind;
    addChoice(Kind::Department, QStringLiteral("CbDepart"), QStringLiteral("Departamento +"),
              QStringLiteral("CdDepartamento"));
    addChoice(Kind::ExpenseGroup, QStringLiteral("CbDesp1"), QStringLiteral("Despesa Geral +"),
              QStringLiteral("CdDesp1"));
    addChoice(Kind::ExpenseItem, QStringLiteral("CbDesp2"), QStringLiteral("Sub Despesa +"),
              QStringLiteral("CdDesp2"));
    addChoice(Kind::Congregation, QStringLiteral("CbCongreg"), QStringLiteral("Congregação +"),
              QStringLiteral("CdCongreg"));
}

void PayableScreen::showColumns(const QStringList& fields, const QList<int>& widths) {
    GridPgto->bind(Pgto, fields);
    GridPgto->setColumnWidths(widths);
}

bool PayableScreen::saveAndRefresh(const std::function<void()>& save,
                                   const std::function<void()>& shown) {
    // On either failure the function returns before the refresh, so the list is not read again
    // over what the user typed.
    try {
        save();
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Warning);
        return false;
    } catch (const DbError& e) {
        showDbError(e);
        return false;
    }
    // The result of attempt is ignored on purpose of the return value: true means the payable was
    // saved, even if reading the list again fails.
    attempt([this, &shown] {
        Pgto->refresh();
        shown();
    });
    return true;
}

bool PayableScreen::focusNextPrevChild(bool next) {
    // Enter and Tab walk the payable's fields in the order they are shown.
    QWidget* now = focusWidget();
    const qsizetype at = order_.indexOf(now);
    // When the focus is outside the payable's fields, for example in the list, the base class
    // decides where it goes.
    if (at < 0)
        return Screen::focusNextPrevChild(next);
    for (qsizetype step = 1; step <= order_.size(); ++step) {
        // Adding the size keeps the index from going negative when stepping back, since % keeps
        // the sign in C++. With 13 fields, Reg at 0 and Doc at 1, going forward from 12 tries 0,
        // which takes no focus, and lands on 1; going back from 1 tries 0 and lands on 12.
        QWidget* w = order_.at((at + (next ? step : -step) + order_.size()) % order_.size());
        // Tested at each move because fields can be disabled or lose their focus policy after they
        // were added. If no field qualifies, the loop ends after one full round and the base class
        // takes over.
        if (w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return Screen::focusNextPrevChild(next);
}
